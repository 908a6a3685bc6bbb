#pragma once
// The shop upgrade panel: every shop of the series, its badge on the hub's button, and the
// confirmation before the move to the next shop.

#include "engine/Element.h"
#include "engine/Scene.h"

namespace bellacove::game {

/// `openButton` is the hub's shop-upgrade button (it opens the panel and carries the
/// badge); `interiorPanel` is the scene's interior refresh, shown when a move is confirmed.
void buildShopUpgradePanel(engine::Scene& scene, engine::Element& managers,
                           engine::Element& openButton, engine::Element& interiorPanel);

}  // namespace bellacove::game
