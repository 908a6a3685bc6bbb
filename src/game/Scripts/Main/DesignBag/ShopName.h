#pragma once
// The shop's name as the player types it: how long it may be, so it fits the plate on the
// bag, and when it counts as not given at all.

#include <string_view>

namespace bellacove::game {

/// Code points the name field takes: ten of the widest letters, unbroken, still fit the plate
/// of the packing bag at a size one can read on the bag.
inline constexpr int kShopNameLimit = 10;

/// True when the name has nothing to read: empty, or only white space of any script (U+3000
/// and U+00A0 as much as ASCII blanks). Invalid UTF-8 is something to read.
bool isBlankShopName(std::string_view name);

}  // namespace bellacove::game
