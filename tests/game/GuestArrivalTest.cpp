// Guest waves on the wall-clock countdown, the figures at the spots, and the hand-over of a
// tapped guest to the order.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "GuestShopContent.h"
#include "engine/WallClock.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/AdmobManager.h"
#include "game/Scripts/Global/AdsManager.h"
#include "game/Scripts/Main/Main/CatMessageManager.h"
#include "game/Scripts/Main/Main/MainManager.h"
#include "game/Scripts/Main/Play/GuestManager.h"
#include "game/Scripts/Main/Play/PlayManager.h"
#include "game/Scripts/Main/Play/ShowGuest.h"
#include "platform/Culture.h"

namespace bellacove::game::testing {
namespace {

class GuestTest : public GuestShopTest {
protected:
    GuestManager& guests() { return *GuestManager::instnace; }
    engine::Element* figure(int spot) { return guests().guestList[static_cast<size_t>(spot)]; }

    std::vector<int> occupiedSpots() {
        std::vector<int> out;
        for (int i = 0; i < GuestManager::kSpotCount; ++i)
            if (prefs().getInt("saveGuestSpot" + std::to_string(i)) == 1) out.push_back(i);
        return out;
    }
    std::vector<int> shownFigures() {
        std::vector<int> out;
        for (int i = 0; i < GuestManager::kSpotCount; ++i)
            if (figure(i)->activeInTree()) out.push_back(i);
        return out;
    }
    std::set<std::string> shownLayers(int spot) {
        std::set<std::string> out;
        for (auto* layer : figure(spot)->get<ShowGuest>()->imageList_Dress)
            if (layer->activeInTree()) out.insert(layer->name());
        return out;
    }
    engine::Element* layer(int spot, const std::string& image) {
        return figure(spot)->find("Figure/" + image);
    }
    /// Two frames hold at least one fixed tick (a frame is shorter than a tick).
    void tick() { game().frames(2); }
    std::string resetText() { return prefs().getString("saveGuestResetTime"); }
    std::string timer() { return guests().textTimer->text().text; }
    /// Puts the wall clock 0.1 s past a whole second, so stored moments (kept to the second)
    /// give exact countdowns for the next few frames.
    void alignClock() {
        int64_t next = (game().clock().nowMillis() / 1000 + 1) * 1000 + 100;
        game().clock().set(next);
    }
    std::string stamp(double secondsFromNow) {
        return culture().formatDateTime(game().clock().nowMillis() +
                                        static_cast<int64_t>(secondsFromNow * 1000));
    }
    /// Runs frame by frame until the stored reset moment changes; the seconds it took.
    double untilNextReset(double limit) {
        std::string before = resetText();
        for (int f = 1; f <= static_cast<int>(limit * 60); ++f) {
            game().frames(1);
            if (resetText() != before) return f / 60.0;
        }
        return -1;
    }
    /// Frees a spot as the end of an order does.
    void serve(int spot) {
        prefs().deleteKey("saveGuestSpot" + std::to_string(spot));
        prefs().deleteKey("saveGuestId" + std::to_string(spot));
        guests().HideGuest(spot);
    }
};

TEST_F(GuestTest, LevelZeroBringsOneGuestEachPeriodOnTheWallClock) {
    playIntoMain();
    // The first start found no reset moment and called a wave at once.
    ASSERT_FALSE(resetText().empty());
    auto spots = occupiedSpots();
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(shownFigures(), spots);
    const auto& t = figure(spots[0])->transform();
    EXPECT_EQ(t.position.x, guests().guestPosList[static_cast<size_t>(spots[0])].x);
    EXPECT_EQ(t.position.y, guests().guestPosList[static_cast<size_t>(spots[0])].y);
    EXPECT_EQ(t.z, 120);
    EXPECT_FALSE(AdsManager::instance->btn_OpenAds->activeInTree());

    std::set<int> seen;
    ASSERT_GT(untilNextReset(45), 0);
    for (int wave = 0; wave < 6; ++wave) {
        double before = host().time();
        ASSERT_GT(untilNextReset(45), 0);
        double took = host().time() - before;
        // A period of 40 s, counted in whole seconds from a moment stored to the second and
        // ended once less than one second is left.
        EXPECT_GT(took, 38) << wave;
        EXPECT_LE(took, 40) << wave;
        tick();
        EXPECT_TRUE(timer() == "39" || timer() == "38") << timer();  // the moment is whole seconds
        spots = occupiedSpots();
        ASSERT_EQ(spots.size(), 1u);
        EXPECT_EQ(shownFigures(), spots);
        seen.insert(spots[0]);
        EXPECT_FALSE(AdsManager::instance->btn_OpenAds->activeInTree());
    }
    EXPECT_GT(seen.size(), 1u);  // the spot is drawn each time

    // Closed and opened again: the same guest at the same spot, the countdown ran on.
    int spot = spots[0];
    int id = prefs().getInt("saveGuestId" + std::to_string(spot));
    ASSERT_NE(id, 0);
    std::string moment = resetText();
    game().run(10);
    game().relaunch();
    game().run(1.5 + 1);
    ASSERT_EQ(host().sceneName(), "Main");
    EXPECT_EQ(resetText(), moment);
    EXPECT_EQ(shownFigures(), std::vector<int>{spot});
    EXPECT_EQ(prefs().getInt("saveGuestId" + std::to_string(spot)), id);
    int left = std::stoi(timer());
    EXPECT_GE(left, 39 - 13);
    EXPECT_LE(left, 39 - 11);

    // A period that ran out while nobody watched ends at the next tick.
    game().clock().advance(600);
    tick();
    EXPECT_NE(resetText(), moment);
    EXPECT_EQ(occupiedSpots().size(), 1u);
    tick();
    EXPECT_TRUE(timer() == "39" || timer() == "38") << timer();
}

TEST_F(GuestTest, AFigureKeepsItsGuestUntilTheNextWave) {
    playIntoMain();
    int spot = occupiedSpots().at(0);
    std::string key = "saveGuestId" + std::to_string(spot);
    int id = prefs().getInt(key);
    ASSERT_TRUE(id == 1 || id == 2);
    auto layers = shownLayers(spot);
    EXPECT_EQ(layers.size(), 10u);

    figure(spot)->setActive(false);
    figure(spot)->setActive(true);
    EXPECT_EQ(prefs().getInt(key), id);
    EXPECT_EQ(shownLayers(spot), layers);
    reloadMain();
    EXPECT_EQ(prefs().getInt(key), id);
    EXPECT_EQ(shownLayers(spot), layers);

    // Every wave deletes the ids and every shown figure draws again.
    std::set<int> ids;
    for (int i = 0; i < 20; ++i) {
        guests().SetGuestReset();
        auto spots = occupiedSpots();
        ASSERT_EQ(spots.size(), 1u);
        for (int s = 0; s < GuestManager::kSpotCount; ++s)
            if (s != spots[0]) {
                EXPECT_FALSE(prefs().hasKey("saveGuestId" + std::to_string(s)));
            }
        ids.insert(prefs().getInt("saveGuestId" + std::to_string(spots[0])));
    }
    EXPECT_EQ(ids, (std::set<int>{1, 2}));
}

TEST_F(GuestTest, GuestIsDressedAndTintedFromThePalette) {
    playIntoMain();
    int spot = occupiedSpots().at(0);
    prefs().setInt("saveGuestId" + std::to_string(spot), 2);
    reloadMain();
    EXPECT_EQ(shownLayers(spot),
              (std::set<std::string>{"101_Body01", "102_Face_Eye02", "103_Face_Eyebrow01",
                                     "104_Face_Cheek02", "105_Face_Lips01", "106_Hair_Front07",
                                     "107_Hair_Back09", "109_D_Top02", "110_D_Bottom01",
                                     "112_D_Shoes01"}));
    auto tint = [&](const char* image) { return layer(spot, image)->sprite().tint; };
    EXPECT_EQ(tint("101_Body01"), engine::Color::fromRgba8(0xFF, 0xE0, 0xBD));  // entry 4
    EXPECT_EQ(tint("102_Face_Eye02"), engine::Color::fromRgba8(0x2E, 0x8B, 0x5A));
    // The eyebrows take the eye colour, not the hair's.
    EXPECT_EQ(tint("103_Face_Eyebrow01"), engine::Color::fromRgba8(0x2E, 0x8B, 0x5A));
    EXPECT_EQ(tint("104_Face_Cheek02"), engine::Color::fromRgba8(0xE8, 0x8F, 0xA0));
    EXPECT_EQ(tint("106_Hair_Front07"), engine::Color::fromRgba8(0x8B, 0x45, 0x13));
    EXPECT_EQ(tint("107_Hair_Back09"), engine::Color::fromRgba8(0x8B, 0x45, 0x13));
    for (const char* untinted : {"105_Face_Lips01", "109_D_Top02", "110_D_Bottom01"})
        EXPECT_EQ(tint(untinted), engine::Color::white()) << untinted;

    // Back hair behind the body, front hair in front of the eyes.
    auto rank = [&](const char* image) { return layer(spot, image)->siblingIndex(); };
    EXPECT_LT(rank("107_Hair_Back09"), rank("101_Body01"));
    EXPECT_LT(rank("102_Face_Eye02"), rank("106_Hair_Front07"));

    // The idle motion starts within two seconds, out of step with a fresh delay each showing.
    auto& idle = figure(spot)->get<ShowGuest>()->ani_GuestIdle->animation();
    EXPECT_FALSE(idle.playing);
    game().run(2.05);
    EXPECT_TRUE(idle.playing);
}

TEST_F(GuestTest, TappingAGuestHandsHerToTheOrder) {
    playIntoMain();
    MainManager::instance->Btn_CloseGoals();
    int spot = occupiedSpots().at(0);
    prefs().setInt("saveGuestId" + std::to_string(spot), 1);
    reloadMain();
    game().run(1);  // the incoming curtain has faded
    PlayManager::strList_GuestDress = {"stale"};
    tap(figure(spot));
    EXPECT_EQ(PlayManager::guestIndex, spot);
    EXPECT_EQ(PlayManager::playId, 1);
    EXPECT_EQ(PlayManager::strList_GuestDress,
              (std::vector<std::string>{"101_Body01", "102_Face_Eye01", "103_Face_Eyebrow01",
                                        "104_Face_Cheek01", "105_Face_Lips01", "106_Hair_Front07",
                                        "107_Hair_Back09", "109_D_Top01", "110_D_Bottom01",
                                        "112_D_Shoes01"}));
    EXPECT_EQ(PlayManager::guestBodyColor, "F0C8A0");
    EXPECT_EQ(PlayManager::guestEyeColor, "3A7BD5");
    EXPECT_EQ(PlayManager::guestCheekColor, "E88FA0");
    EXPECT_EQ(PlayManager::guestHairColor, "8B4513");
}

TEST_F(GuestTest, FiguresStackFromTheBackRowForward) {
    playIntoMain();
    // Lower on the floor is nearer: later in the tree, so drawn over and pressed first.
    auto& g = guests();
    for (int a = 0; a < GuestManager::kSpotCount; ++a)
        for (int b = 0; b < GuestManager::kSpotCount; ++b)
            if (g.guestPosList[static_cast<size_t>(a)].y >
                g.guestPosList[static_cast<size_t>(b)].y) {
                EXPECT_LT(figure(a)->siblingIndex(), figure(b)->siblingIndex()) << a << " " << b;
            }
    for (int i = 0; i < GuestManager::kSpotCount; ++i)
        EXPECT_EQ(figure(i)->tag(), std::to_string(i));
}

TEST(GuestTimerText, MinutesAndSecondsOrSecondsAlone) {
    struct Case {
        float remaining;
        const char* text;
    };
    for (auto c : {Case{30.9f, "30"}, Case{75.4f, "1 : 15"}, Case{600.5f, "10 : 0"},
                   Case{59.99f, "59"}, Case{60.f, "1 : 0"}, Case{1199.98f, "19 : 59"},
                   Case{3605.f, "0 : 5"}, Case{0.98f, "0"}, Case{-0.02f, "0"}, Case{-500.f, "0"}})
        EXPECT_EQ(GuestManager::timerText(c.remaining), c.text) << c.remaining;
}

TEST_F(GuestTest, OtherLevelsCountTwentyMinutesAndOfferAnAdWhileNobodyWaits) {
    playIntoMain();
    prefs().setInt("saveMyLevel", 1);
    alignClock();
    prefs().setString("saveGuestResetTime", stamp(0));
    reloadMain();
    EXPECT_EQ(timer(), "19 : 59");
    for (int s : occupiedSpots()) serve(s);
    auto* offer = AdsManager::instance->btn_OpenAds;
    tick();
    EXPECT_FALSE(offer->activeInTree());  // r at or above 1110 just after a wave

    struct Case {
        double elapsed;  // seconds since the wave
        bool offered;
    };
    for (auto c :
         {Case{91, true}, Case{600, true}, Case{1139, true}, Case{1140, false}, Case{89, false}}) {
        alignClock();
        prefs().setString("saveGuestResetTime", stamp(-c.elapsed));
        tick();
        EXPECT_EQ(offer->activeInTree(), c.offered) << c.elapsed;
    }
    // Somebody waiting, or no ads left today: no offer.
    prefs().setString("saveGuestResetTime", stamp(-600));
    prefs().setInt("saveGuestSpot3", 1);
    AdsManager::instance->HideAdsBtn();
    tick();
    EXPECT_FALSE(offer->activeInTree());
    prefs().deleteKey("saveGuestSpot3");
    prefs().setInt("saveTodayAdsCount", AdmobManager::adMaxCount);
    tick();
    EXPECT_FALSE(offer->activeInTree());
    prefs().setInt("saveTodayAdsCount", AdmobManager::adMaxCount - 1);
    tick();
    EXPECT_TRUE(offer->activeInTree());

    // An ad wave fills spots 0 to 7; an ordinary one about nine in ten.
    guests().Btn_GuestReset();
    EXPECT_EQ(occupiedSpots().size(), 8u);
    EXPECT_FALSE(guests().boolAdsMode);
    int filled = 0;
    for (int i = 0; i < 40; ++i) {
        guests().SetGuestReset();
        filled += static_cast<int>(occupiedSpots().size());
        EXPECT_GE(occupiedSpots().size(), 1u);
    }
    EXPECT_GT(filled, 40 * 8 * 8 / 10);
    EXPECT_LT(filled, 40 * 8);
}

TEST_F(GuestTest, AnAdWaveAtLevelZeroStillBringsOneGuest) {
    playIntoMain();
    guests().Btn_GuestReset();
    EXPECT_EQ(occupiedSpots().size(), 1u);
}

// A stored moment the countdown cannot use must never hold the guests back.
TEST_F(GuestTest, UnreadableResetMomentCallsAWaveNow) {
    playIntoMain();
    for (const char* bad : {"yesterday", "2026. 12. 22. 오전 10:00:00", " "}) {
        prefs().setString("saveGuestResetTime", bad);
        for (int s : occupiedSpots()) serve(s);
        tick();
        EXPECT_TRUE(culture().parseDateTime(resetText()).has_value()) << bad;
        EXPECT_EQ(occupiedSpots().size(), 1u) << bad;
        tick();
        EXPECT_TRUE(timer() == "39" || timer() == "38") << bad << " " << timer();
    }
}

// The stored moment is read back in the culture that wrote it; a culture whose text did not
// read back would call a wave at every tick.
class GuestCultureTest : public GuestShopTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        options().culture = GetParam();
        GuestShopTest::SetUp();
    }
};

TEST_P(GuestCultureTest, ReadsItsOwnResetMomentBack) {
    playIntoMain();
    std::string moment = prefs().getString("saveGuestResetTime");
    EXPECT_TRUE(culture().parseDateTime(moment).has_value()) << moment;
    game().run(5);
    EXPECT_EQ(prefs().getString("saveGuestResetTime"), moment);
}

INSTANTIATE_TEST_SUITE_P(Cultures, GuestCultureTest,
                         ::testing::Values("en_US", "ko_KR", "de_DE", "ja_JP", "fr_FR"));

TEST_F(GuestTest, MomentFarInTheFutureRestartsTheCountdown) {
    playIntoMain();
    auto spots = occupiedSpots();
    int id = prefs().getInt("saveGuestId" + std::to_string(spots.at(0)));

    // The clock went back three hours: the countdown starts over from one period and the
    // waiting guest stays.
    alignClock();
    prefs().setString("saveGuestResetTime", stamp(3 * 3600));
    tick();
    EXPECT_EQ(timer(), "39");
    EXPECT_EQ(culture().parseDateTime(resetText()).value() / 1000,
              game().clock().nowMillis() / 1000);
    EXPECT_EQ(occupiedSpots(), spots);
    EXPECT_EQ(prefs().getInt("saveGuestId" + std::to_string(spots[0])), id);
    double took = untilNextReset(45);
    EXPECT_GT(took, 38);
    EXPECT_LE(took, 40);

    // Less than a period ahead simply shows the longer wait (9.9 s ahead counts as 9).
    alignClock();
    std::string ahead = stamp(10);
    prefs().setString("saveGuestResetTime", ahead);
    tick();
    EXPECT_EQ(timer(), "48");
    EXPECT_EQ(resetText(), ahead);
}

TEST_F(GuestTest, CatWarnsOnceThreeSecondsBeforeAWaveWhenNobodyWaits) {
    playIntoMain();
    auto* alarm = CatMessageManager::instance->image_CatMessage_GuestAlarm;
    auto runUntilLeft = [&](float seconds) {
        for (int f = 0; f < 60 * 45 && guests().remainingSeconds() > seconds; ++f) {
            tick();
        }
    };
    // A guest waits: no warning.
    ASSERT_EQ(occupiedSpots().size(), 1u);
    runUntilLeft(4.5f);
    alarm->setActive(false);
    runUntilLeft(2.5f);
    EXPECT_FALSE(alarm->activeSelf());

    // Served: the next period warns on the tick that crosses 3 s, and only once. The
    // countdown counts whole seconds, so r goes from 3.98 to 2.98 in one tick.
    ASSERT_GT(untilNextReset(5), 0);
    for (int s : occupiedSpots()) serve(s);
    tick();
    runUntilLeft(4.5f);
    EXPECT_GT(guests().remainingSeconds(), 3);
    EXPECT_FALSE(alarm->activeSelf());
    runUntilLeft(3);
    EXPECT_TRUE(alarm->activeSelf());
    alarm->setActive(false);
    runUntilLeft(2.5f);
    EXPECT_FALSE(alarm->activeSelf());

    // And the period after that warns again.
    ASSERT_GT(untilNextReset(5), 0);
    for (int s : occupiedSpots()) serve(s);
    tick();
    runUntilLeft(2.9f);
    EXPECT_TRUE(alarm->activeSelf());
}

// The alarm's bounds: the countdown step that reaches 3 s left exactly warns, one that stops
// short of it does not; at 1 s left it still warns, below that the wave comes instead. Each
// case is one tick of a chosen length from a whole number of seconds left, in a period of
// its own (a period warns once).
TEST_F(GuestTest, AlarmFromThreeSecondsLeftDownToOne) {
    playIntoMain();
    auto* alarm = CatMessageManager::instance->image_CatMessage_GuestAlarm;
    for (int s : occupiedSpots()) serve(s);
    struct Case {
        int wholeSecondsLeft;
        float left;  ///< after the tick
        bool warns;
    };
    const Case cases[] = {{4, 3.0f, true},
                          {4, std::nextafter(3.0f, 4.0f), false},
                          {2, 1.0f, true},
                          {1, std::nextafter(1.0f, 0.0f), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        const float tick = static_cast<float>(c.wholeSecondsLeft) - c.left;
        ASSERT_EQ(static_cast<float>(c.wholeSecondsLeft) - tick, c.left);
        game().clock().advance(60);  // past the moments of the cases before
        alignClock();
        prefs().setString("saveGuestResetTime", stamp(-(guests().maxTime - c.wholeSecondsLeft)));
        alarm->setActive(false);
        guests().onFixedTick(tick);
        EXPECT_EQ(guests().remainingSeconds(), c.left);
        EXPECT_EQ(alarm->activeSelf(), c.warns);
    }
}

TEST_F(GuestTest, GoalsMetAtLevelZeroStopTheGuests) {
    playIntoMain();
    auto spots = occupiedSpots();
    std::string moment = resetText();
    prefs().setInt("saveTutorialClear", 1);
    tick();
    EXPECT_EQ(timer(), "0");
    EXPECT_TRUE(shownFigures().empty());
    game().clock().advance(3600);
    game().run(60);
    EXPECT_EQ(resetText(), moment);
    EXPECT_EQ(occupiedSpots(), spots);
    EXPECT_TRUE(shownFigures().empty());
    reloadMain();
    EXPECT_TRUE(shownFigures().empty());
    EXPECT_EQ(timer(), "0");
}

TEST_F(GuestTest, AShopWithoutGuestsInTheCatalogueShowsNobody) {
    playIntoMain();
    prefs().setInt("saveMyShop", 77);
    prefs().setInt("saveMyLevel", 1);  // a shop with nothing to earn is cleared at once
    reloadMain();
    guests().SetGuestReset();
    EXPECT_TRUE(GuestManager::intList_GuestId.empty());
    ASSERT_FALSE(occupiedSpots().empty());
    EXPECT_TRUE(shownFigures().empty());
    for (int s : occupiedSpots()) EXPECT_FALSE(prefs().hasKey("saveGuestId" + std::to_string(s)));
    game().run(2);

    // A stored id the catalogue does not hold is drawn anew.
    prefs().setInt("saveMyShop", 11);
    int spot = occupiedSpots()[0];
    prefs().setInt("saveGuestId" + std::to_string(spot), 3);  // a guest of the second shop
    reloadMain();
    int id = prefs().getInt("saveGuestId" + std::to_string(spot));
    EXPECT_TRUE(id == 1 || id == 2);
    EXPECT_EQ(shownLayers(spot).size(), 10u);
}

}  // namespace
}  // namespace bellacove::game::testing
