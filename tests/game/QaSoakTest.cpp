// The soak's checks must see the faults they are there for: a negative wallet, a key that is
// not the game's, a visible text with nothing to read, an error in the log, a screen with
// nothing to press. A soak that cannot fail proves nothing.

#include "game/Testing/QaSoak.h"

#include <gtest/gtest.h>

#include "GuestShopContent.h"
#include "engine/Element.h"
#include "game/Scripts/Main/Main/MainManager.h"
#include "game/Testing/QaScript.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game::testing {
namespace {

using qa::QaSoak;
using qa::QaSoakOptions;

TEST(QaSoakReadable, BlanksTagsAndDecorationsAloneShowNothing) {
    struct Case {
        const char* text;
        bool readable;
    };
    for (auto c :
         {Case{"", false}, Case{" \t\n", false}, Case{"● ", false}, Case{"★ ", false},
          Case{"<color=#FFFFFF></color>", false}, Case{"●\u2060 ★", false}, Case{"0", true},
          Case{"x 10", true}, Case{"● Tops", true}, Case{"벨", true}, Case{"👗", true},
          Case{"<\u2060color=#FF0000>", true}, Case{"<color=#FFFFFF>550</color>", true}})
        EXPECT_EQ(QaSoak::readable(c.text), c.readable) << c.text;
}

TEST(QaSoakCommand, ParsesAGameTimeAndAnOptionalSeed) {
    auto script =
        qa::QaScript::parse("soak 1h\nsoak 90m 7\nsoak 0\nsoak\nsoak 1h x\nsoak 1h 2 3\n");
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].kind, qa::QaCommand::Kind::Soak);
    EXPECT_EQ(script.commands[0].seconds, 3600);
    EXPECT_FALSE(script.commands[0].seed.has_value());
    EXPECT_EQ(script.commands[1].seconds, 5400);
    EXPECT_EQ(script.commands[1].seed, 7u);
    std::vector<int> bad;
    for (auto& e : script.errors) bad.push_back(e.line);
    EXPECT_EQ(bad, (std::vector<int>{3, 4, 5, 6}));
}

class QaSoakShippedTest : public GameTest {};

class QaSoakTest : public GuestShopTest {
protected:
    QaSoakOptions brief(double seconds) {
        QaSoakOptions o;
        o.seconds = seconds;
        o.seed = 3;
        o.sessionSeconds = 60;
        return o;
    }
};

TEST_F(QaSoakTest, StoreFaultsAreNamed) {
    playIntoMain();
    EXPECT_TRUE(QaSoak::walletFaults(prefs()).empty());
    EXPECT_TRUE(QaSoak::keyFaults(prefs()).empty());
    prefs().setInt("saveMyCash", -10);
    prefs().setInt("Coin", 5);
    prefs().setString("saveGoals", "1");
    prefs().setInt("saveGuestSpotX", 1);
    EXPECT_EQ(QaSoak::walletFaults(prefs()), std::vector<std::string>{"saveMyCash is -10"});
    EXPECT_EQ(QaSoak::keyFaults(prefs()),
              (std::vector<std::string>{"the key \"Coin\"",
                                        "the key \"saveGoals\" holds a text, listed as an integer",
                                        "the key \"saveGuestSpotX\""}));

    // The soak checks before its first step too.
    auto report = QaSoak(game(), brief(60), {}).run();
    EXPECT_NE(report.failure.find("soak step 1 "), std::string::npos) << report.failure;
    EXPECT_NE(report.failure.find("the wallet went negative: saveMyCash is -10"), std::string::npos)
        << report.failure;
}

TEST_F(QaSoakTest, VisibleTextWithNothingToReadIsFoundAndExceptionsAreByName) {
    playIntoMain();
    std::map<std::string, long long> excused;
    // The goals panel fills its title from the message table; an empty title is a fault.
    engine::Element* title = MainManager::instance->textTitle;
    ASSERT_TRUE(title->activeInTree());
    EXPECT_TRUE(QaSoak::unresolvedTexts(host(), &excused).empty());
    title->text().text = "● ";
    auto found = QaSoak::unresolvedTexts(host(), &excused);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], title->path() + " shows \"● \"");

    // The same text under an excepted name passes, and is counted.
    std::string name = title->name();
    title->setName(QaSoak::textExceptions().at(0).name);
    EXPECT_TRUE(QaSoak::unresolvedTexts(host(), &excused).empty());
    EXPECT_EQ(excused[title->name()], 1);
    title->setName(name);
    // Hidden, it shows nothing to anyone.
    MainManager::instance->panel_Goals->setActive(false);
    EXPECT_TRUE(QaSoak::unresolvedTexts(host(), &excused).empty());
}

TEST_F(QaSoakTest, AnErrorInTheLogEndsTheSoakWithTheStepsBeforeIt) {
    playIntoMain();
    int calls = 0;
    QaSoak soak(game(), brief(120), [&] {
        std::vector<QaSoak::Logged> out;
        if (++calls == 5) out.push_back({engine::LogLevel::Error, "CSV/Dress:3:5: bad cell"});
        return out;
    });
    auto report = soak.run();
    // The first call checks the start; the fifth ends the fourth step.
    EXPECT_EQ(report.steps, 3);
    EXPECT_NE(report.failure.find("soak step 4 (session 1, "), std::string::npos) << report.failure;
    EXPECT_NE(report.failure.find("the game logged an error: CSV/Dress:3:5: bad cell"),
              std::string::npos)
        << report.failure;
    EXPECT_NE(report.failure.find("last steps: ["), std::string::npos) << report.failure;
}

// On the shipped tables every text is there: a few short sessions pass, relaunching and
// jumping the clock in between, once as a new player, and the store stays whole.
TEST_F(QaSoakShippedTest, ShortSoakPlaysAcrossRelaunchesAndPasses) {
    launch();
    QaSoakOptions o;
    o.seconds = 200;
    o.seed = 5;
    o.sessionSeconds = 60;
    o.newPlayerSeconds = 100;
    auto report = QaSoak(game(), o, {}).run();
    EXPECT_EQ(report.failure, "");
    EXPECT_EQ(report.newPlayers, 1);  // who sees the intro again
    EXPECT_GE(report.relaunches, 2);  // a session ends at the first step past its minute
    EXPECT_GE(report.gameSeconds, 200);
    EXPECT_GT(report.taps, 10);
    EXPECT_TRUE(report.integrityOk);
    EXPECT_EQ(report.scenes.count("Main"), 1u);
}

// The window's sessions: every frame goes through it (its events first, then the step, then
// the draw), the soak's pointer and back key come in as its events, and the screen it took
// is given back when it closes. A window that cannot open ends the soak.
class RecordingWindow final : public qa::QaSoakWindow {
public:
    std::string open(engine::Host& h) override {
        if (!refuse.empty()) return refuse;
        host = &h;
        ++opens;
        h.setScreenSize({540, 960});
        return {};
    }
    void close() override {
        ++closes;
        host = nullptr;
    }
    void beforeFrame() override {
        ++before;
        // What came in since the last frame, handed over as a window does.
        for (auto& [kind, p] : pending) {
            if (kind == Pointer::Down) host->pointerDown(p);
            if (kind == Pointer::Move) host->pointerMove(p);
            if (kind == Pointer::Up) host->pointerUp(p);
        }
        pending.clear();
        if (escape) host->keyEscape();
        escape = false;
        drawnWhileClosed += host == nullptr;
    }
    void afterFrame() override { ++after; }
    void pointer(Pointer kind, engine::Vec2 p) override {
        pending.emplace_back(kind, p);
        ++pointers;
    }
    void backKey() override {
        escape = true;
        ++backKeys;
    }
    std::string driver() const override { return "recording"; }

    std::string refuse;
    engine::Host* host = nullptr;
    std::vector<std::pair<Pointer, engine::Vec2>> pending;
    bool escape = false;
    int opens = 0, closes = 0, drawnWhileClosed = 0;
    long long before = 0, after = 0, pointers = 0, backKeys = 0;
};

TEST_F(QaSoakShippedTest, EveryOtherSessionsTimePlaysInTheWindowAndGivesItsScreenBack) {
    launch();
    const engine::Vec2 screen = host().screenSize();
    QaSoakOptions o;
    o.seconds = 250;
    o.seed = 5;
    o.sessionSeconds = 60;
    o.windowEvery = 2;
    RecordingWindow window;
    auto report = QaSoak(game(), o, {}).run({}, &window);
    EXPECT_EQ(report.failure, "");
    // The minutes from 1:00 and from 3:00 of game time, whatever the sessions.
    ASSERT_GE(report.relaunches, 3);
    EXPECT_EQ(window.opens, report.windowSessions);
    EXPECT_GE(window.opens, 2);
    EXPECT_EQ(window.closes, window.opens);
    EXPECT_EQ(window.drawnWhileClosed, 0);
    EXPECT_EQ(window.before, report.windowFrames);
    EXPECT_EQ(window.after, report.windowFrames);
    EXPECT_NEAR(report.windowSeconds, report.windowFrames / 60.0, 1e-6);
    EXPECT_GT(report.windowSeconds, 100);
    EXPECT_LT(report.windowSeconds, report.gameSeconds - 100);
    EXPECT_EQ(report.windowDriver, "recording");
    // Its taps reached the game: each tap is a press and a release.
    EXPECT_GT(window.pointers, 40);
    EXPECT_TRUE(window.pending.empty());
    EXPECT_LE(window.backKeys, report.backKeys);
    EXPECT_EQ(host().screenSize(), screen);

    window.refuse = "no display";
    report = QaSoak(game(), o, {}).run({}, &window);
    EXPECT_NE(report.failure.find("the window did not open: no display"), std::string::npos)
        << report.failure;
}

// A soak long enough to be asked for every place fails on the ones it missed, by name.
TEST_F(QaSoakShippedTest, AnUnreachedPlaceFailsASoakThatHadToReachIt) {
    launch();
    QaSoakOptions o;
    o.seconds = 90;
    o.seed = 5;
    o.reachSeconds = 90;
    auto report = QaSoak(game(), o, {}).run();
    EXPECT_NE(report.failure.find("the soak never reached "), std::string::npos) << report.failure;
    EXPECT_NE(report.failure.find("scene DressUp"), std::string::npos) << report.failure;
    EXPECT_NE(report.failure.find("AdsManager.Btn_OpenAds"), std::string::npos) << report.failure;
    ASSERT_FALSE(report.unreached.empty());
    o.reachSeconds = 91;
    EXPECT_EQ(QaSoak(game(), o, {}).run().failure, "");
}

}  // namespace
}  // namespace bellacove::game::testing
