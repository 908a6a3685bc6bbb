// The hub's goals, gauge, goals panel and the buttons the shop level opens.

#include <gtest/gtest.h>

#include <algorithm>

#include "GuestShopContent.h"
#include "game/Scripts/Main/Main/MainManager.h"
#include "game/Scripts/Main/Play/GuestManager.h"

namespace bellacove::game::testing {
namespace {

// Eight stock items of the first shop worth 5,000 coins and four steps worth 300 cash.
constexpr const char* kGoalDress =
    "image,category,default,shop,price,subCategory,cashShop,cashOpenLevel,cashPrice\n"
    "101_Body01,Body,1,0,0,Base,0,0,0\n"
    "109_D_Top01,D_Top,0,11,500,Casual,0,0,0\n"
    "109_D_Top02,D_Top,0,11,500,Cute,0,0,0\n"
    "110_D_Bottom01,D_Bottom,0,11,500,Casual,0,0,0\n"
    "110_D_Bottom02,D_Bottom,0,11,500,Cute,0,0,0\n"
    "111_D_Socks01,D_Socks,0,11,750,Casual,0,0,0\n"
    "112_D_Shoes01,D_Shoes,0,11,750,Casual,0,0,0\n"
    "113_D_Hat01,D_Hat,0,11,750,Cute,0,0,0\n"
    "113_D_Hat02,D_Hat,0,11,750,Cute,0,0,0\n"
    "113_D_Hat03,D_Hat,0,12,999,Cute,0,0,0\n";
// The four steps of shop 11 cost 50 + 50 + 100 + 100 = 300. The row for shop 12 is there to be
// left out; counted by mistake, it would make the total 1,000.
constexpr const char* kGoalManagement =
    "shop,id,price,descriptionEn,descriptionKo,image,saveCode\n"
    "11,1,50,Mirror,Geoul,Mirror01,A\n"
    "11,2,50,Rack,Geori,Rack01,B\n"
    "11,3,100,Lamp,Deung,Lamp01,C\n"
    "11,4,100,Sofa,Sopa,Sofa01,D\n"
    "12,5,700,Sign,Ganpan,Sign01,E\n";

class MainManagerTest : public GuestShopTest {
protected:
    // The base set-up has to run first: it writes its own Management.csv, and run last it would
    // put that table back over this one.
    void SetUp() override {
        GuestShopTest::SetUp();
        writeContent("CSV/Dress.csv", kGoalDress);
        writeContent("CSV/Management.csv", kGoalManagement);
    }
    // Looks the manager up at each call, so a test that reloads the main scene goes on with the
    // current one and not with a reference kept from before.
    MainManager& hub() { return *MainManager::instance; }
    // Counts by path alone, over everything recorded since the audio log was last cleared.
    int paperSounds() {
        const auto& events = game().audio().events();
        return static_cast<int>(std::count_if(
            events.begin(), events.end(), [](const auto& e) { return e.path == "Sound/Paper"; }));
    }
    // Sets both shop balances outright instead of adding to them. The tests reload the main scene
    // afterwards so that the goals are worked out from the new values.
    void earn(int coin, int cash) {
        prefs().setInt("saveShopMoneyCoin", coin);
        prefs().setInt("saveShopMoneyCash", cash);
    }
};

// Follows one shop through its goals: one goal met, the panel closed by the player, both goals
// met, then the money gone again. Each stage relies on what the one before it saved.
TEST_F(MainManagerTest, GoalsClearTheShopOnceBothBalancesReachTheirTotals) {
    playIntoMain();
    // The stock of shop 11 is four items at 500 and four at 750, which makes 2,000 + 3,000 =
    // 5,000. The hat for 999 belongs to shop 12 and stays out.
    EXPECT_EQ(hub().totalPrice_Shopping, 5000);
    EXPECT_EQ(hub().totalPrice_Management, 300);
    EXPECT_EQ(hub().text_Cost_Coin->text().text, "5,000");
    EXPECT_EQ(hub().text_Cost_Cash->text().text, "300");
    EXPECT_EQ(hub().textTitle->text().text, "● Goals");
    EXPECT_EQ(hub().text_Description_Upgrade->text().text, "★ Buy stock and improve the shop");

    // Cash is one short of its 300, so the coin goal alone gets its tick and the shop isn't
    // cleared.
    earn(5000, 299);
    reloadMain();
    EXPECT_EQ(prefs().getInt("saveClearShop"), 0);
    EXPECT_TRUE(hub().panel_Goals->activeInTree());
    EXPECT_EQ(hub().image_Check_Coin->sprite().path, "UI/UI_Image_Complete_Active");
    EXPECT_TRUE(hub().image_CheckCircle_Coin->activeSelf());
    EXPECT_EQ(hub().image_Check_Cash->sprite().path, "UI/UI_Image_Complete_Inactive");
    EXPECT_FALSE(hub().image_CheckCircle_Cash->activeSelf());
    EXPECT_FALSE(hub().image_CompleteMessage->activeSelf());
    EXPECT_EQ(prefs().getInt("saveTutorialClear"), 0);

    // Closed by the player, it stays closed until the shop is cleared.
    tap(hub().panel_Goals->find("Card/Btn_CloseGoals"));
    EXPECT_FALSE(hub().panel_Goals->activeSelf());
    EXPECT_EQ(prefs().getInt("saveGoals"), 1);
    reloadMain();
    EXPECT_FALSE(hub().panel_Goals->activeSelf());

    earn(5000, 300);
    // Drops the sounds recorded so far, so that the count below covers this reload alone.
    game().audio().clear();
    reloadMain();
    EXPECT_EQ(prefs().getInt("saveClearShop"), 1);
    // Clearing the shop removes the mark left by the player's closing the panel, which is why the
    // panel opens again here.
    EXPECT_FALSE(prefs().hasKey("saveGoals"));
    EXPECT_TRUE(hub().panel_Goals->activeInTree());
    EXPECT_TRUE(hub().image_CompleteMessage->activeSelf());
    EXPECT_EQ(hub().text_CompleteMessage->text().text, "The shop is complete!");
    EXPECT_TRUE(hub().image_CheckCircle_Cash->activeSelf());
    EXPECT_EQ(paperSounds(), 2);  // filled once by the clearing, once by the start
    // The first shop is done: the guests stop.
    EXPECT_EQ(prefs().getInt("saveTutorialClear"), 1);
    game().frames(2);
    EXPECT_EQ(GuestManager::instnace->textTimer->text().text, "0");
    for (auto* g : GuestManager::instnace->guestList) EXPECT_FALSE(g->activeSelf());

    // Cleared stays cleared even when the balance drops again.
    earn(0, 0);
    reloadMain();
    EXPECT_EQ(prefs().getInt("saveClearShop"), 1);
    EXPECT_TRUE(hub().image_CompleteMessage->activeSelf());
}

TEST_F(MainManagerTest, OnlyTheFirstShopEndsItsGuestsWhenCleared) {
    playIntoMain();
    // Shop and balances are the same as when the test above clears the shop; only the level
    // differs. So it is the level that decides whether clearing the shop also ends the guests.
    prefs().setInt("saveMyLevel", 1);
    earn(5000, 300);
    reloadMain();
    EXPECT_EQ(prefs().getInt("saveClearShop"), 1);
    EXPECT_TRUE(hub().image_CompleteMessage->activeSelf());
    EXPECT_FALSE(prefs().hasKey("saveTutorialClear"));
}

TEST_F(MainManagerTest, GaugeCountsStockOwnedAndStepsDoneDivisionFirst) {
    playIntoMain();
    // The full gauge is 8 stock items plus 4 steps of shop 11, without the rows of shop 12.
    EXPECT_EQ(prefs().getInt("saveGageMaxCount"), 12);
    EXPECT_EQ(hub().image_Gage->transform().size.x, 0);
    for (const char* image : {"109_D_Top01", "109_D_Top02", "110_D_Bottom01", "110_D_Bottom02",
                              "111_D_Socks01", "112_D_Shoes01", "113_D_Hat03"})
        prefs().setInt(std::string("saveMyDress") + image, 1);  // Hat03 is the next shop's
    for (int id : {1, 2, 5, 3}) prefs().setInt("saveManagement" + std::to_string(id), 1);
    // A key stored as 0 must not count as a finished step. That leaves six stock items and steps
    // 1, 2 and 3, which makes 9; the third hat and step 5 belong to shop 12 and add nothing.
    prefs().setInt("saveManagement4", 0);
    reloadMain();
    // Each of the 12 parts is 330 / 12 = 27.5 wide, so 9 parts make 247.5. Both numbers are exact
    // as floats, so the comparison needs no tolerance.
    EXPECT_EQ(hub().image_Gage->transform().size.x, 330.f / 12.f * 9.f);
    EXPECT_FLOAT_EQ(hub().image_Gage->transform().size.x, 247.5f);
    EXPECT_EQ(hub().image_Gage->transform().size.y, 15);
    EXPECT_EQ(prefs().getInt("saveGageCount"), 9);
    EXPECT_FALSE(prefs().hasKey("saveReadyForUpgrade"));

    // Two hats and step 4 take the count from 9 to 12. The hat saved as 2 still adds one; adding
    // its value would give 13 and overshoot the gauge.
    prefs().setInt("saveMyDress113_D_Hat01", 1);
    prefs().setInt("saveMyDress113_D_Hat02", 2);  // any count above 0 is owned
    prefs().setInt("saveManagement4", 1);
    reloadMain();
    EXPECT_EQ(hub().image_Gage->transform().size.x, 330);
    EXPECT_EQ(prefs().getInt("saveGageCount"), 12);
    EXPECT_EQ(prefs().getInt("saveReadyForUpgrade"), 1);
}

TEST_F(MainManagerTest, ButtonsOpenWithTheShopLevel) {
    playIntoMain();
    struct Case {
        int level;
        bool dressUp, roomShop, designBag;
    };
    for (auto c : {Case{0, false, false, false}, Case{1, true, true, false},
                   Case{2, true, true, true}, Case{4, true, true, true}}) {
        prefs().setInt("saveMyLevel", c.level);
        // The reload lets the hub set its buttons from the level just saved. Level 4 checks that
        // nothing opened earlier goes away again.
        reloadMain();
        EXPECT_EQ(hub().btn_GoToDressUp->activeInTree(), c.dressUp) << c.level;
        EXPECT_EQ(hub().btn_RoomShop->activeInTree(), c.roomShop) << c.level;
        EXPECT_EQ(hub().btn_DesignBag->activeInTree(), c.designBag) << c.level;
    }
}

TEST_F(MainManagerTest, SkinChangeNeedsEveryStepOfTheShop) {
    playIntoMain();
    hub().CheckFurnitureCount();
    EXPECT_FALSE(MainManager::boolSkinChange);
    // Step 5 is left undone on purpose: it belongs to shop 12 and must not hold shop 11 back.
    for (int id = 1; id <= 4; ++id) prefs().setInt("saveManagement" + std::to_string(id), 1);
    hub().CheckFurnitureCount();
    EXPECT_TRUE(MainManager::boolSkinChange);
    prefs().setInt("saveMyShop", 99);  // a shop without steps
    reloadMain();
    hub().CheckFurnitureCount();
    EXPECT_TRUE(MainManager::boolSkinChange);
}

TEST_F(MainManagerTest, BrokenManagementTableLeavesTheGoalsAlone) {
    // The second price isn't a number. The table is written before the game starts, so the hub
    // meets it broken from its first load.
    writeContent("CSV/Management.csv", "shop,id,price\n11,1,100\n11,2,lots\n");
    playIntoMain();
    // The coin goal is met and cash is 0. If the failed table left a cash total of 0, then 0 would
    // reach 0 and the shop would be cleared without a single step paid for.
    earn(5000, 0);
    reloadMain();
    // Without the steps' prices the cash goal is unknown; the shop must not count as cleared.
    EXPECT_FALSE(prefs().hasKey("saveClearShop"));
    EXPECT_FALSE(prefs().hasKey("saveTutorialClear"));
}

}  // namespace
}  // namespace bellacove::game::testing
