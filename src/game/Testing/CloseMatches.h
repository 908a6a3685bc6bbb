#pragma once
// "Did you mean" for QA errors: the candidates nearest to a mistyped name.

#include <string>
#include <string_view>
#include <vector>

namespace bellacove::game::qa {

/// Up to `max` candidates that differ from `wanted` only by case, contain it (or are
/// contained), or are within a small edit distance; nearest first, then in byte order.
/// Duplicates are listed once.
std::vector<std::string> closeMatches(std::string_view wanted,
                                      const std::vector<std::string>& candidates, size_t max = 5);

/// "a, b, c" (or "none").
std::string joinList(const std::vector<std::string>& items);

}  // namespace bellacove::game::qa
