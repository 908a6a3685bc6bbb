#pragma once
// The dress-up scene: the player's own character, dressed from the items she owns.

#include "engine/Scene.h"

namespace bellacove::game {

void buildDressUpScene(engine::Scene& scene);

}  // namespace bellacove::game
