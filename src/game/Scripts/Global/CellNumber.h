#pragma once
// List cells carry their position as decimal text in their name or tag ("0", "12"), set by
// their manager; a cell and a handler shared by many cells read it back from there.

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>

namespace bellacove::game {

/// The number a cell's name or tag holds, when the whole text is one.
inline std::optional<int> cellNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [rest, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || rest != end) return std::nullopt;
    return value;
}

/// That number as a position in a list of `count` entries, when it is one.
inline std::optional<size_t> cellPosition(std::string_view text, size_t count) {
    std::optional<int> n = cellNumber(text);
    if (!n || *n < 0 || static_cast<size_t>(*n) >= count) return std::nullopt;
    return static_cast<size_t>(*n);
}

}  // namespace bellacove::game
