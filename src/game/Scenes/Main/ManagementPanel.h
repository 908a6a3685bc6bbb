#pragma once
#include "engine/Scene.h"
namespace bellacove::game {
/// The management list of the current shop, opened from the hub's `openButton`, which also
/// carries the badge.
void buildManagementPanel(engine::Scene& scene, engine::Element& managers,
                          engine::Element& openButton);
}  // namespace bellacove::game
