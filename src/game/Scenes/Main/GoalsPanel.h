#pragma once
#include "engine/Scene.h"
namespace bellacove::game {
/// The shop's goals panel and gauge, and the hub buttons the shop level opens.
void buildGoalsPanel(engine::Scene& scene, engine::Element& managers);
}  // namespace bellacove::game
