// One parser for the tables and the culture: the cases where their options part ways, each
// read both ways (the readers' own tests cover the common syntax through their callers).

#include "platform/FloatParse.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Culture.h"

namespace bellacove::platform {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

void expectSame(std::optional<float> got, std::optional<float> want, const std::string& what) {
    ASSERT_EQ(got.has_value(), want.has_value()) << what;
    if (!got) return;
    if (std::isnan(*want)) {
        EXPECT_TRUE(std::isnan(*got)) << what;
    } else {
        EXPECT_EQ(std::bit_cast<uint32_t>(*got), std::bit_cast<uint32_t>(*want))
            << what << " gave " << *got;
    }
}

TEST(FloatParseTest, TablesAndCulturePartWhereTheirOptionsDo) {
    const FloatSyntax tables = FloatSyntax::plain(",", "\u00A0");
    const Culture french("fr_FR");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        std::string text;
        std::optional<float> table;
        std::optional<float> culture;
    } cases[] = {
        {"1\u00A0234,5", 1234.5f, 1234.5f},
        {"1 234,5", 1234.5f, 1234.5f},            // a typed space for the no-break one
        {"1\u202F234,5", std::nullopt, 1234.5f},  // any kind of space, for the culture only
        {"\u22121,5", std::nullopt, -1.5f},       // the culture's minus
        {"-1,5", -1.5f, -1.5f},
        {"1e\u22122", std::nullopt, 0.01f},
        {"nan", std::nullopt, nan},
        {"-Infinity", std::nullopt, -kInf},
        {"\u221E", std::nullopt, kInf},
        {"inf", std::nullopt, std::nullopt},
        {"1e39", std::nullopt, kInf},  // beyond a float: no number for a table
        {"-1e400", std::nullopt, -kInf},
        {"1e-50", 0.0f, 0.0f},
        {"-1e-50", -0.0f, -0.0f},
        {"3,4028235e38", 3.4028235e38f, 3.4028235e38f},
        {"", std::nullopt, std::nullopt},
        {" ,5 ", 0.5f, 0.5f},
        {"1,5,0", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        expectSame(FloatParser(tables).parse(c.text), c.table, "table \"" + c.text + "\"");
        expectSame(french.parseFloat(c.text), c.culture, "culture \"" + c.text + "\"");
    }
}

// Through a double the decimal text is rounded twice; straight to a float once. The text
// lies just above the midpoint of two floats, and just below it as a double.
TEST(FloatParseTest, RoundingThroughADoubleKeepsTheTablesReading) {
    const std::string text = "1.0000000596046447753906250000000001";
    FloatSyntax straight = FloatSyntax::plain(".", ",");
    straight.roundThroughDouble = false;
    EXPECT_EQ(FloatParser(straight).parse(text), std::nextafter(1.0f, 2.0f));
    EXPECT_EQ(FloatParser(FloatSyntax::plain(".", ",")).parse(text), 1.0f);
}

TEST(FloatParseTest, Utf8OfScalarValuesOnly) {
    EXPECT_EQ(utf8Of(U','), ",");
    EXPECT_EQ(utf8Of(U'\u00A0'), "\xC2\xA0");
    EXPECT_EQ(utf8Of(U'\u066B'), "\xD9\xAB");
    EXPECT_EQ(utf8Of(U'\U0001F600'), "\xF0\x9F\x98\x80");
    EXPECT_THROW(utf8Of(0xD800), std::invalid_argument);
    EXPECT_THROW(utf8Of(0x110000), std::invalid_argument);
    EXPECT_THROW(utf8Of(0), std::invalid_argument);
}

}  // namespace
}  // namespace bellacove::platform
