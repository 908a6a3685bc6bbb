#pragma once
// How a price reads on a cell or a buy panel: in the culture's "N0" form, white when the
// wallet covers it, red when it does not.

#include <string>

#include "game/Platform/Services.h"
#include "platform/Culture.h"

namespace bellacove::game {

inline std::string priceText(int price, bool affordable) {
    return std::string(affordable ? "<color=#FFFFFF>" : "<color=#910000>") +
           culture().formatN0(price) + "</color>";
}

}  // namespace bellacove::game
