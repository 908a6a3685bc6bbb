/*
 * Passes a press to the room manager's RemoveFurniture as soon as the pointer goes down.
 */
#include "game/Scripts/DressUp/BtnRemove.h"

#include "game/Scripts/DressUp/RoomManager.h"

namespace bellacove::game {

void BtnRemove::onPointerDown(const engine::PointerEvent&) {
    if (RoomManager::instance) RoomManager::instance->RemoveFurniture();
}

}  // namespace bellacove::game
