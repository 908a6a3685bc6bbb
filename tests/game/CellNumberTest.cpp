// Reading a list cell's position back from its name or tag.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/Scripts/Global/CellNumber.h"

namespace bellacove::game::testing {
namespace {

// A text can be a number and still no position: with 3 cells, "3" and "-1" parse, yet only 0 to 2
// are positions.
TEST(CellNumberTest, OnlyAWholeNumberInsideTheListIsAPosition) {
    struct Case {
        std::string text;
        std::optional<int> number;
        std::optional<size_t> position;  ///< in a list of 3
    };
    // One stray character, even a leading blank, voids the whole reading; 99999999999 gives
    // nothing because it overflows a 32-bit int.
    const Case cases[] = {
        {"0", 0, 0},
        {"2", 2, 2},
        {"3", 3, std::nullopt},
        {"-1", -1, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"1a", std::nullopt, std::nullopt},
        {" 1", std::nullopt, std::nullopt},
        {"Icon", std::nullopt, std::nullopt},
        {"99999999999", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // The quotes keep the empty text and the leading blank visible in a failure message.
        EXPECT_EQ(cellNumber(c.text), c.number) << '"' << c.text << '"';
        EXPECT_EQ(cellPosition(c.text, 3), c.position) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace bellacove::game::testing
