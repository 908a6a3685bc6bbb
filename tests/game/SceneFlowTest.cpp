// Start-up: language detection on the first launch, routing by the intro flag, and the
// 1.5-second scene change behind the loading overlay.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/Log.h"
#include "game/Scripts/Global/GameSceneManager.h"
#include "game/Scripts/Global/LoadingManager.h"
#include "game/Scripts/Global/ScreenManager.h"

namespace bellacove::game::testing {
namespace {

using SceneFlowTest = GameTest;

// Each options value is set before launch(), because the language is detected during the launch
// itself: "Ko" is already stored before a single frame has run.
TEST_F(SceneFlowTest, FirstLaunchDetectsLanguageAndGoesToIntroAfterExactlyTheWait) {
    options().deviceLanguage = "Korean";
    launch();
    EXPECT_EQ(prefs().getString("saveLanguage"), "Ko");
    EXPECT_EQ(host().sceneName(), "Title");
    // At 60 frames a second the 1.5-second wait is 90 frames. The loop checks the title and its
    // overlay after each of frames 1 to 89, and the single frame after it must bring the change,
    // so a wait one frame shorter or longer fails.
    for (int frame = 0; frame < 89; ++frame) {
        game().frames(1);
        ASSERT_EQ(host().sceneName(), "Title") << "frame " << frame;
        ASSERT_TRUE(visible("Canvas/Panel_Loading_Out")) << "frame " << frame;
    }
    game().frames(1);
    EXPECT_EQ(host().sceneName(), "Intro");
    EXPECT_FALSE(visible("Canvas/Panel_Loading_Out"));  // every scene starts with it hidden
}

struct LanguageCase {
    const char* name;
    const char* table;
    const char* device;
    const char* stored;  ///< saveLanguage before the launch, or null
    const char* expected;
};

// GameTest is a plain fixture, so the parameter interface is mixed in here to let TEST_P use it.
class LanguageDetection : public GameTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageDetection, StoresTheLastMatchingCodeOrEnglish) {
    const auto& c = GetParam();
    writeContent("CSV/Language.csv", c.table);
    // The first launch creates a store to write to, and the stored code replaces whatever that
    // launch detected. The second launch then meets an existing key: with "En" stored, a Korean
    // device must still end at "En", not "Ko".
    if (c.stored) {
        launch();
        prefs().setString("saveLanguage", c.stored);
    }
    options().deviceLanguage = c.device;
    launch();
    EXPECT_EQ(prefs().getString("saveLanguage"), c.expected);
}

constexpr const char* kTable = "code,language,description\nEn,English,English\nKo,Korean,Korean\n";
// The case's name becomes part of the test's name, so it must be unique and hold only letters and
// digits. In LaterRowWins both rows match Korean, and the second one's "Kr" is what stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageDetection,
    ::testing::Values(LanguageCase{"Korean", kTable, "Korean", nullptr, "Ko"},
                      LanguageCase{"UnknownFallsBackToEnglish", kTable, "Unknown", nullptr, "En"},
                      LanguageCase{"UnnamedLanguageFallsBack", kTable, "Swedish", nullptr, "En"},
                      LanguageCase{"LaterRowWins",
                                   "code,language,description\nKo,Korean,a\nKr,Korean,b\n",
                                   "Korean", nullptr, "Kr"},
                      LanguageCase{"ExistingKeyUntouched", kTable, "Korean", "En", "En"},
                      LanguageCase{"CaseMatters", kTable, "korean", nullptr, "En"}),
    [](const auto& info) { return info.param.name; });

TEST_F(SceneFlowTest, IntroFlagRoutesToMain) {
    // 7 shows that the routing doesn't depend on the flag being exactly 1.
    for (int flag : {1, 7}) {
        launch();
        prefs().setInt("saveIntro", flag);
        launch();
        game().run(1.5);
        EXPECT_EQ(host().sceneName(), "Main") << flag;
    }
    prefs().setInt("saveIntro", 0);
    launch();
    game().run(1.5);
    EXPECT_EQ(host().sceneName(), "Intro");
}

TEST_F(SceneFlowTest, BrokenLanguageTableIsLoggedAndTheTitleStillRoutes) {
    writeContent("CSV/Language.csv", "code,language\n1,Korean\n");
    std::vector<std::string> logged;
    engine::setLogSink([&](engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    options().deviceLanguage = "Korean";
    launch();
    game().run(1.5);
    // The sink holds a reference to the local vector, so it must be removed before the test
    // returns.
    engine::setLogSink({});
    EXPECT_FALSE(prefs().hasKey("saveLanguage"));
    EXPECT_EQ(host().sceneName(), "Intro");
    bool named = false;
    for (auto& m : logged) named |= m.find("CSV/Language:2:1") != std::string::npos;
    EXPECT_TRUE(named) << "the log names the table, line and column";
}

TEST_F(SceneFlowTest, ShowLoadingInRestartsTheIncomingOverlay) {
    launch();
    game().run(1.5);  // into the intro, whose incoming overlay plays as it starts
    ASSERT_TRUE(visible("Canvas/Panel_Loading_In"));
    game().run(0.3);
    LoadingManager::instance->ShowLoading_In();
    // 0.3 + 0.5 = 0.8 seconds after the first start, but only 0.5 after the restart. The overlay
    // must still show here and be gone at 0.7.
    game().run(0.5);  // would have ended by now without the restart
    EXPECT_TRUE(visible("Canvas/Panel_Loading_In"));
    game().run(0.2);
    EXPECT_FALSE(visible("Canvas/Panel_Loading_In"));
}

TEST_F(SceneFlowTest, AMissingSceneLeavesThePlayerWhereSheIs) {
    launch();
    game().run(1.5);
    ASSERT_EQ(host().sceneName(), "Intro");
    // Lets the intro's incoming overlay finish first. The sink goes in afterwards, so the count of
    // one covers only what the failed load logs.
    game().run(1);
    std::vector<std::string> logged;
    engine::setLogSink([&](engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    GameSceneManager::instance->LoadScene("Nowhere");
    // Longer than the 1.5-second wait, so a delayed scene change would show up too.
    game().run(2);
    engine::setLogSink({});
    EXPECT_EQ(host().sceneName(), "Intro");
    EXPECT_FALSE(visible("Canvas/Panel_Loading_Out")) << "no overlay that never lifts";
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], "no scene named \"Nowhere\"");
}

TEST(ScreenManagerTest, TallScreensFollowTheWidth) {
    struct Case {
        float w, h, weight;
    };
    // The switch lies at a height of 1.7 times the width, inclusive: 1700/1000 gives 0.2, while
    // 1699/1000 still gives 1. The comparison is exact, so the function must return these very
    // floats.
    for (auto c : {Case{1000, 1700, 0.2f}, Case{1000, 1600, 1.0f}, Case{1080, 1920, 0.2f},
                   Case{1536, 2048, 1.0f}, Case{1080, 2340, 0.2f}, Case{1000, 1699, 1.0f}})
        EXPECT_EQ(ScreenManager::matchWeightFor({c.w, c.h}), c.weight) << c.w << "x" << c.h;
}

}  // namespace
}  // namespace bellacove::game::testing
