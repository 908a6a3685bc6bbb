#pragma once
// An 8-bit-per-channel colour, as the game's data and saved tints write it.

#include <cstdint>

namespace bellacove::platform {

struct Rgba {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

}  // namespace bellacove::platform
