#pragma once
#include "engine/Scene.h"
namespace bellacove::game {
/// The cash shop: its hub icon, its list, the buy panel and buy-all.
void buildCashShopPanel(engine::Scene& scene, engine::Element& managers);
}  // namespace bellacove::game
