#pragma once
#include "engine/Scene.h"
namespace bellacove::game {
/// The dress stock shop: its list, the buy panel and buy-all.
void buildShoppingPanel(engine::Scene& scene, engine::Element& managers);
}  // namespace bellacove::game
