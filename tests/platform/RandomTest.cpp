/*
 * Pins down the generator's exact output for fixed seeds and the limits of its integer and float
 * ranges. Each test builds its own generators from constant seeds, so a failing run can be
 * repeated. Every draw moves the generator on, so the expected lists hold only for this order of
 * calls.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

namespace bellacove::platform {
namespace {

// Expected values come from an independent implementation of splitmix64 + xoshiro256**.
TEST(RandomTest, FixedSeedGivesTheSameSequenceEverywhere) {
    Random zero(0);
    EXPECT_EQ(zero.next(), 0x99ec5f36cb75f2b4ull);
    EXPECT_EQ(zero.next(), 0xbf6e1f784956452aull);

    Random random(20260101);
    const std::array<uint64_t, 4> expected = {0x57e28e0407eb6adeull, 0xae12aadc7d2056a3ull,
                                              0x007b518906d1df4full, 0x98342917c27b3aebull};
    for (uint64_t value : expected) EXPECT_EQ(random.next(), value);

    // Covers the step from raw draw to range: a new way of reducing draws breaks this list even
    // when next() is unchanged.
    Random ints(7);
    std::vector<int> digits;
    for (int i = 0; i < 10; ++i) digits.push_back(ints.range(0, 10));
    EXPECT_EQ(digits, (std::vector<int>{7, 2, 8, 9, 9, 8, 0, 1, 4, 1}));

    Random floats(99);
    const std::array<float, 4> expectedFloats = {1.3487038612365723f, 1.5640000104904175f,
                                                 1.3782145977020264f, 1.8556280136108398f};
    for (float value : expectedFloats) EXPECT_EQ(floats.range(1.0f, 2.0f), value);
}

TEST(RandomTest, ReseedRestartsTheSequence) {
    Random random(7);
    const uint64_t first = random.next();
    random.next();
    random.reseed(7);
    EXPECT_EQ(random.next(), first);
    random.reseed(8);
    EXPECT_NE(random.next(), first);
}

TEST(RandomTest, IntegerRangeStaysInBoundsAndReachesEveryValue) {
    Random random(1);
    EXPECT_EQ(random.range(5, 5), 5);
    // Reversed bounds give the first argument back, just as equal ones do.
    EXPECT_EQ(random.range(5, 3), 5);
    EXPECT_EQ(random.range(-3, -2), -3);

    std::array<int, 8> seen{};
    for (int i = 0; i < 2000; ++i) {
        const int value = random.range(-4, 4);
        ASSERT_GE(value, -4);
        ASSERT_LT(value, 4);
        // Maps -4..3 to slots 0..7; the asserts above end the test before a stray value could
        // index outside the array.
        ++seen[static_cast<size_t>(value + 4)];
    }
    for (int count : seen) EXPECT_GT(count, 0);

    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        // This span is 4294967295 wide, more than an int can hold.
        const int value = random.range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        sawNegative = sawNegative || value < 0;
        sawPositive = sawPositive || value > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, FloatRangeStaysWithinBothBounds) {
    Random random(2);
    EXPECT_EQ(random.range(1.5f, 1.5f), 1.5f);
    for (int i = 0; i < 5000; ++i) {
        const float value = random.range(-2.0f, 3.0f);
        ASSERT_GE(value, -2.0f);
        // Unlike the integer form, the upper bound itself is allowed here.
        ASSERT_LE(value, 3.0f);
        const float reversed = random.range(3.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 3.0f);
        // FLT_MAX minus -FLT_MAX overflows to infinity in float, yet the result must stay finite.
        const float wide = random.range(-FLT_MAX, FLT_MAX);
        ASSERT_TRUE(std::isfinite(wide));
    }
}

}  // namespace
}  // namespace bellacove::platform
