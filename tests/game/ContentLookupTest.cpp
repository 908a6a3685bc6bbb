// An installed game finds the content it ships with from its own folder; anywhere else it
// has none beside it and falls back to the source tree's.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/Game.h"

namespace bellacove::game::testing {
namespace {

TEST(ContentLookupTest, InstalledContentIsFoundFromTheProgramsFolder) {
    auto prefix = makeTempDir("prefix");
    std::filesystem::create_directories(prefix / "share/bellacove/content/CSV");
    std::filesystem::create_directories(prefix / "bin");
    EXPECT_EQ(Game::contentBeside(prefix / "bin/bellacove"), prefix / "share/bellacove/content");
    EXPECT_EQ(Game::contentBeside(prefix / "build/apps/bellacove"), "");
    std::filesystem::remove_all(prefix / "share/bellacove/content/CSV");
    EXPECT_EQ(Game::contentBeside(prefix / "bin/bellacove"), "") << "a folder without tables";
    std::filesystem::remove_all(prefix);
}

}  // namespace
}  // namespace bellacove::game::testing
