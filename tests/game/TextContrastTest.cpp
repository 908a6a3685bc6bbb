#include "game/Testing/TextContrast.h"

#include <gtest/gtest.h>

#include <vector>

namespace bellacove::game::qa {
namespace {

engine::Color hex(uint32_t rgb) {
    return engine::Color::fromRgba8((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

TEST(TextContrastTest, RatiosAreWcags) {
    EXPECT_NEAR(contrastRatio(hex(0x000000), hex(0xFFFFFF)), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(hex(0x777777), hex(0x777777)), 1.0, 1e-9);
    EXPECT_NEAR(contrastRatio(hex(0xFFFFFF), hex(0x767676)), 4.54, 0.01);  // the usual grey
    EXPECT_DOUBLE_EQ(contrastRatio(hex(0x910000), hex(0xFFFDF9)),
                     contrastRatio(hex(0xFFFDF9), hex(0x910000)));
    // Large is WCAG's 18 pt, or 14 pt bold, on a phone 1080 pixels wide.
    EXPECT_EQ(requiredContrast(40, false), 4.5);
    EXPECT_EQ(requiredContrast(62, false), 4.5);
    EXPECT_EQ(requiredContrast(63, false), 3.0);
    EXPECT_EQ(requiredContrast(48, true), 4.5);
    EXPECT_EQ(requiredContrast(49, true), 3.0);
}

// What is behind the letters decides, not the colours alone: a fade, a ground half light and
// half dark, a stray dark pixel under a few letters.
TEST(TextContrastTest, TheInkIsMeasuredOverWhatIsBehindIt) {
    const engine::Color white = hex(0xFFFFFF);
    const engine::Color ink = hex(0x553342);
    const std::vector<engine::Color> card(100, hex(0xFFFDF9));
    std::vector<engine::Color> halves(100, white);
    std::fill(halves.begin(), halves.begin() + 50, hex(0x5D3A4A));
    std::vector<engine::Color> speck = card;
    speck[3] = hex(0x000000);
    struct Case {
        const char* label;
        engine::Color ink;
        const std::vector<engine::Color>& behind;
        double atLeast, below;
    };
    engine::Color faded = ink;
    faded.a = 0.4f;
    const Case cases[] = {
        {"dark ink on the card", ink, card, 10, 21},
        {"the same ink at 40% opacity", faded, card, 1, 3},
        {"white over a ground half ink, half white", white, halves, 1, 1.01},
        {"one dark pixel under the letters", ink, speck, 10, 21},
        {"white on the mint pill", white, std::vector<engine::Color>(10, hex(0xA5E0C4)), 1.4, 1.6},
    };
    for (const Case& c : cases) {
        InkContrast got = inkContrast(c.ink, c.behind);
        EXPECT_GE(got.ratio, c.atLeast) << c.label;
        EXPECT_LT(got.ratio, c.below) << c.label;
    }
    EXPECT_EQ(inkContrast(ink, {}).ratio, 21);
}

}  // namespace
}  // namespace bellacove::game::qa
