#pragma once
// The settings panel opened from the hub's top-left button, and its language picker.

#include "engine/Scene.h"

namespace bellacove::game {

void buildSettingsPanel(engine::Scene& scene, engine::Element& managers);

}  // namespace bellacove::game
