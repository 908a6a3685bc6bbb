// Rewarded ads, the banner and the settings panel on the shipped content, driven headless.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/Scripts/Global/AdmobManager.h"
#include "game/Scripts/Global/AdsManager.h"
#include "game/Scripts/Global/Banner_AdsManager.h"
#include "game/Scripts/Global/LanguageList.h"
#include "game/Scripts/Global/SettingsManager.h"
#include "game/Scripts/Main/Main/CatMessageManager.h"
#include "platform/Browser.h"

namespace bellacove::game::testing {
namespace {

// Plays the game headless into its main scene and drives ads, banner and settings through their
// managers, then checks the saved keys, the visible elements and the audio. Options are read at
// launch, so a test sets them before intoMain; saved values can be changed while the game runs.
// Time moves only when a test runs frames or seconds or advances the clock, so loads, countdowns
// and scene changes need such a step before they can be checked.
class AdsSettingsTest : public GameTest {
protected:
    void intoMain() {
        launch();
        game().run(16);
        ASSERT_EQ(host().sceneName(), "Main");
    }
    // A null element counts as not shown, so a lookup that finds nothing can be passed straight
    // in.
    bool shown(engine::Element* e) { return e && e->activeInTree(); }
    engine::Element& card() { return *host().find("HouseAd"); }
    // Needs a loaded ad. The two frames bring up the card; 5.2 seconds more outlast the countdown,
    // so the close then earns the reward, while without them it comes too early. The last second
    // lets the closing finish.
    void watch(bool toTheEnd) {
        AdmobManager::instance->ShowRewardedAd();
        game().frames(2);
        if (toTheEnd) game().run(5.2);
        ASSERT_TRUE(host().press(*host().find("HouseAd/Btn_Close")));
        game().run(1);
    }
};

TEST_F(AdsSettingsTest, TheCountRisesOnlyWhenTheRewardIsEarned) {
    intoMain();
    prefs().setInt("saveMyLevel", 1);  // the second shop's waves may fill every spot
    // The saved level is in place before the relaunch, so the game starts with it.
    game().relaunch();
    game().run(3);
    ASSERT_TRUE(AdmobManager::boolAdSuccessLoaded);
    watch(false);  // closed during the countdown
    EXPECT_FALSE(prefs().hasKey("saveTodayAdsCount"));
    EXPECT_FALSE(shown(AdmobManager::instance->panelBlack));
    EXPECT_FALSE(game().game().ads().pauseInBackground());
    // Shown and not yet replaced: confirming again gives message 316 without the cover.
    AdmobManager::instance->ShowRewardedAd();
    EXPECT_TRUE(shown(CatMessageManager::instance->panel_SystemMessage));
    EXPECT_FALSE(shown(AdmobManager::instance->panelBlack));
    EXPECT_FALSE(shown(&card()));
    CatMessageManager::instance->Btn_CloseSystemMessage();
    game().frames(2);  // the new load has come
    watch(true);
    EXPECT_EQ(prefs().getInt("saveTodayAdsCount"), 1);
    // The reward fills all eight guest spots, each saved under its own key as 1.
    for (int spot = 0; spot < 8; ++spot)
        EXPECT_EQ(prefs().getInt("saveGuestSpot" + std::to_string(spot)), 1) << spot;
    EXPECT_FALSE(shown(AdmobManager::instance->panelBlack));
}

TEST_F(AdsSettingsTest, TenRewardsADayThenTheNextDayNumberResets) {
    intoMain();
    prefs().setInt("saveTodayAdsCount", 9);
    // 22 is the clock's present day number, so the count of 9 is taken as today's and one more ad
    // brings it to the limit of 10.
    prefs().setInt("saveYesterday", 22);
    game().frames(2);
    watch(true);
    EXPECT_EQ(prefs().getInt("saveTodayAdsCount"), 10);
    // No load past the limit: the used ad stays, and confirming gives message 316.
    AdmobManager::instance->ShowRewardedAd();
    EXPECT_TRUE(shown(CatMessageManager::instance->panel_SystemMessage));
    auto& ads = *AdsManager::instance;
    // Hidden first, so that whether the button shows is decided by SetAdsBtn alone.
    ads.HideAdsBtn();
    ads.SetAdsBtn();
    EXPECT_FALSE(shown(ads.btn_OpenAds));
    game().clock().advance(24 * 3600.0);
    // No frame runs after the clock moves: this call itself sees day 23 in place of 22, stores it
    // and clears the count, so the panel offers 10 again.
    ads.SetAdsBtn();
    EXPECT_TRUE(shown(ads.btn_OpenAds));
    EXPECT_EQ(prefs().getInt("saveYesterday"), 23);
    ads.Btn_OpenAds();
    EXPECT_EQ(ads.textAdsCount->text().text, "Ads left today: 10");
}

TEST_F(AdsSettingsTest, TheBannerFollowsTheTickRules) {
    intoMain();
    auto& banner = *Banner_AdsManager::instance;
    engine::Element& strip = *host().find("HouseBanner");
    struct Case {
        int ticks;
        bool keptAtPause;
        bool backAtResume;
    };
    // At 3 ticks the banner outlives the pause. At 8 it is dropped and stays away. At 12 it is
    // dropped too, but a new one is loaded on resume.
    for (Case c : {Case{3, true, true}, Case{8, false, false}, Case{12, false, true}}) {
        // Each case loads its own banner, since the one at 8 ticks ends with none.
        banner.LoadAd();
        game().frames(2);
        banner.playSecound = c.ticks;
        host().notifyPause(true);
        EXPECT_EQ(banner._bannerView != nullptr, c.keptAtPause) << c.ticks;
        host().notifyPause(false);
        game().frames(2);
        EXPECT_EQ(shown(&strip), c.backAtResume) << c.ticks;
        // This compares two conditions: playSecound has fallen below the ticks it was given, and
        // those ticks were over 10. So 12 must start counting afresh, while 3 and 8 must not drop.
        EXPECT_EQ(banner.playSecound<c.ticks, c.ticks> 10) << c.ticks;
    }
}

TEST_F(AdsSettingsTest, NothingPressableLiesUnderTheBanner) {
    for (engine::Vec2 screen : {engine::Vec2{1080, 1920}, engine::Vec2{1536, 2048}}) {
        options().screen = screen;
        intoMain();
        game().run(1);
        ASSERT_TRUE(shown(host().find("HouseBanner")));
        float top = screen.y - host().bottomInset();
        // With no inset, top would be the screen's lower edge and the loop below would prove
        // nothing about the banner.
        ASSERT_GT(host().bottomInset(), 0);
        for (engine::Element* e : host().pressableElements()) {
            // The banner's own elements lie in the strip by design, so they are left out by path.
            if (e->path().rfind("HouseBanner", 0) == 0) continue;
            EXPECT_LE(e->screenRect.y + e->screenRect.h, top + 0.5f) << e->path();
        }
        // Ends this game so that the next screen gets a fresh launch. The test framework calls
        // TearDown again after the body, so it has to bear repeated calls.
        TearDown();
    }
}

TEST_F(AdsSettingsTest, ThePickerMarksExactlyTheCurrentLanguage) {
    intoMain();
    auto& settings = *SettingsManager::instance;
    // A code that matches no language marks no button, rather than falling back to a default one.
    for (auto [code, selected] : {std::pair<std::string, int>{"Ja", 1}, {"En", 1}, {"Xx", 0}}) {
        prefs().setString("saveLanguage", code);
        settings.Btn_OpenSelectLanguage();
        int marked = 0;
        for (engine::Element* b : settings.btnList_Language)
            marked += b->sprite().path == "UI/UI_Confirm_Active";
        EXPECT_EQ(marked, selected) << code;
        settings.Btn_CloseSelectLanguage();
    }
    // The current language again still writes the key and reloads from the title.
    prefs().setString("saveLanguage", "En");
    settings.Btn_OpenSelectLanguage();
    ASSERT_TRUE(host().press(*settings.btnList_Language[0]));
    game().run(1.6);
    EXPECT_EQ(host().sceneName(), "Title");
    game().run(3);
    EXPECT_EQ(host().sceneName(), "Main");
}

TEST_F(AdsSettingsTest, PagesOpenWithoutAShellAndTheConsentErrorShows321) {
    options().consent = GameOptions::Consent::Error;
    intoMain();
    std::vector<std::vector<std::string>> opened;
    // The recorder stands in for starting a program and reports success. The arguments arrive as a
    // list, with the program first and the address last, so no shell has to split them.
    platform::Browser::setLauncher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv);
        return true;
    });
    auto& settings = *SettingsManager::instance;
    // Korean has a page of its own; Japanese gets the general one.
    for (auto [code, page] :
         {std::pair<std::string, std::string>{"Ko", "https://bellacove.games/ko/privacy"},
          {"Ja", "https://bellacove.games/privacy"}}) {
        prefs().setString("saveLanguage", code);
        settings.Btn_OpenPrivacy();
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ(opened.back().back(), page);
        EXPECT_EQ(opened.back().front(), "xdg-open");
    }
    settings.Btn_OpenSettings();
    // After a consent error the button is off before the form is asked for and stays off
    // afterwards, and no ad is loaded.
    EXPECT_FALSE(settings._privacyButton->button().pressable);
    settings.Btn_OpenGDPR();
    game().frames(2);
    EXPECT_TRUE(shown(CatMessageManager::instance->panel_SystemMessage));
    EXPECT_FALSE(settings._privacyButton->button().pressable);
    EXPECT_FALSE(AdmobManager::boolAdSuccessLoaded);
}

// The words under the round buttons stand inside what holds them on every screen shape: the
// privacy buttons' in their row, the social button's in the card.
TEST_F(AdsSettingsTest, TheButtonsWordsStandInsideTheirRowAndCard) {
    intoMain();
    SettingsManager::instance->Btn_OpenSettings();
    game().run(0.5);
    engine::Element& card = *SettingsManager::instance->panel_Settings->find("Card");
    engine::Element& row = *card.find("Row_Privacy");
    // Touching edges count as inside; there is no tolerance.
    auto inside = [](const engine::RectF& inner, const engine::RectF& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
    };
    for (engine::Vec2 screen :
         {engine::Vec2{1080, 1920}, engine::Vec2{1242, 2688}, engine::Vec2{1536, 2048}}) {
        // The running game is resized rather than relaunched, so a frame and a layout must pass
        // before the rectangles match the new screen.
        host().setScreenSize(screen);
        game().frames(1);
        host().layout();
        for (const char* button : {"Btn_OpenPrivacy", "Btn_OpenGDPR"}) {
            const engine::Element& plate = *row.find(std::string(button) + "/Caption");
            ASSERT_TRUE(plate.activeInTree()) << button;
            EXPECT_TRUE(inside(plate.screenRect, row.screenRect)) << button << " at " << screen.x;
            EXPECT_TRUE(inside(row.find(button)->screenRect, row.screenRect)) << button;
        }
        EXPECT_TRUE(inside(card.find("Btn_OpenInstagram/Caption")->screenRect, card.screenRect))
            << screen.x;
        EXPECT_FALSE(row.screenRect.intersects(card.find("Btn_OpenInstagram")->screenRect));
    }
}

TEST_F(AdsSettingsTest, TheSoundSwitchStopsTheMusicAndSurvivesARelaunch) {
    intoMain();
    auto& settings = *SettingsManager::instance;
    settings.Btn_OpenSettings();
    EXPECT_EQ(settings.btn_Sound->sprite().path, "UI/UI_Button_On");
    settings.Btn_Sound();
    // The saved value is reversed from what its name suggests: 1 means the sound is off.
    EXPECT_EQ(prefs().getInt("saveSound"), 1);
    EXPECT_FALSE(game().audio().musicPlaying());
    game().relaunch();
    game().run(3);
    EXPECT_FALSE(game().audio().musicPlaying());
    // The manager is fetched again, because settings refers to the one from before the relaunch.
    SettingsManager::instance->Btn_OpenSettings();
    EXPECT_EQ(SettingsManager::instance->btn_Sound->sprite().path, "UI/UI_Button_Off");
    SettingsManager::instance->Btn_Sound();
    EXPECT_TRUE(game().audio().musicPlaying());
}

}  // namespace
}  // namespace bellacove::game::testing
