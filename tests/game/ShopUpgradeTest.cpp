// The shop series: the upgrade panel's entries at each place, the badge, the move to the
// next shop (also when the app is closed half-way through it) and the choice of look.

#include <gtest/gtest.h>

#include <functional>

#include "ShopContent.h"
#include "engine/RichText.h"
#include "game/Scripts/Global/LoadingManager.h"
#include "game/Scripts/Main/Main/CatMessageManager.h"
#include "game/Scripts/Main/Play/GuestManager.h"
#include "game/Scripts/Main/Shop/ShopManager.h"
#include "game/Scripts/Main/Shop/ShopUpgradeList.h"
#include "game/Scripts/Main/Shop/ShopUpgradeManager.h"

namespace bellacove::game::testing {
namespace {

class ShopUpgradeTest : public ShopSeriesTest {
protected:
    ShopUpgradeManager& upgrade() { return *ShopUpgradeManager::instance; }
    ShopUpgradeList& entry(int i) {
        return *upgrade().shopList[static_cast<size_t>(i)]->get<ShopUpgradeList>();
    }
    engine::Element* openButton() { return host().find("Canvas/HubButtons/Btn_ShopUpgrade"); }
    bool badge() { return upgrade().icon_CheckAlarm->activeInTree(); }
    void open() {
        tap(openButton());
        ASSERT_TRUE(upgrade().panel_ShopUpgrade->activeInTree());
    }
    void close() { tap(upgrade().panel_ShopUpgrade->find("Card/Btn_Close")); }
    std::string shownLook() {
        std::string shown;
        for (auto* look : ShopManager::instance->shopList)
            if (look->activeInTree()) shown += look->name();
        return shown;
    }

    /// Progress of shop 12 that the move must clear, and what it must keep.
    void fillProgress(int coins) {
        prefs().setInt("saveMyCoin", coins);
        prefs().setInt("saveMyCash", 777);
        prefs().setString("saveGuestResetTime", "12/22/2026 10:00:00");
        prefs().setInt("saveShopMoneyCoin", 999);
        prefs().setInt("saveShopMoneyCash", 55);
        prefs().setInt("saveClearShop", 1);
        prefs().setInt("saveGageCount", 4);
        prefs().setInt("saveGageMaxCount", 4);
        prefs().setInt("saveTutorialClear", 1);
        prefs().setInt("savePriceUpgradeD_Top", 2);
        prefs().setInt("savePriceUpgradeD_Hat", 1);
        prefs().setInt("savePriceUpgradeBody", 3);  // not a shopping tab: not the shop's
        prefs().setInt("saveManagement3", 1);
        prefs().setInt("saveFurnitureSofa01", 1);
        prefs().setInt("saveMyDress109_D_Top02", 1);
    }

    /// The store once shop 12 has moved on to shop 13; `started`: and the new main scene has
    /// started its countdown and measured its gauge since.
    void expectMovedToThirdShop(int coinsBefore, bool started = false) {
        SCOPED_TRACE(coinsBefore);
        EXPECT_EQ(prefs().getInt("saveMyLevel"), 2);
        EXPECT_EQ(prefs().getInt("saveMyShop"), 13);
        EXPECT_EQ(prefs().getString("saveChangeSkin"), "13");
        EXPECT_EQ(prefs().getInt("saveGuestMaxTime"), 90);
        EXPECT_EQ(prefs().getInt("savePlayerRate"), 6);
        EXPECT_EQ(prefs().getInt("saveAdsRate"), 7);
        EXPECT_EQ(prefs().getInt("saveGuestCash"), 12);
        EXPECT_EQ(prefs().getInt("saveMyCoin"), 170);
        EXPECT_EQ(prefs().getInt("saveShopMoneyCoin"), 170);
        EXPECT_EQ(prefs().getInt("saveMyCash"), 777);
        EXPECT_EQ(prefs().getInt("saveShopMoneyCash"), 777);
        for (const char* gone :
             {"saveClearShop", "saveUpgradeBtnAlarm", "saveReadyForUpgrade", "saveTutorialClear",
              "savePriceUpgradeD_Top", "savePriceUpgradeD_Hat", "saveMoveToLevel"})
            EXPECT_FALSE(prefs().hasKey(gone)) << gone;
        if (started) {
            EXPECT_EQ(prefs().getInt("saveGageCount"), 0);
            EXPECT_NE(prefs().getString("saveGuestResetTime"), "12/22/2026 10:00:00");
        } else {
            EXPECT_FALSE(prefs().hasKey("saveGageCount"));
            EXPECT_FALSE(prefs().hasKey("saveGuestResetTime"));
        }
        // What the player owns survives the move.
        for (const char* kept : {"savePriceUpgradeBody", "saveManagement3", "saveFurnitureSofa01",
                                 "saveMyDress109_D_Top02"})
            EXPECT_TRUE(prefs().hasKey(kept)) << kept;
    }
};

TEST_F(ShopUpgradeTest, FirstShopListsTheSeriesWithLaterShopsLocked) {
    enterMain();
    EXPECT_TRUE(openButton()->activeInTree());
    EXPECT_FALSE(badge());
    EXPECT_EQ(shownLook(), "11");
    open();
    EXPECT_EQ(upgrade().text_Title->text().text, "● Shop Upgrade");
    EXPECT_EQ(upgrade().text_Description->text().text, "★ Buy stock and improve the shop");
    EXPECT_EQ(upgrade().text_Description_StartInterior->text().text, "Open the next shop?");
    const char* names[] = {"First", "Second", "Third"};
    const engine::Color grey{120 / 255.f, 120 / 255.f, 120 / 255.f, 1};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ShopUpgradeList& e = entry(i);
        EXPECT_EQ(e.element().name(), std::to_string(11 + i));
        EXPECT_EQ(e.icon_Shop->sprite().path, "UI/Icon_Shop" + std::to_string(11 + i));
        EXPECT_EQ(e.text_ShopName->text().text, engine::unbreakable(names[i]));
        EXPECT_FALSE(e.btn_ChangeSkin->activeInTree());
        // Nothing is done yet: no shop has a tick, not even an empty box.
        EXPECT_FALSE(e.icon_Check->activeInTree());
        EXPECT_TRUE(e.text_Status->activeInTree());
        EXPECT_EQ(e.icon_Locker->activeInTree(), i > 0);
        EXPECT_EQ(e.btn_Upgrade->activeInTree(), i == 0);
        EXPECT_EQ(e.icon_Shop->sprite().tint == grey, i > 0);
    }
    // Not ready: the upgrade button is there but grey, still and not pressable, and the line
    // under it says what is left; the locked shops say when they open.
    EXPECT_EQ(entry(0).btn_Upgrade->sprite().path, "UI/UI_Button_Upgrade_Inactive");
    EXPECT_FALSE(entry(0).btn_Upgrade->button().pressable);
    EXPECT_FALSE(entry(0).btn_Upgrade->animation().playing);
    const int done = prefs().getInt("saveGageCount");
    const int total = prefs().getInt("saveGageMaxCount");
    ASSERT_LT(done + 1, total);
    auto left = [total](int bought) {
        return engine::unbreakable("Buy everything: " + std::to_string(bought) + "/" +
                                   std::to_string(total));
    };
    EXPECT_EQ(entry(0).text_Status->text().text, left(done));
    for (int i : {1, 2})
        EXPECT_EQ(entry(i).text_Status->text().text, "Opens after the shop before") << i;

    // One piece bought moves the count on the next opening.
    close();
    prefs().setInt("saveGageCount", done + 1);
    open();
    EXPECT_EQ(entry(0).text_Status->text().text, left(done + 1));
}

TEST_F(ShopUpgradeTest, ReadyMiddleShopMovesOnToTheNextAfterConfirming) {
    enterMain();
    fillProgress(3);  // fewer coins than the new shop starts with: replaced, not topped up
    atLevel(1, true);
    EXPECT_TRUE(badge());
    open();
    // The passed shop alone is ticked; each cell's foot says where its shop stands.
    const char* states[] = {"Complete", "Ready to open!", "Opens after the shop before"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entry(i).icon_Check->activeInTree(), i == 0) << i;
        EXPECT_EQ(entry(i).text_Status->text().text, states[i]) << i;
    }
    EXPECT_EQ(entry(0).icon_Check->sprite().path, "UI/Icon_Check_Active");
    EXPECT_FALSE(entry(0).btn_Upgrade->activeInTree());
    EXPECT_TRUE(entry(0).btn_ChangeSkin->activeInTree());
    EXPECT_TRUE(entry(1).btn_ChangeSkin->activeInTree());
    EXPECT_FALSE(entry(2).btn_ChangeSkin->activeInTree());
    engine::Element* button = entry(1).btn_Upgrade;
    EXPECT_EQ(button->sprite().path, "UI/UI_Button_Upgrade_Active");
    EXPECT_TRUE(button->button().pressable);
    EXPECT_TRUE(button->animation().playing);

    // Cancelling keeps the shop ready, and the badge with it.
    tap(button);
    EXPECT_TRUE(upgrade().panel_StartInterior->activeInTree());
    EXPECT_EQ(prefs().getInt("saveUpgradeBtnAlarm"), 1);
    tap(upgrade().panel_StartInterior->find("Card/Btn_CloseStartInterior"));
    EXPECT_FALSE(upgrade().panel_StartInterior->activeInTree());
    close();
    EXPECT_TRUE(badge());
    EXPECT_EQ(prefs().getInt("saveMyLevel"), 1);

    open();
    tap(entry(1).btn_Upgrade);
    tap(upgrade().panel_StartInterior->find("Card/Btn_Confirm_StartInterior"));
    EXPECT_FALSE(GuestManager::timerActive);
    expectMovedToThirdShop(3);
    EXPECT_TRUE(visible("Canvas/Panel_Interior"));
    // A second confirm (a double tap reaching the handler) does not move again.
    upgrade().Btn_Confirm_StartInterior();
    EXPECT_EQ(prefs().getInt("saveMyLevel"), 2);

    game().run(11 + 1.5 + 0.5);
    ASSERT_EQ(host().sceneName(), "Main");
    EXPECT_FALSE(visible("Canvas/Panel_Interior"));
    EXPECT_EQ(shownLook(), "13");
    EXPECT_FALSE(badge());
}

TEST_F(ShopUpgradeTest, LastShopSaysSoAndItsBadgeGoesForGood) {
    enterMain();
    atLevel(2, true);
    EXPECT_TRUE(badge());
    open();
    tap(entry(2).btn_Upgrade);
    EXPECT_FALSE(upgrade().panel_StartInterior->activeInTree());
    EXPECT_TRUE(CatMessageManager::instance->panel_SystemMessage->activeInTree());
    EXPECT_EQ(CatMessageManager::instance->text_SystemMessage->text().text,
              "This is the last shop.");
    EXPECT_EQ(prefs().getInt("saveMyLevel"), 2);
    EXPECT_EQ(prefs().getInt("saveMyShop"), 13);
    EXPECT_EQ(prefs().getInt("saveReadyForUpgrade"), 1);

    tap(CatMessageManager::instance->panel_SystemMessage->find("Card/Btn_Close"));
    close();
    EXPECT_FALSE(badge());
    reloadMain();
    EXPECT_FALSE(badge());
}

TEST_F(ShopUpgradeTest, LookChangesOnlyWithEveryStepDoneAndOnlyToAnotherLook) {
    enterMain();
    atLevel(2, false);
    EXPECT_EQ(shownLook(), "13");
    // One of the six steps undone: every skin button is there but off.
    for (int id = 4; id <= 8; ++id) prefs().setInt("saveManagement" + std::to_string(id), 1);
    open();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(entry(i).btn_ChangeSkin->activeInTree());
        EXPECT_FALSE(entry(i).btn_ChangeSkin->button().pressable);
        EXPECT_EQ(entry(i).btn_ChangeSkin->sprite().path, "UI/Btn_Refresh_Inactive");
    }
    close();

    prefs().setInt("saveManagement9", 1);
    open();
    EXPECT_EQ(entry(0).btn_ChangeSkin->sprite().path, "UI/Btn_Refresh_Active");
    tap(entry(0).btn_ChangeSkin);
    EXPECT_EQ(prefs().getString("saveChangeSkin"), "11");
    EXPECT_EQ(shownLook(), "11");
    EXPECT_FALSE(upgrade().panel_ShopUpgrade->activeInTree());
    EXPECT_TRUE(LoadingManager::instance->panel_Loading_In->activeInTree());
    EXPECT_EQ(prefs().getInt("saveMyLevel"), 2);  // only the look changed

    // The look already shown: the press changes nothing, the panel stays open.
    game().run(2);
    open();
    tap(entry(0).btn_ChangeSkin);
    EXPECT_TRUE(upgrade().panel_ShopUpgrade->activeInTree());
    EXPECT_EQ(shownLook(), "11");
    // The choice outlives the scene.
    reloadMain();
    EXPECT_EQ(shownLook(), "11");
}

// The move writes many keys one by one; the app may be closed after any of them. Each cut
// point below is the store as the move leaves it there; the next launch must finish the
// move, never leave the player at a half-cleared shop or at a level without its shop.
TEST_F(ShopUpgradeTest, MoveCutShortIsFinishedAtTheNextLaunch) {
    using Step = std::function<void(platform::PreferencesStore&)>;
    const std::vector<std::pair<const char*, Step>> cuts = {
        {"marker only", [](auto&) {}},
        {"some progress cleared",
         [](auto& s) {
             s.deleteKey("saveGuestResetTime");
             s.deleteKey("saveShopMoneyCoin");
             s.deleteKey("saveShopMoneyCash");
             s.deleteKey("saveClearShop");
             s.deleteKey("saveUpgradeBtnAlarm");
             s.deleteKey("saveReadyForUpgrade");
         }},
        {"progress cleared, level not yet",
         [](auto& s) {
             for (const char* k : {"saveGuestResetTime", "saveShopMoneyCoin", "saveShopMoneyCash",
                                   "saveClearShop", "saveUpgradeBtnAlarm", "saveReadyForUpgrade",
                                   "saveGageCount", "saveGageMaxCount", "saveGoals",
                                   "saveTutorialClear", "saveChangeSkin", "savePriceUpgradeD_Top"})
                 s.deleteKey(k);
         }},
        {"level written, shop not yet",
         [](auto& s) {
             for (const char* k : {"saveGuestResetTime", "saveShopMoneyCoin", "saveClearShop",
                                   "saveReadyForUpgrade", "saveChangeSkin", "savePriceUpgradeD_Top",
                                   "savePriceUpgradeD_Hat"})
                 s.deleteKey(k);
             s.setInt("saveMyLevel", 2);
         }},
        {"all but the coins",
         [](auto& s) {
             for (const char* k :
                  {"saveGuestResetTime", "saveShopMoneyCoin", "saveClearShop",
                   "saveUpgradeBtnAlarm", "saveReadyForUpgrade", "saveGageCount",
                   "saveTutorialClear", "savePriceUpgradeD_Top", "savePriceUpgradeD_Hat"})
                 s.deleteKey(k);
             s.setInt("saveMyLevel", 2);
             s.setInt("saveMyShop", 13);
             s.setString("saveChangeSkin", "13");
             s.setInt("saveGuestMaxTime", 90);
             s.setInt("savePlayerRate", 6);
             s.setInt("saveAdsRate", 7);
             s.setInt("saveGuestCash", 12);
         }},
    };
    enterMain();
    for (const auto& [what, cut] : cuts) {
        SCOPED_TRACE(what);
        fillProgress(5000);
        atLevel(1, true);
        prefs().setInt("saveUpgradeBtnAlarm", 1);
        prefs().setInt("saveMoveToLevel", 2);  // the move's first write
        cut(prefs());
        relaunchIntoMain();
        expectMovedToThirdShop(5000, true);
        EXPECT_EQ(shownLook(), "13");
        EXPECT_FALSE(badge());
        // Measured afresh for the new shop: none of its six steps is done.
        EXPECT_EQ(prefs().getInt("saveGageMaxCount"), 6);
        for (int id = 4; id <= 9; ++id) prefs().deleteKey("saveManagement" + std::to_string(id));
    }
}

TEST_F(ShopUpgradeTest, StoreWithoutAMoveUnderWayIsLeftAlone) {
    enterMain();
    fillProgress(5000);
    atLevel(1, true);
    relaunchIntoMain();
    EXPECT_EQ(prefs().getInt("saveMyLevel"), 1);
    EXPECT_EQ(prefs().getInt("saveShopMoneyCoin"), 999);
    EXPECT_EQ(prefs().getInt("saveMyCoin"), 5000);
    EXPECT_TRUE(badge());
}

}  // namespace
}  // namespace bellacove::game::testing
