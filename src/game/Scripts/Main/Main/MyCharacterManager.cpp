/*
 * Dresses the character when its component starts: the layers are all hidden, then those saved as
 * worn are shown and tinted from the save. ShowMyDress reads the save afresh on each call, so
 * calling it again brings the figure up to date.
 */
#include "game/Scripts/Main/Main/MyCharacterManager.h"

#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/Tint.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

MyCharacterManager* MyCharacterManager::instance = nullptr;

MyCharacterManager::MyCharacterManager() {
    expose("imageList_Dress", imageList_Dress);
    expose("ani_MyCharacter", ani_MyCharacter);
}

MyCharacterManager::~MyCharacterManager() {
    releaseInstance(instance);
}

void MyCharacterManager::onCreate() {
    instance = this;
}

void MyCharacterManager::onStart() {
    engine::Animation* idle = ani_MyCharacter ? &ani_MyCharacter->animation() : nullptr;
    // The idle animation is held while the layers are swapped, then set playing whatever its state
    // was before.
    if (idle) idle->playing = false;
    ShowMyDress();
    if (idle) idle->playing = true;
}

void MyCharacterManager::ShowMyDress() {
    HideList(imageList_Dress);
    for (auto* layer : imageList_Dress) {
        const std::string& name = layer->name();
        // A skipped layer stays hidden because the whole list was hidden first.
        if (saved::dress(name).get() != 1) continue;
        layer->setActive(true);
        layer->sprite().tint = layerTint(name, saved::dressColor(name).get());
    }
}

}  // namespace bellacove::game
