#pragma once
#include "engine/Scene.h"
namespace bellacove::game {
/// The furniture shop: its list, the buy panel and buy-all, opened from the hub's
/// `openButton` (whose visibility the hub decides).
void buildRoomShopPanel(engine::Scene& scene, engine::Element& managers,
                        engine::Element& openButton);
}  // namespace bellacove::game
