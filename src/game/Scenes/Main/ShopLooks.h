#pragma once
// The shop looks of the main scene: one per shop, each with its counter and one interior
// piece per management entry of that shop, and the ShopManager that shows the chosen one.

#include "engine/Element.h"
#include "engine/Scene.h"

namespace bellacove::game {

/// Builds every look under the scene's world (hidden; ShopManager shows one), each at one
/// place in the world around the guest spots, with its pieces beside them. It first finishes a move to the next shop that was cut short, so that nothing of
/// the scene reads a half-cleared shop.
void buildShopLooks(engine::Scene& scene, engine::Element& managers);

}  // namespace bellacove::game
