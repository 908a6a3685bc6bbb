// The furniture shop: the whole catalogue with locked, owned and priced pieces, one purchase,
// buy-all, and the management badge checked again when the shop closes.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "RoomShopContent.h"
#include "engine/RichText.h"
#include "game/Platform/Services.h"
#include "game/Scenes/Main/MainScene.h"
#include "game/Scenes/Main/RoomShopPanel.h"
#include "game/Scripts/Global/MyMoneyManager.h"
#include "game/Scripts/Main/Main/RoomShopItem.h"
#include "game/Scripts/Main/Main/RoomShopManager.h"
#include "game/Scripts/Main/Management/ManagementManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game::testing {
namespace {

bool hasRoomShop(engine::Element& e) {
    if (e.get<RoomShopManager>()) return true;
    for (const auto& c : e.children())
        if (hasRoomShop(*c)) return true;
    return false;
}

// The main scene with the furniture shop, whether or not the scene builds it already.
void buildMainWithRoomShop(engine::Scene& scene) {
    buildMainScene(scene);
    if (!hasRoomShop(scene.world()))
        buildRoomShopPanel(scene, *scene.world().find("Managers"),
                           *scene.canvas().find("HubButtons/Btn_RoomShop"));
}

const char* const kCatalogue[] = {"Wall02", "Chair01", "Sofa01", "Plush01", "Globe01"};

enum class Shows { Locked, Owned, Affordable, Dear };

class RoomShopTest : public GuestShopTest {
protected:
    using Keys = std::initializer_list<std::pair<const char*, int>>;

    void SetUp() override {
        GuestShopTest::SetUp();
        writeContent("CSV/Furniture.csv", kRoomFurniture);
        writeContent("CSV/FurnitureTab.csv", kRoomFurnitureTab);
        writeContent("CSV/SystemMessage.csv", kRoomSystemMessage);
    }

    /// Through the intro into the main scene, then into it again at this level, with this
    /// cash, these ownership keys and the goals panel out of the way.
    void enterMain(int level, int cash, Keys keys = {}) {
        launch();
        host().registerScene("Main", buildMainWithRoomShop);
        game().run(1.5 + 11 + 1.5);
        ASSERT_EQ(host().sceneName(), "Main");
        game().run(1);
        prefs().setInt("saveGoals", 1);
        setState(level, cash, keys);
        reloadMain();
        ASSERT_NE(RoomShopManager::instance, nullptr);
    }
    void setState(int level, int cash, Keys keys) {
        prefs().setInt("saveMyLevel", level);
        prefs().setInt("saveMyCash", cash);
        for (const char* image : kCatalogue)
            prefs().deleteKey(std::string("saveRoomFurniture") + image);
        for (auto [image, value] : keys)
            prefs().setInt(std::string("saveRoomFurniture") + image, value);
    }

    RoomShopManager& m() { return *RoomShopManager::instance; }
    engine::Element* cell(int i) { return m().btnList_RoomItem.at(static_cast<size_t>(i)); }
    RoomShopItem& item(int i) { return *cell(i)->get<RoomShopItem>(); }
    engine::Element* openButton() { return host().find("Canvas/HubButtons/Btn_RoomShop"); }
    void open() {
        tap(openButton());
        ASSERT_TRUE(m().panel_RoomShop->activeInTree());
    }
    void close() { tap(m().panel_RoomShop->find("Card/Btn_Close")); }
    void reopen() {
        close();
        open();
    }
    std::vector<int> shownCells() {
        std::vector<int> out;
        for (size_t i = 0; i < m().btnList_RoomItem.size(); ++i)
            if (cell(static_cast<int>(i))->activeInTree()) out.push_back(static_cast<int>(i));
        return out;
    }
    int sounds(const std::string& path) {
        const auto& events = game().audio().events();
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const auto& e) { return e.path == path; }));
    }

    void expectCell(int i, Shows want, const std::string& price) {
        SCOPED_TRACE("cell " + std::to_string(i));
        auto& it = item(i);
        const engine::Color grey{RoomShopItem::kLockedGrey, RoomShopItem::kLockedGrey,
                                 RoomShopItem::kLockedGrey, 1};
        bool forSale = want == Shows::Affordable || want == Shows::Dear;
        EXPECT_TRUE(cell(i)->activeInTree());
        EXPECT_EQ(it.iconLocker->activeSelf(), want == Shows::Locked);
        EXPECT_EQ(it.imageLocked->activeSelf(), want == Shows::Locked);
        if (want == Shows::Locked) {
            // The shop it opens at, counted from 1 (level 2 opens at the third shop).
            const char* opensAt[] = {"Shop 2", "Shop 1", "Shop 3", "Shop 2", "Shop 2"};
            EXPECT_EQ(it.textLocked->text().text, engine::unbreakable(opensAt[i]));
        }
        EXPECT_EQ(it.iconComplete->activeSelf(), want == Shows::Owned);
        EXPECT_EQ(it.imagePrice->activeSelf(), forSale);
        EXPECT_EQ(cell(i)->button().pressable, want == Shows::Affordable);
        EXPECT_TRUE(cell(i)->sprite().tint ==
                    (want == Shows::Locked ? grey : engine::Color::white()));
        if (forSale) {
            EXPECT_EQ(it.textPrice->text().text,
                      std::string(want == Shows::Dear ? "<color=#910000>" : "<color=#FFFFFF>") +
                          price + "</color>");
        }
    }
    void expectBuyAll(const std::string& total, bool red, bool on) {
        EXPECT_EQ(m().textTotalPrice->text().text,
                  std::string(red ? "<color=#910000>" : "<color=#ffffff>") + total + "</color>");
        EXPECT_EQ(m().btn_Confirm_BuyAll->button().pressable, on);
        EXPECT_EQ(m().btn_Confirm_BuyAll->sprite().path,
                  on ? "UI/UI_Confirm_Active_Short" : "UI/UI_Confirm_Inactive_Short");
    }
    /// Every shown cell lies on the card, above the buy-all row, none over another.
    /// Every shown cell can be scrolled onto the card above the buy-all row, apart from
    /// the others.
    void expectCellsOnTheCard() {
        game().frames(1);
        const auto& card = m().panel_RoomShop->find("Card")->screenRect;
        const auto& row = m().panel_RoomShop->find("Card/BuyAll")->screenRect;
        std::vector<engine::Element*> cells;
        for (int i : listOrder()) cells.push_back(cell(i));
        expectEachReachable(cells, {card.x, card.y, card.w, row.y - card.y});
    }
    /// The shown cells' catalogue positions in the order the list lays them out.
    std::vector<int> listOrder() {
        std::vector<int> order;
        for (const auto& c : cell(0)->parent()->children())
            if (c->activeSelf()) order.push_back(std::stoi(c->name()));
        return order;
    }
};

TEST_F(RoomShopTest, ListShowsEveryPricedPieceInTheOrderTheyOpen) {
    enterMain(1, 100);
    EXPECT_FALSE(m().panel_RoomShop->activeInTree());
    EXPECT_FALSE(m().panel_RoomShopBuy->activeInTree());
    EXPECT_EQ(m().textTitle->text().text, "● Furniture Shop");
    EXPECT_EQ(m().textDescription->text().text, "★ Decorate your room");
    EXPECT_EQ(m().textConfirm_Buy->text().text, "Buy");
    EXPECT_EQ(m().textConfirm_BuyAll->text().text, "Buy all");
    EXPECT_EQ(RoomShopManager::strList_ItemImage,
              (std::vector<std::string>{"Wall02", "Chair01", "Sofa01", "Plush01", "Globe01"}));
    EXPECT_EQ(RoomShopManager::intList_ItemLevel, (std::vector<int>{1, 0, 2, 1, 1}));
    EXPECT_EQ(RoomShopManager::intList_ItemPrice, (std::vector<int>{40, 50, 1200, 30, 60}));
    EXPECT_EQ(m().strList_RoomItemCategory,
              (std::vector<std::string>{"Wall", "Furniture", "Furniture", "Deco", "Odd"}));
    for (size_t i = 0; i < m().btnList_RoomItem.size(); ++i)
        EXPECT_FALSE(cell(static_cast<int>(i))->activeSelf()) << i;  // hidden until listed

    game().audio().clear();
    open();
    EXPECT_EQ(MyMoneyManager::instance->element().drawingOrder(), MyMoneyManager::kOrderRaised);
    EXPECT_EQ(sounds("Sound/Paper"), 1);
    // Every piece for sale is listed, whatever its state; spare cells stay hidden.
    EXPECT_EQ(shownCells(), (std::vector<int>{0, 1, 2, 3, 4}));
    // In the order the pieces open: what she can buy first, the locked pieces after it.
    EXPECT_EQ(listOrder(), (std::vector<int>{1, 0, 3, 4, 2}));
    EXPECT_GT(m().btnList_RoomItem.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cell(i)->name(), std::to_string(i));
        EXPECT_EQ(cell(i)->find("Icon")->sprite().path,
                  std::string("Icon/Room/I_") + kCatalogue[i]);
    }
    expectCellsOnTheCard();

    close();
    EXPECT_FALSE(m().panel_RoomShop->activeInTree());
    EXPECT_EQ(MyMoneyManager::instance->element().drawingOrder(), MyMoneyManager::kOrderNormal);
}

TEST_F(RoomShopTest, CellsFollowTheLevelTheKeysAndTheCash) {
    enterMain(1, 50);
    using S = Shows;
    struct Case {
        const char* what;
        int level;
        int cash;
        Keys keys;
        Shows cells[5];
        const char* total;
        bool red;
        bool on;
    };
    const char* prices[] = {"40", "50", "1,200", "30", "60"};
    const Case cases[] = {
        {"short of the total",
         1,
         50,
         {{"Plush01", 1}},
         {S::Affordable, S::Affordable, S::Locked, S::Owned, S::Dear},
         "150",
         true,
         false},
        {"cash equal to the total",
         1,
         150,
         {{"Plush01", 1}},
         {S::Affordable, S::Affordable, S::Locked, S::Owned, S::Affordable},
         "150",
         false,
         true},
        // A locked piece is never counted, however much cash there is.
        {"rich but low level",
         1,
         5000,
         {},
         {S::Affordable, S::Affordable, S::Locked, S::Affordable, S::Affordable},
         "180",
         false,
         true},
        {"everything open",
         2,
         5000,
         {},
         {S::Affordable, S::Affordable, S::Affordable, S::Affordable, S::Affordable},
         "1,380",
         false,
         true},
        {"nothing left to buy",
         0,
         5000,
         {{"Chair01", 1}},
         {S::Locked, S::Owned, S::Locked, S::Locked, S::Locked},
         "0",
         false,
         false},
        // Only 1 marks a piece owned; any other set value keeps it out of buy-all.
        {"odd key value",
         1,
         5000,
         {{"Wall02", 2}},
         {S::Affordable, S::Affordable, S::Locked, S::Affordable, S::Affordable},
         "140",
         false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setState(c.level, c.cash, c.keys);
        open();
        for (int i = 0; i < 5; ++i) expectCell(i, c.cells[i], prices[i]);
        expectBuyAll(c.total, c.red, c.on);
        // A cell that takes no press opens no buy panel.
        for (int i = 0; i < 5; ++i) {
            if (c.cells[i] == Shows::Affordable) continue;
            tap(cell(i));
            EXPECT_FALSE(m().panel_RoomShopBuy->activeInTree()) << i;
        }
        close();
    }
}

TEST_F(RoomShopTest, BuyingOnePieceTakesItsPriceFromTheWalletAndTheShopBalance) {
    enterMain(1, 100);
    prefs().setInt("saveShopMoneyCash", 70);
    open();
    tap(cell(0));
    ASSERT_TRUE(m().panel_RoomShopBuy->activeInTree());
    EXPECT_EQ(m().index, 0);
    EXPECT_EQ(m().strRoomItemImage, "Wall02");
    EXPECT_EQ(m().price, 40);
    EXPECT_EQ(m().image_BuyItem->sprite().path, "Icon/Room/I_Wall02");
    EXPECT_EQ(m().textPrice->text().text, "40");
    EXPECT_EQ(m().textCategory->text().text, "● Wallpaper");
    EXPECT_TRUE(m().btn_Confirm_Buy->button().pressable);
    EXPECT_EQ(m().btn_Confirm_Buy->sprite().path, "UI/UI_Confirm_Active");

    game().audio().clear();
    tap(m().btn_Confirm_Buy);
    EXPECT_EQ(prefs().getInt("saveRoomFurnitureWall02"), 1);
    EXPECT_EQ(prefs().getInt("saveMyCash"), 60);
    EXPECT_EQ(MyMoneyManager::instance->textMyCash->text().text, "60");
    EXPECT_EQ(prefs().getInt("saveShopMoneyCash"), 30);
    EXPECT_EQ(sounds("Sound/Cookie"), 1);
    // Back on the list, which priced itself again.
    EXPECT_FALSE(m().panel_RoomShopBuy->activeInTree());
    EXPECT_TRUE(m().panel_RoomShop->activeInTree());
    expectCell(0, Shows::Owned, "");
    expectCell(4, Shows::Affordable, "60");  // cash equal to the price
    expectBuyAll("140", true, false);

    // A second press that reaches the confirm button buys nothing more.
    m().Btn_Confirm_Buy();
    EXPECT_EQ(prefs().getInt("saveMyCash"), 60);
    EXPECT_EQ(prefs().getInt("saveShopMoneyCash"), 30);
    EXPECT_EQ(sounds("Sound/Cookie"), 1);

    // A piece whose category the tab table lacks keeps the last category line.
    tap(cell(4));
    ASSERT_TRUE(m().panel_RoomShopBuy->activeInTree());
    EXPECT_EQ(m().textCategory->text().text, "● Wallpaper");
    // Cash gone while the panel is open: the confirm must not take the wallet below zero.
    prefs().setInt("saveMyCash", 59);
    tap(m().btn_Confirm_Buy);
    EXPECT_EQ(prefs().getInt("saveRoomFurnitureGlobe01"), 0);
    EXPECT_EQ(prefs().getInt("saveMyCash"), 59);
    prefs().setInt("saveMyCash", 60);
    tap(m().btn_Confirm_Buy);
    EXPECT_EQ(prefs().getInt("saveRoomFurnitureGlobe01"), 1);
    EXPECT_EQ(prefs().getInt("saveMyCash"), 0);
    EXPECT_EQ(prefs().getInt("saveShopMoneyCash"), -30);  // spent more than this shop earned
    expectCell(1, Shows::Dear, "50");
    expectCell(3, Shows::Dear, "30");
    expectBuyAll("80", true, false);

    tap(m().panel_RoomShopBuy->find("Card/Btn_Close"));  // already closed by the purchase
    EXPECT_FALSE(m().panel_RoomShopBuy->activeInTree());
}

TEST_F(RoomShopTest, CategoryLineFollowsTheSavedLanguage) {
    enterMain(1, 100);
    prefs().setString("saveLanguage", "Ko");
    reloadMain();
    EXPECT_EQ(m().textTitle->text().text, "● Gagujeom");
    open();
    tap(cell(3));
    EXPECT_EQ(m().textCategory->text().text, "● Sopum");
    tap(m().panel_RoomShopBuy->find("Card/Btn_Close"));
    EXPECT_FALSE(m().panel_RoomShopBuy->activeInTree());
    EXPECT_TRUE(m().panel_RoomShop->activeInTree());
    EXPECT_EQ(prefs().getInt("saveRoomFurniturePlush01"), 0);
}

TEST_F(RoomShopTest, BuyAllBuysEveryOpenedPieceNotYetOwned) {
    enterMain(1, 150, {{"Plush01", 1}});
    prefs().setInt("saveShopMoneyCash", 500);
    open();
    expectBuyAll("150", false, true);
    game().audio().clear();
    tap(m().btn_Confirm_BuyAll);
    for (const char* image : {"Wall02", "Chair01", "Globe01", "Plush01"})
        EXPECT_EQ(prefs().getInt(std::string("saveRoomFurniture") + image), 1) << image;
    EXPECT_EQ(prefs().getInt("saveRoomFurnitureSofa01"), 0);  // still locked
    EXPECT_EQ(prefs().getInt("saveMyCash"), 0);
    EXPECT_EQ(MyMoneyManager::instance->textMyCash->text().text, "0");
    EXPECT_EQ(prefs().getInt("saveShopMoneyCash"), 350);
    EXPECT_EQ(sounds("Sound/Cookie"), 1);
    // The list stays open, every cell owned or locked, nothing left to buy.
    EXPECT_TRUE(m().panel_RoomShop->activeInTree());
    EXPECT_TRUE(m().btn_Confirm_BuyAll->activeInTree());
    for (int i : {0, 1, 3, 4}) expectCell(i, Shows::Owned, "");
    expectCell(2, Shows::Locked, "");
    expectBuyAll("0", false, false);

    // A second press finds nothing to buy and leaves the balances alone.
    m().Btn_Confurm_BuyAll();
    EXPECT_EQ(prefs().getInt("saveMyCash"), 0);
    EXPECT_EQ(prefs().getInt("saveShopMoneyCash"), 350);
    EXPECT_EQ(sounds("Sound/Cookie"), 1);

    // Nor does a press when the total is out of reach.
    setState(2, 1199, {});
    reopen();
    expectBuyAll("1,380", true, false);
    m().Btn_Confurm_BuyAll();
    EXPECT_EQ(prefs().getInt("saveMyCash"), 1199);
    EXPECT_EQ(prefs().getInt("saveRoomFurnitureSofa01"), 0);
}

TEST_F(RoomShopTest, ClosingChecksTheManagementBadgeAgain) {
    // The first shop's cheapest step costs 100.
    enterMain(1, 120);
    auto* badge = ManagementManager::instance->icon_Alarm;
    EXPECT_TRUE(badge->activeInTree());
    open();
    tap(cell(0));
    tap(m().btn_Confirm_Buy);
    ASSERT_EQ(prefs().getInt("saveMyCash"), 80);
    EXPECT_TRUE(badge->activeInTree());  // not while the shop is open
    close();
    EXPECT_FALSE(badge->activeInTree());

    // Cash earned meanwhile shows it at the next close.
    prefs().setInt("saveMyCash", 100);
    open();
    close();
    EXPECT_TRUE(badge->activeInTree());
}

TEST_F(RoomShopTest, ShippedCatalogueScrollsAtFullSize) {
    std::ifstream in(std::string(BELLACOVE_SOURCE_DIR) + "/content/CSV/Furniture.csv",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_FALSE(text.str().empty());
    writeContent("CSV/Furniture.csv", text.str());
    enterMain(1, 0);
    size_t pieces = RoomShopManager::strList_ItemImage.size();
    ASSERT_GT(pieces, 20u);
    EXPECT_EQ(m().btnList_RoomItem.size(), pieces);
    open();
    EXPECT_EQ(shownCells().size(), pieces);
    expectCellsOnTheCard();
    // No cell is shrunk to fit: each keeps the size a finger can read and press.
    EXPECT_FLOAT_EQ(cell(0)->screenRect.w, 175 * host().canvasScale());
    // With no gems the buy-all row says why it is off, under the list, not over its last row.
    ASSERT_TRUE(m().text_ShortOfMoney->activeInTree());
    const engine::RectF list = m().text_ShortOfMoney->parent()->parent()->find("List")->screenRect;
    EXPECT_GE(m().text_ShortOfMoney->screenRect.y, list.y + list.h);
}

TEST_F(RoomShopTest, OpenButtonKeepsTheVisibilityTheHubGivesIt) {
    enterMain(0, 100);
    EXPECT_FALSE(openButton()->activeInTree());
    EXPECT_EQ(openButton()->button().handlerName, "Btn_OpenRoomShop");
    setState(1, 100, {});
    reloadMain();
    EXPECT_TRUE(openButton()->activeInTree());
}

}  // namespace
}  // namespace bellacove::game::testing
