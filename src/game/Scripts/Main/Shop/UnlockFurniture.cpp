/*
 * Picks what an interior piece shows each time its element is enabled, from two saved values
 * looked up by the element's name. With the first at 0 only the box shows; otherwise the second
 * tells a first appearance, with effect and animation, from later ones.
 */
#include "game/Scripts/Main/Shop/UnlockFurniture.h"

#include "engine/Element.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

UnlockFurniture::UnlockFurniture() {
    expose("imageBox", imageBox);
    expose("image_Furniture", image_Furniture);
    expose("image_Effect", image_Effect);
}

void UnlockFurniture::onEnable() {
    const std::string& n = element().name();
    if (saved::furniture(n).get() == 0) {
        show(imageBox, true);
        show(image_Effect, false);
        show(image_Furniture, false);
        return;
    }
    if (saved::furnitureEffect(n).get() != 0) {
        if (image_Furniture) {
            image_Furniture->animation().playing = false;
            image_Furniture->sprite().tint = engine::Color::white();
        }
        show(image_Effect, false);
    } else {
        show(image_Effect, true);
        if (image_Furniture) image_Furniture->animation().playing = true;
        // Stored as soon as the effect is shown, so the next enable takes the branch above, which
        // stops the animation and resets the tint to white.
        saved::furnitureEffect(n).set(1);
    }
    show(imageBox, false);
    show(image_Furniture, true);
}

}  // namespace bellacove::game
