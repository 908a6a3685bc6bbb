/*
 * Picks the plate's tint from the colour markup in the price's text.
 */
#include "game/Scripts/Global/PricePlate.h"

#include "engine/Element.h"

namespace bellacove::game {

const engine::Color PricePlate::kDeep{0x8A / 255.f, 0x5A / 255.f, 0x6A / 255.f, 1};
const engine::Color PricePlate::kLight{0xFB / 255.f, 0xE6 / 255.f, 0xEE / 255.f, 1};

void PricePlate::follow() {
    if (!price || !price->textPart()) return;
    // This tag must match the red one priceText writes, or an unaffordable price would get the
    // deep plate.
    bool outOfReach = price->textPart()->text.find("<color=#910000>") != std::string::npos;
    element().sprite().tint = outOfReach ? kLight : kDeep;
}

}  // namespace bellacove::game
