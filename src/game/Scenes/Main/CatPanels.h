#pragma once
#include "engine/Element.h"
namespace bellacove::game {
/// The cats of the shop, their speech bubble, the message popup and the hints.
void buildCatPanels(engine::Element& canvas, engine::Element& managers);
}  // namespace bellacove::game
