/*
 * Expands a seed into four state words, advances them once per draw, and maps the raw draws onto
 * integer or float ranges. Both ranges draw through next(), so the order of calls decides what
 * each one gets.
 */
#include "platform/Random.h"

#include <algorithm>
#include <cmath>

namespace bellacove::platform {
namespace {

constexpr uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Advances the caller's x, so repeated calls on one seed give different words.
uint64_t splitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint32_t kFloatSteps = (1u << 24) - 1;  // 24 bits: every step is exact in a float

}  // namespace

void Random::reseed(uint64_t seed) {
    // splitmix64 never yields four zero words, the one state xoshiro cannot leave.
    for (uint64_t& word : state_) word = splitMix64(seed);
}

uint64_t Random::next() {
    const uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Lemire's multiply-and-reject: unbiased, and the same rejections everywhere.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // The upper half of the product is the offset: span 6 and draw 0x80000000 give 3.
    uint64_t product = (next() >> 32) * span;
    if (static_cast<uint32_t>(product) < span) {
        // The remainder is below span, so larger low halves skip this division. Span 6 gives
        // threshold 4.
        const uint32_t threshold = static_cast<uint32_t>((uint64_t{1} << 32) % span);
        while (static_cast<uint32_t>(product) < threshold) product = (next() >> 32) * span;
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

float Random::range(float min, float maxInclusive) {
    if (!std::isfinite(min) || !std::isfinite(maxInclusive) || min == maxInclusive) return min;
    // The 24 bits kept run from 0 to kFloatSteps, so t reaches both 0 and 1.
    const double t = static_cast<double>(next() >> 40) / kFloatSteps;
    const double value = min + (static_cast<double>(maxInclusive) - min) * t;
    const float low = std::min(min, maxInclusive);
    const float high = std::max(min, maxInclusive);
    // Rounding to float must not step past a bound; low and high also let the bounds come
    // reversed.
    return std::clamp(static_cast<float>(value), low, high);
}

}  // namespace bellacove::platform
