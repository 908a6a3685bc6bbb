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
    engine::Element* parent = self.parent();
    if (self.space() == engine::Space::World || !parent) {
        t.position = host().screenToWorld(e.screen);
        return;
    }
    // Put the element's pivot under the finger: the pivot sits at the anchor box's pivot
    // point plus `position`, in the parent's reference pixels.
    const float scale = host().canvasScale();
    const engine::RectF& pr = parent->screenRect;
    const float ax0 = pr.x / scale + pr.w / scale * t.anchorMin.x;
    const float ax1 = pr.x / scale + pr.w / scale * t.anchorMax.x;
    const float ay0 = pr.y / scale + pr.h / scale * t.anchorMin.y;
    const float ay1 = pr.y / scale + pr.h / scale * t.anchorMax.y;
    t.position = {e.screen.x / scale - (ax0 + (ax1 - ax0) * t.pivot.x),
                  e.screen.y / scale - (ay0 + (ay1 - ay0) * t.pivot.y)};
}

void MoveItem::onPointerUp(const engine::PointerEvent&) {
    if (!dragged_) return;
    dragged_ = false;
    if (AudioManager::instance) AudioManager::instance->SetSound(AudioManager::instance->popSound);
    element().setActive(false);
}

}  // namespace bellacove::game
