/*
 * Reads the name one code point at a time and stops at the first that is not white space.
 */
#include "game/Scripts/Main/DesignBag/ShopName.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace bellacove::game {

bool isBlankShopName(std::string_view name) {
    const auto* s = reinterpret_cast<const uint8_t*>(name.data());
    const auto length = static_cast<int32_t>(name.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        // U8_NEXT gives a negative c for ill-formed bytes, so they count as readable.
        if (c < 0 || !u_isUWhiteSpace(c)) return false;
    }
    return true;
}

}  // namespace bellacove::game
