#pragma once
#include "engine/Element.h"
namespace bellacove::game {
/// The coin and cash counters at the top of the hub, carrying the MyMoneyManager.
engine::Element& buildMoneyPanel(engine::Element& canvas);
}  // namespace bellacove::game
