/*
 * One flag carries each press from start to finish: the press clears it, a drag sets it, and the
 * release plays the pop and hides the element only if it is set.
 */
#include "game/Scripts/Main/Play/MoveItem.h"

#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Scripts/Global/AudioManager.h"

namespace bellacove::game {

void MoveItem::onPointerDown(const engine::PointerEvent&) {
    dragged_ = false;
}

void MoveItem::onPointerDrag(const engine::PointerEvent& e) {
    dragged_ = true;
    engine::Element& self = element();
    engine::Transform& t = self.transform();
    t.z = 0;
    // The piece's pivot follows the finger.
    t.position = host().positionAt(self, e.screen);
}

void MoveItem::onPointerUp(const engine::PointerEvent&) {
    if (!dragged_) return;
    // Cleared here too, so another release without a drag does nothing.
    dragged_ = false;
    if (AudioManager::instance) AudioManager::instance->SetSound(AudioManager::instance->popSound);
    element().setActive(false);
}

}  // namespace bellacove::game
