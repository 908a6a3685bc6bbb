#pragma once
// The closet mode of the dress-up scene: the preview character in its frame, the slot pages,
// save, load and delete, and the confirmation card.

#include "engine/Scene.h"

namespace bellacove::game {

/// `uiDress` is the dressing interface (the closet button goes there) and `me` the character
/// being dressed; `dressingTray` is the height of the dressing tray, from which she steps up
/// onto the closet's.
void buildClosetPanel(engine::Scene& scene, engine::Element& managers, engine::Element& uiDress,
                      engine::Element& me, float dressingTray);

}  // namespace bellacove::game
