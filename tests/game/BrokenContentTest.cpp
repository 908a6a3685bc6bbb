// A table that fails ends the operation that read it, and nothing else: the intro still
// leads to the hub, the guests read before a bad row still stand at their spots and can be
// served, and the request panel's buy buttons still buy. (The QA scenarios of
// tests/qa/broken break every table four ways through the whole game.)

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuestShopContent.h"
#include "engine/Log.h"
#include "game/Scripts/Main/Main/MainManager.h"
#include "game/Scripts/Main/Play/GuestManager.h"
#include "game/Scripts/Main/Play/PlayManager.h"
#include "game/Scripts/Main/Shopping/ShoppingManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game::testing {
namespace {

class BrokenContentTest : public GuestShopTest {
protected:
    void SetUp() override {
        GuestShopTest::SetUp();
        engine::setLogSink([this](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) errors.emplace_back(m);
        });
    }
    void TearDown() override {
        engine::setLogSink({});
        GuestShopTest::TearDown();
    }
    bool logged(const std::string& text) {
        for (auto& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }
    /// The fresh store's intro on that table: it ends in the hub.
    void introOn(const char* file, const char* text) {
        writeContent(file, text);
        launch();
        game().run(1.5 + 11 + 1.5);
        EXPECT_EQ(host().sceneName(), "Main");
    }

    std::vector<std::string> errors;
};

// The set-up fails: the refresh still plays and ends in the hub, and the set-up, not marked
// done, is tried again at the next launch.
TEST_F(BrokenContentTest, IntroWhoseSetUpFailsStillLeadsToTheHub) {
    introOn("CSV/Shop.csv", "");
    EXPECT_TRUE(logged("CSV/Shop: no shop row for level 0"));
    EXPECT_FALSE(prefs().hasKey("saveIntro"));
    game().relaunch();
    game().run(1.5);
    EXPECT_EQ(host().sceneName(), "Intro");
}

// The refresh's own message fails: the name is shown and the refresh ends in the hub.
TEST_F(BrokenContentTest, RefreshWhoseMessageFailsStillLeadsToTheHub) {
    introOn("CSV/SystemMessage.csv", "id,messageKo\n306,Suri\n");
    EXPECT_TRUE(logged("CSV/SystemMessage:2: no column \"messageEn\" in the header"));
    EXPECT_TRUE(prefs().hasKey("saveIntro"));
}

// The guest table fails at its second guest: the first one comes, at her spot's place,
// under her spot's key, and tapping her opens her request.
TEST_F(BrokenContentTest, GuestsReadBeforeABadRowCanBeServed) {
    std::string guests = kGuestDress;
    guests.replace(guests.find(",4,5,2,3\n"), 9, ",pink,5,2,3\n");
    writeContent("CSV/GuestDress.csv", guests);
    playIntoMain();
    MainManager::instance->Btn_CloseGoals();
    EXPECT_TRUE(logged("CSV/GuestDress:3:13: column \"bodyColor\" holds the text \"pink\""));
    EXPECT_EQ(GuestManager::intList_GuestId, std::vector<int>{1});

    GuestManager& m = *GuestManager::instnace;
    int spot = -1;
    for (int i = 0; i < GuestManager::kSpotCount; ++i)
        if (prefs().getInt("saveGuestSpot" + std::to_string(i)) == 1) spot = i;
    ASSERT_GE(spot, 0);
    EXPECT_FALSE(prefs().hasKey("saveGuestId"));
    EXPECT_EQ(prefs().getInt("saveGuestId" + std::to_string(spot)), 1);
    engine::Element* figure = m.guestList[static_cast<size_t>(spot)];
    EXPECT_EQ(figure->tag(), std::to_string(spot));
    ASSERT_EQ(m.guestPosList.size(), static_cast<size_t>(GuestManager::kSpotCount));
    EXPECT_EQ(figure->transform().position.x, m.guestPosList[static_cast<size_t>(spot)].x);
    EXPECT_EQ(figure->transform().position.y, m.guestPosList[static_cast<size_t>(spot)].y);
    tap(figure);
    EXPECT_TRUE(PlayManager::instance->panel_PlayInfo->activeInTree());
    EXPECT_EQ(PlayManager::guestIndex, spot);
}

// The replies fail to load; the request panel still buys the item she asks for.
TEST_F(BrokenContentTest, BuyButtonsKeepTheirSlotsWhenTheRepliesFail) {
    writeContent("CSV/GuestMessage.csv", "type,messageEn\n5,Lovely!\n");
    playIntoMain();
    MainManager::instance->Btn_CloseGoals();
    EXPECT_TRUE(logged("CSV/GuestMessage:2:1: column \"type\" holds the integer 5"));
    prefs().setInt("saveTutorial_PlayInfo_Play", 1);  // no hint over the panel
    PlayManager& p = *PlayManager::instance;
    PlayManager::playId = 1;  // wants 109_D_Top02 (not owned) and 110_D_Bottom01
    p.Btn_ShowPlayInfo();
    game().frames(1);
    ASSERT_TRUE(p.btnList_PlayItemBuy[0]->activeInTree());
    tap(p.btnList_PlayItemBuy[0]);
    EXPECT_TRUE(ShoppingManager::instance->panel_ShoppingBuy->activeInTree());
    EXPECT_EQ(ShoppingManager::instance->image_BuyItem->sprite().path, "Icon/Dress/I_109_D_Top02");
}

}  // namespace
}  // namespace bellacove::game::testing
