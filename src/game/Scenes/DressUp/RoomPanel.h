#pragma once
// The player's room behind her character (wall, floor and the furniture slots, in the world)
// and the room editor: category tabs, the owned pieces, clear-room and the notices.

#include "engine/Scene.h"

namespace bellacove::game {

/// `uiDress` is the dressing interface (the edit button goes there), `me` the character.
void buildRoomPanel(engine::Scene& scene, engine::Element& managers, engine::Element& uiDress,
                    engine::Element& me);

}  // namespace bellacove::game
