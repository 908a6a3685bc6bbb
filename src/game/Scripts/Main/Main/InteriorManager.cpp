#include "game/Scripts/Main/Main/InteriorManager.h"

#include "engine/Element.h"
#include "engine/RichText.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/GameSceneManager.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "game/Scripts/Main/DesignBag/ShopName.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

InteriorManager::InteriorManager() {
    expose("image_Hammer", image_Hammer);
    expose("image_Effect", image_Effect);
    expose("image_Message", image_Message);
    expose("text_Description_Interior", text_Description_Interior);
    expose("text_ShopName", text_ShopName);
}

void InteriorManager::onCreate() {
    element().setActive(false);
}

std::string InteriorManager::shownShopName() {
    std::string name = saved::shownText(saved::shopName.get());
    return isBlankShopName(name) ? kDefaultShopName : name;
}

void InteriorManager::onEnable() {
    if (image_Effect) image_Effect->setActive(false);
    if (image_Message) image_Message->setActive(false);
    if (image_Hammer) image_Hammer->setActive(true);
    // The refresh starts before the texts are looked up: a data error in the message table
    // leaves the description empty but still ends in the main scene.
    stopAllSequences();
    startSequence(RefreshScene());
    // The player's own name is shown as typed, never read as markup.
    if (text_ShopName)
        text_ShopName->text().text = engine::unbreakable(engine::escapeRichText(shownShopName()));
    if (text_Description_Interior)
        text_Description_Interior->text().text = SystemTextManager::Text(306);
}

engine::Sequence InteriorManager::RefreshScene() {
    co_await engine::seconds(0.5);
    if (AudioManager::instance) AudioManager::instance->PlayHammerSound();
    co_await engine::seconds(5.5);
    if (image_Hammer) image_Hammer->setActive(false);
    co_await engine::seconds(2);
    if (image_Effect) image_Effect->setActive(true);
    if (image_Message) image_Message->setActive(true);
    co_await engine::seconds(3);
    if (GameSceneManager::instance) GameSceneManager::instance->LoadScene("Main");
}

}  // namespace bellacove::game
