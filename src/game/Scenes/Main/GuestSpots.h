#pragma once
#include "engine/Scene.h"
namespace bellacove::game {
/// The eight guest spots in the shop, their figures and the guest countdown.
void buildGuestSpots(engine::Scene& scene, engine::Element& managers);
}  // namespace bellacove::game
