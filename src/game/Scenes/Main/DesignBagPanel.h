#pragma once
#include "engine/Scene.h"
namespace bellacove::game {
/// The bag designer: the large bag, the shop-name field and the list of bag parts, opened
/// from the hub's `openButton` (whose visibility the hub decides), which also shows the
/// saved bag.
void buildDesignBagPanel(engine::Scene& scene, engine::Element& managers,
                         engine::Element& openButton);
}  // namespace bellacove::game
