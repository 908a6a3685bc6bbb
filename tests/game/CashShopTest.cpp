// The cash shop from the fourth shop on: which items it offers, its hub icon, prices against
// the cash in the wallet, one purchase and buy-all, and what closing it checks again.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "CashShopContent.h"
#include "game/Scenes/Main/CashShopPanel.h"
#include "game/Scenes/Main/MainScene.h"
#include "game/Scripts/Global/MyMoneyManager.h"
#include "game/Scripts/Main/Main/CashShopItem.h"
#include "game/Scripts/Main/Main/CashShopManager.h"
#include "game/Scripts/Main/Management/ManagementManager.h"
#include "game/Scripts/Main/Shopping/ShoppingManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game::testing {
namespace {

// The main scene with the cash shop, whether or not the game's own builder adds it yet.
void buildMainWithCashShop(engine::Scene& scene) {
    buildMainScene(scene);
    if (!scene.canvas().find("Icon_CashShop"))
        buildCashShopPanel(scene, *scene.world().find("Managers"));
}

const char* const kCashImages[] = {"201_D_Top11", "202_D_Acc01", "203_D_Hat11", "204_D_Shoes11",
                                   "205_D_Bottom11"};

// At level 3 the catalogue is, in table order: 0 201_D_Top11 1,200, 1 202_D_Acc01 80,
// 2 205_D_Bottom11 350; level 4 adds 203_D_Hat11 500 between the last two.
class CashShopTest : public GuestShopTest {
protected:
    void SetUp() override {
        GuestShopTest::SetUp();
        writeContent("CSV/Shop.csv", kCashShops);
        writeContent("CSV/Dress.csv", kCashDress);
        writeContent("CSV/DressTab.csv", kCashDressTab);
        writeContent("CSV/SystemMessage.csv", kCashSystemMessage);
        writeContent("CSV/Management.csv", kCashManagement);
    }

    /// Through the intro into the main scene, then into it again at this level (shop id
    /// 11 + level) with this cash and these cash items owned.
    void enterMain(int level, int cash, std::initializer_list<const char*> owned = {}) {
        launch();
        host().registerScene("Main", buildMainWithCashShop);
        game().run(1.5 + 11 + 1.5);
        ASSERT_EQ(host().sceneName(), "Main");
        game().run(1);
        prefs().setInt("saveGoals", 1);
        prefs().setInt("saveTutorial_DressUp", 1);
        prefs().setInt("saveTutorial_DesignBag", 1);
        atLevel(level, cash, owned);
    }
    void atLevel(int level, int cash, std::initializer_list<const char*> owned = {}) {
        prefs().setInt("saveMyLevel", level);
        prefs().setInt("saveMyShop", 11 + level);
        prefs().setInt("saveMyCash", cash);
        for (const char* image : kCashImages)
            prefs().setInt(std::string("saveMyDress") + image,
                           std::find_if(owned.begin(), owned.end(), [&](const char* o) {
                               return std::string(o) == image;
                           }) != owned.end());
        reloadMain();
        ASSERT_NE(CashShopManager::instance, nullptr);
    }

    CashShopManager& m() { return *CashShopManager::instance; }
    engine::Element* icon() { return host().find("Canvas/Icon_CashShop"); }
    engine::Element* cell(int i) { return m().btnList_DressItem.at(static_cast<size_t>(i)); }
    std::string cellPrice(int i) { return cell(i)->get<CashShopItem>()->textPrice->text().text; }
    void open() { tap(icon()); }
    void close() { tap(m().panel_CashShop->find("Card/Btn_Close")); }
    std::vector<int> shownCells() {
        std::vector<int> out;
        for (size_t i = 0; i < m().btnList_DressItem.size(); ++i)
            if (cell(static_cast<int>(i))->activeInTree()) out.push_back(static_cast<int>(i));
        return out;
    }
    int sounds(const std::string& path) {
        const auto& events = game().audio().events();
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const auto& e) { return e.path == path; }));
    }
};

TEST_F(CashShopTest, CatalogueAndIconFollowTheLevelAndWhatIsOwned) {
    enterMain(0, 0);
    struct Case {
        int level;
        std::initializer_list<const char*> owned;
        std::vector<std::string> catalogue;
        bool icon;
    };
    const std::vector<std::string> atThree = {"201_D_Top11", "202_D_Acc01", "205_D_Bottom11"};
    const std::vector<std::string> atFour = {"201_D_Top11", "202_D_Acc01", "203_D_Hat11",
                                             "205_D_Bottom11"};
    const Case cases[] = {
        {2, {}, {}, false},                                                     // not open yet
        {3, {}, atThree, true},                                                 // any shop's rows
        {3, {"201_D_Top11", "202_D_Acc01"}, atThree, true},                     // one left
        {3, {"201_D_Top11", "202_D_Acc01", "205_D_Bottom11"}, atThree, false},  // level-4 hat
        {4, {"201_D_Top11", "202_D_Acc01", "205_D_Bottom11"}, atFour, true},    // ...opens here
        {4, {"201_D_Top11", "202_D_Acc01", "203_D_Hat11", "205_D_Bottom11"}, atFour, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", owned " +
                     std::to_string(c.owned.size()));
        atLevel(c.level, 5000, c.owned);
        EXPECT_EQ(m().strList_DressImage, c.catalogue);
        EXPECT_EQ(icon()->activeInTree(), c.icon);
        EXPECT_FALSE(m().panel_CashShop->activeInTree());
        EXPECT_FALSE(m().panel_CashShopBuy->activeInTree());
    }

    // Below the opening level an opened list is simply empty.
    atLevel(2, 5000);
    m().Btn_OpenCashShop();
    EXPECT_TRUE(shownCells().empty());
    EXPECT_EQ(m().textTotalPrice->text().text, "<color=#ffffff>0</color>");
    EXPECT_FALSE(m().btn_Confirm_BuyAll->button().pressable);
}

TEST_F(CashShopTest, ListShowsTheUnownedItemsPricedAgainstTheCash) {
    enterMain(3, 1200);
    EXPECT_EQ(m().textTitle->text().text, "● Cash shop");
    EXPECT_EQ(m().textConfirm_Buy->text().text, "Buy");
    EXPECT_EQ(m().textConfirm_BuyAll->text().text, "Buy all");
    game().audio().clear();
    open();
    ASSERT_TRUE(m().panel_CashShop->activeInTree());
    EXPECT_EQ(sounds("Sound/Paper"), 1);
    EXPECT_EQ(MyMoneyManager::instance->element().drawingOrder(), MyMoneyManager::kOrderRaised);
    EXPECT_EQ(shownCells(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(cell(0)->name(), "0");
    EXPECT_EQ(cell(0)->find("Icon")->sprite().path, "Icon/Dress/I_201_D_Top11");
    EXPECT_EQ(cell(2)->find("Icon")->sprite().path, "Icon/Dress/I_205_D_Bottom11");

    struct Case {
        int cash;
        bool top, acc, bottom, all;
    };
    for (auto c : {Case{79, false, false, false, false}, Case{1199, false, true, true, false},
                   Case{1200, true, true, true, false}, Case{1630, true, true, true, true}}) {
        SCOPED_TRACE(c.cash);
        prefs().setInt("saveMyCash", c.cash);
        close();
        open();
        EXPECT_EQ(cellPrice(0),
                  c.top ? "<color=#FFFFFF>1,200</color>" : "<color=#910000>1,200</color>");
        EXPECT_EQ(cellPrice(1), c.acc ? "<color=#FFFFFF>80</color>" : "<color=#910000>80</color>");
        EXPECT_EQ(cell(0)->button().pressable, c.top);
        EXPECT_EQ(cell(1)->button().pressable, c.acc);
        EXPECT_EQ(cell(2)->button().pressable, c.bottom);
        EXPECT_EQ(m().textTotalPrice->text().text,
                  c.all ? "<color=#ffffff>1,630</color>" : "<color=#910000>1,630</color>");
        EXPECT_EQ(m().btn_Confirm_BuyAll->button().pressable, c.all);
        EXPECT_EQ(m().btn_Confirm_BuyAll->sprite().path,
                  c.all ? "UI/UI_Confirm_Active_Short" : "UI/UI_Confirm_Inactive_Short");
    }

    // An item out of reach opens no buy panel; buy-all out of reach buys nothing.
    prefs().setInt("saveMyCash", 1199);
    close();
    open();
    tap(cell(0));
    EXPECT_FALSE(m().panel_CashShopBuy->activeInTree());
    tap(m().btn_Confirm_BuyAll);
    EXPECT_EQ(prefs().getInt("saveMyCash"), 1199);
    EXPECT_EQ(prefs().getInt("saveMyDress202_D_Acc01"), 0);
}

TEST_F(CashShopTest, BuyingOneItemTakesItsCashFromTheWalletAndTheShopBalance) {
    enterMain(3, 2000);
    prefs().setInt("saveShopMoneyCash", 500);
    open();

    // A tab that the dress shop does not sell still names the category.
    tap(cell(1));
    ASSERT_TRUE(m().panel_CashShopBuy->activeInTree());
    EXPECT_EQ(m().textCategory->text().text, "● Accessories");
    tap(m().panel_CashShopBuy->find("Card/Btn_Close"));
    EXPECT_FALSE(m().panel_CashShopBuy->activeInTree());
    EXPECT_TRUE(m().panel_CashShop->activeInTree());

    tap(cell(0));
    ASSERT_TRUE(m().panel_CashShopBuy->activeInTree());
    EXPECT_EQ(m().image_BuyItem->sprite().path, "Icon/Dress/I_201_D_Top11");
    EXPECT_EQ(m().textPrice->text().text, "1,200");
    EXPECT_EQ(m().textCategory->text().text, "● Tops");
    EXPECT_TRUE(m().btn_Confirm_Buy->button().pressable);
    EXPECT_EQ(m().btn_Confirm_Buy->sprite().path, "UI/UI_Confirm_Active");
    game().audio().clear();

    tap(m().btn_Confirm_Buy);
    EXPECT_EQ(prefs().getInt("saveMyDress201_D_Top11"), 1);
    EXPECT_EQ(prefs().getInt("saveMyCash"), 800);
    EXPECT_EQ(MyMoneyManager::instance->textMyCash->text().text, "800");
    EXPECT_EQ(prefs().getInt("saveShopMoneyCash"), -700);
    EXPECT_EQ(sounds("Sound/Cookie"), 1);
    EXPECT_FALSE(m().panel_CashShopBuy->activeInTree());
    EXPECT_TRUE(m().panel_CashShop->activeInTree());
    EXPECT_EQ(shownCells(), (std::vector<int>{1, 2}));
    EXPECT_EQ(m().textTotalPrice->text().text, "<color=#ffffff>430</color>");

    // A second press for the same item charges nothing.
    m().Btn_Confirm_Buy();
    EXPECT_EQ(prefs().getInt("saveMyCash"), 800);
    EXPECT_EQ(prefs().getInt("saveShopMoneyCash"), -700);
    EXPECT_EQ(sounds("Sound/Cookie"), 1);

    // Nor does a confirm the wallet no longer covers (the cash spent elsewhere meanwhile).
    tap(cell(2));
    prefs().setInt("saveMyCash", 349);
    m().Btn_Confirm_Buy();
    EXPECT_EQ(prefs().getInt("saveMyDress205_D_Bottom11"), 0);
    EXPECT_EQ(prefs().getInt("saveMyCash"), 349);
    // Cash exactly equal to the price still buys it.
    prefs().setInt("saveMyCash", 350);
    m().Btn_Confirm_Buy();
    EXPECT_EQ(prefs().getInt("saveMyDress205_D_Bottom11"), 1);
    EXPECT_EQ(prefs().getInt("saveMyCash"), 0);
}

TEST_F(CashShopTest, BuyAllTakesTheTotalAndClosingWithNothingLeftHidesTheIcon) {
    enterMain(3, 1630, {});
    prefs().setInt("saveShopMoneyCash", 100);
    open();
    ASSERT_TRUE(m().btn_Confirm_BuyAll->button().pressable);  // cash equal to the total
    game().audio().clear();

    tap(m().btn_Confirm_BuyAll);
    for (const char* image : {"201_D_Top11", "202_D_Acc01", "205_D_Bottom11"})
        EXPECT_EQ(prefs().getInt(std::string("saveMyDress") + image), 1) << image;
    EXPECT_EQ(prefs().getInt("saveMyDress203_D_Hat11"), 0);  // not open at this level
    EXPECT_EQ(prefs().getInt("saveMyCash"), 0);
    EXPECT_EQ(prefs().getInt("saveShopMoneyCash"), -1530);
    EXPECT_EQ(sounds("Sound/Cookie"), 1);
    EXPECT_TRUE(m().panel_CashShop->activeInTree());
    EXPECT_TRUE(m().btn_Confirm_BuyAll->activeInTree());
    EXPECT_TRUE(shownCells().empty());
    EXPECT_EQ(m().textTotalPrice->text().text, "<color=#ffffff>0</color>");
    EXPECT_FALSE(m().btn_Confirm_BuyAll->button().pressable);
    EXPECT_EQ(m().btn_Confirm_BuyAll->sprite().path, "UI/UI_Confirm_Inactive_Short");

    // Pressing again buys nothing more.
    m().Btn_Confurm_BuyAll();
    EXPECT_EQ(prefs().getInt("saveMyCash"), 0);
    EXPECT_EQ(prefs().getInt("saveShopMoneyCash"), -1530);
    EXPECT_EQ(sounds("Sound/Cookie"), 1);

    // The icon stays until the list closes.
    EXPECT_TRUE(icon()->activeSelf());
    close();
    EXPECT_FALSE(m().panel_CashShop->activeInTree());
    EXPECT_EQ(MyMoneyManager::instance->element().drawingOrder(), MyMoneyManager::kOrderNormal);
    EXPECT_FALSE(icon()->activeInTree());
}

TEST_F(CashShopTest, OwnershipIsSharedWithTheDressShop) {
    // Bought in the dress shop: not offered for cash.
    enterMain(3, 5000);
    prefs().setInt("saveMyCoin", 1000);
    reloadMain();
    auto& dress = *ShoppingManager::instance;
    ASSERT_EQ(dress.strList_DressImage,
              (std::vector<std::string>{"203_D_Hat11", "204_D_Shoes11", "205_D_Bottom11"}));
    tap(host().find("Canvas/HubButtons/Btn_OpenShopping"));
    tap(dress.btnList_DressItem[2]);
    tap(dress.btn_Confirm_Buy);
    ASSERT_EQ(prefs().getInt("saveMyDress205_D_Bottom11"), 1);
    tap(dress.panel_Shopping->find("Card/Btn_Close"));
    open();
    EXPECT_EQ(shownCells(), (std::vector<int>{0, 1}));
    EXPECT_EQ(m().textTotalPrice->text().text, "<color=#ffffff>1,280</color>");

    // Bought for cash: gone from the dress shop's list.
    tap(cell(1));
    tap(m().btn_Confirm_Buy);
    tap(cell(0));
    tap(m().btn_Confirm_Buy);
    close();
    atLevel(4, 5000, {"201_D_Top11", "202_D_Acc01", "205_D_Bottom11"});
    open();
    tap(cell(2));  // the hat, open from this level
    tap(m().btn_Confirm_Buy);
    ASSERT_EQ(prefs().getInt("saveMyDress203_D_Hat11"), 1);
    close();
    EXPECT_FALSE(icon()->activeInTree());
    prefs().setInt("saveMyCoin", 1000);
    tap(host().find("Canvas/HubButtons/Btn_OpenShopping"));
    for (size_t i = 0; i < ShoppingManager::instance->btnList_DressItem.size(); ++i)
        EXPECT_FALSE(ShoppingManager::instance->btnList_DressItem[i]->activeInTree()) << i;
}

TEST_F(CashShopTest, ClosingReloadsTheCatalogueAndChecksTheManagementBadge) {
    // The fourth shop's step costs 1,000: affordable at the start.
    enterMain(3, 2000);
    auto* badge = ManagementManager::instance->icon_Alarm;
    ASSERT_TRUE(badge->activeInTree());
    open();
    tap(cell(0));
    tap(m().btn_Confirm_Buy);
    ASSERT_EQ(prefs().getInt("saveMyCash"), 800);
    EXPECT_TRUE(badge->activeInTree());  // not while the list is open
    close();
    EXPECT_FALSE(badge->activeInTree());

    // Closing reads the level again: a level reached meanwhile opens its items.
    tap(icon());
    tap(m().btn_Confirm_BuyAll);  // 430 of 800
    ASSERT_EQ(prefs().getInt("saveMyCash"), 370);
    prefs().setInt("saveMyLevel", 4);
    close();
    EXPECT_TRUE(icon()->activeInTree());
    open();
    EXPECT_EQ(shownCells(), (std::vector<int>{2}));
    EXPECT_EQ(cell(2)->find("Icon")->sprite().path, "Icon/Dress/I_203_D_Hat11");
    EXPECT_EQ(cellPrice(2), "<color=#910000>500</color>");
}

// However many cash items the table holds, every cell keeps its full size and can be scrolled
// onto the card, between the ribbon and the buy-all row.
struct GridCase {
    int items;
    size_t cells;  ///< never fewer than the list's minimum
};
class CashShopGridTest : public CashShopTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(CashShopGridTest, EveryCellOfTheLargestCatalogueIsReachableAtFullSize) {
    const int items = GetParam().items;
    writeContent("CSV/Dress.csv", manyCashItems(items));
    enterMain(3, 5000);
    ASSERT_EQ(m().btnList_DressItem.size(), GetParam().cells);
    open();
    ASSERT_EQ(shownCells().size(), static_cast<size_t>(items));
    game().frames(1);
    const auto& card = m().panel_CashShop->find("Card")->screenRect;
    const auto& buyAll = m().panel_CashShop->find("Card/BuyAll")->screenRect;
    const auto& title = m().panel_CashShop->find("Card/Header")->screenRect;
    std::vector<engine::Element*> cells;
    for (int i : shownCells()) {
        cells.push_back(cell(i));
        EXPECT_FLOAT_EQ(cell(i)->screenRect.w, 175 * host().canvasScale()) << i;
    }
    expectEachReachable(cells, {card.x, title.y + title.h, card.w, buyAll.y - title.y - title.h});
    // The last cell still takes its press.
    tap(cell(items - 1));
    EXPECT_TRUE(m().panel_CashShopBuy->activeInTree());
    EXPECT_EQ(m().strDressItemImage, "3" + std::to_string(100 + items - 1) + "_D_Top");
}

INSTANTIATE_TEST_SUITE_P(Catalogues, CashShopGridTest,
                         ::testing::Values(GridCase{3, 10}, GridCase{25, 25}, GridCase{48, 48}));

}  // namespace
}  // namespace bellacove::game::testing
