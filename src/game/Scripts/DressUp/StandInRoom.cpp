#include "game/Scripts/DressUp/StandInRoom.h"

#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Scripts/DressUp/MoveFurniture.h"

namespace bellacove::game {

void StandInRoom::stand() {
    const engine::RectF& at = element().screenRect;
    if (at.h <= 0) return;
    engine::Vec2 feet = host().screenToWorld({at.x + at.w / 2, at.y + at.h * soles});
    // A dragged piece's depth is the finger's height plus its class's: her soles are the finger.
    element().setDepthInWorld(feet.y + MoveFurniture::depthFor("Middle"));
}

}  // namespace bellacove::game
