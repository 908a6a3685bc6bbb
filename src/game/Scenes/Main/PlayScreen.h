#pragma once
#include "engine/Scene.h"
namespace bellacove::game {
/// The play screen: request panel, dressing, packing and the receipt.
void buildPlayScreen(engine::Scene& scene, engine::Element& managers);
}  // namespace bellacove::game
