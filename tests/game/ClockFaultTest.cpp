// The wall clock and the phone's settings change under the guest countdown: days pass at
// once, the time zone moves east or west, the culture that wrote the reset moment is gone.
// Whatever happens, the countdown keeps running and no wave is given twice: at most one wave
// for the change itself, then the next only a whole period later.

#include <gtest/gtest.h>

#include <functional>

#include "GuestShopContent.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Main/Play/GuestManager.h"
#include "platform/Culture.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game::testing {
namespace {

constexpr double kDay = 86400;

class ClockFaultTest : public GuestShopTest {
protected:
    int occupied() {
        int n = 0;
        for (int i = 0; i < GuestManager::kSpotCount; ++i)
            n += prefs().getInt("saveGuestSpot" + std::to_string(i)) == 1;
        return n;
    }
    /// Every spot taken: a wave (which leaves one guest at level 0) is then plain to see.
    void fillAll() {
        for (int i = 0; i < GuestManager::kSpotCount; ++i)
            prefs().setInt("saveGuestSpot" + std::to_string(i), 1);
    }
    std::string timer() { return GuestManager::instnace->textTimer->text().text; }

    /// After the change: one wave or none, then none for most of a period, then the next.
    void expectOneWaveAtMost(bool wave, const char* label) {
        EXPECT_EQ(occupied(), wave ? 1 : GuestManager::kSpotCount) << label;
        EXPECT_TRUE(timer() == "39" || timer() == "38") << label << ": " << timer();
        std::string moment = prefs().getString("saveGuestResetTime");
        EXPECT_TRUE(culture().parseDateTime(moment).has_value()) << label << ": " << moment;
        fillAll();
        game().run(36);
        EXPECT_EQ(occupied(), GuestManager::kSpotCount) << label << ": a second wave came early";
        EXPECT_EQ(prefs().getString("saveGuestResetTime"), moment) << label;
        game().run(4);
        EXPECT_EQ(occupied(), 1) << label << ": the countdown stopped";
    }
};

// Changes made while the game is closed; the next launch meets them at the scene's start.
TEST_F(ClockFaultTest, ChangesWhileClosedGiveOneWaveAtMost) {
    struct Case {
        const char* label;
        std::function<void(HeadlessGame&)> change;
        bool wave;  ///< the stored period reads as over
    };
    const Case cases[] = {
        {"three days away", [](HeadlessGame& g) { g.clock().advance(3 * kDay); }, true},
        {"the zone moved east", [](HeadlessGame& g) { g.options().timeZone = "Asia/Seoul"; }, true},
        // Local time now reads earlier than the stored moment: beyond one period ahead, so
        // the countdown starts again and the guests who wait stay.
        {"the zone moved west", [](HeadlessGame& g) { g.options().timeZone = "America/New_York"; },
         false},
        {"another culture", [](HeadlessGame& g) { g.options().culture = "de_DE"; }, true},
        {"the culture back",
         [](HeadlessGame& g) {
             g.options().culture = "en_US";
             g.options().timeZone = "UTC";
         },
         true},
    };
    playIntoMain();
    for (const Case& c : cases) {
        fillAll();
        game().run(1);
        c.change(game());
        game().relaunch();
        game().run(1.5 + 0.5);
        ASSERT_EQ(host().sceneName(), "Main") << c.label;
        expectOneWaveAtMost(c.wave, c.label);
    }
}

// The same while the game runs: the first tick after the jump sees it.
TEST_F(ClockFaultTest, JumpsWhilePlayingGiveOneWaveAtMost) {
    struct Case {
        const char* label;
        double seconds;
        bool wave;
    };
    const Case cases[] = {
        {"three days forward", 3 * kDay, true},
        {"a minute forward", 60, true},
        {"half a period forward", 20, false},  // no wave yet: the countdown only moves on
        {"a day back", -kDay, false},
        // More seconds than 32 bits hold: the wave comes, the countdown goes on.
        {"69 years forward", 69 * 365.25 * kDay, true},
    };
    playIntoMain();
    for (const Case& c : cases) {
        // Start each case just after a wave, with every spot taken.
        GuestManager::instnace->SetGuestReset();
        game().frames(2);
        fillAll();
        game().clock().advance(c.seconds);
        game().frames(3);  // two ticks at least: the wave's own tick shows 0, the next counts
        if (c.seconds == 20) {
            EXPECT_EQ(occupied(), GuestManager::kSpotCount) << c.label;
            EXPECT_TRUE(timer() == "19" || timer() == "18") << c.label << ": " << timer();
            continue;
        }
        expectOneWaveAtMost(c.wave, c.label);
    }
}

// The hour a clock change repeats: a moment saved in its first pass reads as the past one,
// so the countdown goes on from it instead of starting over (or coming an hour late).
TEST_F(ClockFaultTest, InTheRepeatedHourTheSavedMomentIsThePastOne) {
    options().timeZone = "America/New_York";
    playIntoMain();
    constexpr int64_t kFirstHalfPastOne = 1793511000000;  // 2026-11-01 1:30 EDT
    const std::string saved = culture().formatDateTime(kFirstHalfPastOne);
    game().clock().advance(
        static_cast<double>(kFirstHalfPastOne - game().clock().nowMillis()) / 1000 + 20);
    prefs().setString("saveGuestResetTime", saved);
    fillAll();
    game().frames(3);
    EXPECT_EQ(occupied(), GuestManager::kSpotCount);
    EXPECT_TRUE(timer() == "20" || timer() == "19") << timer();
    EXPECT_EQ(prefs().getString("saveGuestResetTime"), saved);
    game().run(20);
    EXPECT_EQ(occupied(), 1) << "the wave of that period";
}

}  // namespace
}  // namespace bellacove::game::testing
