#pragma once
// The game's one source of chance: xoshiro256** seeded through splitmix64, so a seed gives
// the same sequence on every run, compiler and machine (the standard distributions do not).

#include <array>
#include <cstdint>

namespace bellacove::platform {

class Random {
public:
    explicit Random(uint64_t seed) { reseed(seed); }

    void reseed(uint64_t seed);

    /// Uniform in [min, maxExclusive); min when maxExclusive <= min.
    int range(int min, int maxExclusive);
    /// Uniform in [min, maxInclusive], both ends reachable; min when a bound is not finite.
    float range(float min, float maxInclusive);

    /// The next raw 64 bits.
    uint64_t next();

private:
    std::array<uint64_t, 4> state_{};
};

}  // namespace bellacove::platform
