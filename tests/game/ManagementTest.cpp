// The shop's improvements bought with cash: the list of the steps not yet done, their prices
// against the wallet, a purchase, and the badge on the hub button.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "ManagementContent.h"
#include "engine/Component.h"
#include "game/Platform/Services.h"
#include "game/Scenes/Main/MainScene.h"
#include "game/Scenes/Main/ManagementPanel.h"
#include "game/Scripts/Global/MyMoneyManager.h"
#include "game/Scripts/Main/Management/ManagementList.h"
#include "game/Scripts/Main/Management/ManagementManager.h"
#include "game/Scripts/Main/Shop/ShopManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game::testing {
namespace {

// An interior piece stand-in: notes, each time its look is shown, whether its step was bought.
class FurnitureProbe : public engine::Component {
public:
    static std::vector<int> seen;
    std::string_view typeName() const override { return "FurnitureProbe"; }
    void onEnable() override { seen.push_back(store().getInt("saveFurniture" + element().name())); }
};
std::vector<int> FurnitureProbe::seen;

ShopManager* findShopManager(engine::Element& e) {
    if (auto* s = e.get<ShopManager>()) return s;
    for (const auto& c : e.children())
        if (auto* s = findShopManager(*c)) return s;
    return nullptr;
}

// The main scene, with a probe on the first step's piece in the first shop's look.
void buildMainWithManagement(engine::Scene& scene) {
    buildMainScene(scene);
    ShopManager* shops = findShopManager(scene.world());
    if (shops && !shops->shopList.empty())
        shops->shopList[0]->child("Mirror01").add<FurnitureProbe>();
}

// The first shop's steps, in table order: view 0 Mirror01 100, view 1 Rack01 250,
// view 2 Chandelier01 1200.
class ManagementTest : public GuestShopTest {
protected:
    void SetUp() override {
        GuestShopTest::SetUp();
        writeContent("CSV/Management.csv", kManagementTable);
        writeContent("CSV/SystemMessage.csv", kManagementSystemMessage);
        FurnitureProbe::seen.clear();
    }

    /// Through the intro into the main scene, then into it again with this cash, these steps
    /// done and the goals panel out of the way.
    void enterMain(int cash, std::initializer_list<int> done, int shop = 11) {
        launch();
        host().registerScene("Main", buildMainWithManagement);
        game().run(1.5 + 11 + 1.5);
        ASSERT_EQ(host().sceneName(), "Main");
        game().run(1);
        prefs().setInt("saveGoals", 1);
        prefs().setInt("saveMyShop", shop);
        setState(cash, done);
        reloadMain();
        ASSERT_NE(ManagementManager::instance, nullptr);
    }
    void setState(int cash, std::initializer_list<int> done) {
        prefs().setInt("saveMyCash", cash);
        for (int id = 1; id <= 12; ++id)
            prefs().setInt("saveManagement" + std::to_string(id),
                           std::find(done.begin(), done.end(), id) != done.end());
    }

    ManagementManager& m() { return *ManagementManager::instance; }
    engine::Element* view(int i) { return m().imageList_Management.at(static_cast<size_t>(i)); }
    ManagementList& entry(int i) { return *view(i)->get<ManagementList>(); }
    std::string price(int i) { return entry(i).textPrice->text().text; }
    engine::Element* openButton() { return host().find("Canvas/HubButtons/Btn_Management"); }
    void open() { tap(openButton()); }
    void close() { tap(m().panel_Management->find("Card/Btn_Close")); }
    std::vector<int> shownViews() {
        std::vector<int> out;
        for (size_t i = 0; i < m().imageList_Management.size(); ++i)
            if (view(static_cast<int>(i))->activeInTree()) out.push_back(static_cast<int>(i));
        return out;
    }
    int sounds(const std::string& path) {
        const auto& events = game().audio().events();
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const auto& e) { return e.path == path; }));
    }
    /// Every shown row, at its full height, can be scrolled onto the card under the
    /// description, one under the other.
    void expectRowsOnTheCard() {
        game().frames(1);
        const auto& card = m().panel_Management->find("Card")->screenRect;
        const auto& list = m().ScrollContent->parent()->screenRect;
        std::vector<engine::Element*> rows;
        for (int i : shownViews()) {
            rows.push_back(view(i));
            EXPECT_FLOAT_EQ(view(i)->screenRect.h, 250 * host().canvasScale()) << i;
        }
        EXPECT_GE(list.y, card.y);
        EXPECT_LE(list.y + list.h, card.y + card.h);
        expectEachReachable(rows, list);
    }
};

TEST_F(ManagementTest, ListShowsTheUndoneStepsOfTheShopInTableOrder) {
    enterMain(5000, {2});
    EXPECT_TRUE(openButton()->activeInTree());
    EXPECT_FALSE(m().panel_Management->activeInTree());
    EXPECT_EQ(m().textTitle->text().text, "● Shop care");
    EXPECT_EQ(m().textDescription->text().text, "★ Buy stock and improve the shop");
    for (size_t i = 0; i < m().imageList_Management.size(); ++i) {
        EXPECT_EQ(view(static_cast<int>(i))->tag(), std::to_string(i));
        EXPECT_FALSE(view(static_cast<int>(i))->activeSelf()) << i;  // hidden until listed
    }

    m().ScrollContent->transform().position = {0, -400};  // scrolled down last time
    game().audio().clear();
    open();
    ASSERT_TRUE(m().panel_Management->activeInTree());
    EXPECT_EQ(m().ScrollContent->transform().position.x, 0);
    EXPECT_EQ(m().ScrollContent->transform().position.y, 0);
    EXPECT_EQ(MyMoneyManager::instance->element().drawingOrder(), MyMoneyManager::kOrderRaised);
    EXPECT_EQ(sounds("Sound/Paper"), 1);

    // The done step and the second shop's step are left out; the views keep table positions.
    EXPECT_EQ(shownViews(), (std::vector<int>{0, 2}));
    EXPECT_EQ(entry(0).icon_Furniture->sprite().path, "Icon/Furniture/I_Mirror01");
    EXPECT_EQ(entry(0).textDescription->text().text, "A new mirror");
    EXPECT_EQ(entry(2).icon_Furniture->sprite().path, "Icon/Furniture/I_Chandelier01");
    EXPECT_EQ(entry(2).textDescription->text().text, "A chandelier");
    EXPECT_EQ(entry(2).index, 2);
    EXPECT_EQ(entry(2).price, 1200);
    EXPECT_EQ(entry(2).strImage, "Chandelier01");
    EXPECT_EQ(price(2), "<color=#FFFFFF>1,200</color>");
    expectRowsOnTheCard();

    // The descriptions follow the saved language.
    prefs().setString("saveLanguage", "Ko");
    reloadMain();
    open();
    EXPECT_EQ(entry(0).textDescription->text().text, "Geoul");
    EXPECT_EQ(m().textTitle->text().text, "● Gwalli");
}

TEST_F(ManagementTest, PricesAndButtonsFollowTheCash) {
    enterMain(0, {});
    struct Case {
        int cash;
        bool affordable[3];
    };
    const int prices[] = {100, 250, 1200};
    const char* shown[] = {"100", "250", "1,200"};
    for (const auto& c : {Case{99, {false, false, false}}, Case{100, {true, false, false}},
                          Case{1199, {true, true, false}}, Case{1200, {true, true, true}}}) {
        prefs().setInt("saveMyCash", c.cash);
        open();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(std::to_string(c.cash) + " view " + std::to_string(i));
            bool ok = c.affordable[i];
            EXPECT_EQ(entry(i).price, prices[i]);
            EXPECT_EQ(price(i), std::string(ok ? "<color=#FFFFFF>" : "<color=#910000>") + shown[i] +
                                    "</color>");
            EXPECT_EQ(entry(i).btn_Confirm->button().pressable, ok);
            EXPECT_EQ(entry(i).btn_Confirm->sprite().path,
                      ok ? "UI/UI_Confirm_Active_Short" : "UI/UI_Confirm_Inactive_Short");
        }
        close();
    }

    // A step the wallet does not cover takes no press.
    prefs().setInt("saveMyCash", 99);
    open();
    tap(entry(0).btn_Confirm);
    EXPECT_EQ(prefs().getInt("saveManagement1"), 0);
    EXPECT_EQ(prefs().getInt("saveMyCash"), 99);
    EXPECT_EQ(shownViews(), (std::vector<int>{0, 1, 2}));
}

TEST_F(ManagementTest, BuyingAStepMarksItTakesTheCashAndRepricesTheRest) {
    enterMain(300, {});
    prefs().setInt("saveShopMoneyCash", 40);
    open();
    ASSERT_TRUE(entry(1).btn_Confirm->button().pressable);  // 250 of 300
    size_t probes = FurnitureProbe::seen.size();
    game().audio().clear();

    tap(entry(0).btn_Confirm);
    EXPECT_EQ(prefs().getInt("saveFurnitureMirror01"), 1);
    EXPECT_EQ(prefs().getInt("savePriceUpgradeD_Top"), 1);
    EXPECT_EQ(prefs().getInt("saveManagement1"), 1);
    EXPECT_EQ(prefs().getInt("saveMyCash"), 200);
    EXPECT_EQ(MyMoneyManager::instance->textMyCash->text().text, "200");
    EXPECT_EQ(prefs().getInt("saveShopMoneyCash"), 40);
    EXPECT_FALSE(prefs().hasKey("savePriceUpgradeD_Bottom"));
    EXPECT_EQ(prefs().getInt("saveManagement2"), 0);
    EXPECT_EQ(sounds("Sound/Cookie"), 1);

    // The list stays open without the bought step; the rack is now out of reach.
    EXPECT_TRUE(m().panel_Management->activeInTree());
    EXPECT_EQ(shownViews(), (std::vector<int>{1, 2}));
    EXPECT_EQ(price(1), "<color=#910000>250</color>");
    EXPECT_FALSE(entry(1).btn_Confirm->button().pressable);
    EXPECT_EQ(entry(1).btn_Confirm->sprite().path, "UI/UI_Confirm_Inactive_Short");
    expectRowsOnTheCard();

    // A second press on the bought step, or one on a step now too dear, buys nothing.
    entry(0).Btn_Confirm();
    entry(1).Btn_Confirm();
    EXPECT_EQ(prefs().getInt("saveMyCash"), 200);
    EXPECT_EQ(prefs().getInt("saveManagement2"), 0);
    EXPECT_FALSE(prefs().hasKey("savePriceUpgradeD_Bottom"));
    EXPECT_EQ(sounds("Sound/Cookie"), 1);

    // Closing shows the shop's look again, now with the bought piece.
    EXPECT_EQ(FurnitureProbe::seen.size(), probes);
    close();
    EXPECT_FALSE(m().panel_Management->activeInTree());
    EXPECT_EQ(MyMoneyManager::instance->element().drawingOrder(), MyMoneyManager::kOrderNormal);
    ASSERT_GT(FurnitureProbe::seen.size(), probes);
    EXPECT_EQ(FurnitureProbe::seen.back(), 1);
}

TEST_F(ManagementTest, BadgeShowsWhenAnUndoneStepIsAffordableAtTheStart) {
    enterMain(0, {});
    struct Case {
        int cash;
        std::initializer_list<int> done;
        bool badge;
    };
    for (const auto& c : {Case{99, {}, false}, Case{100, {}, true}, Case{100, {1}, false},
                          Case{250, {1}, true}, Case{5000, {1, 2, 3}, false}}) {
        setState(c.cash, c.done);
        reloadMain();
        EXPECT_EQ(m().icon_Alarm->activeInTree(), c.badge) << c.cash << " " << c.done.size();
    }
}

TEST_F(ManagementTest, BadgeIsCheckedAgainOnlyWhenThePanelCloses) {
    enterMain(99, {});
    auto* badge = m().icon_Alarm;
    ASSERT_EQ(badge->parent(), openButton());
    EXPECT_FALSE(badge->activeInTree());

    // Cash earned meanwhile does not show it by itself.
    prefs().setInt("saveMyCash", 100);
    game().run(1);
    EXPECT_FALSE(badge->activeInTree());
    open();
    close();
    EXPECT_TRUE(badge->activeInTree());

    // Nor does a purchase hide it while the list is open.
    open();
    tap(entry(0).btn_Confirm);
    ASSERT_EQ(prefs().getInt("saveMyCash"), 0);
    EXPECT_TRUE(badge->activeInTree());
    close();
    EXPECT_FALSE(badge->activeInTree());
}

TEST_F(ManagementTest, AllStepsDoneLeaveAnEmptyListAndNoBadge) {
    enterMain(5000, {1, 2, 3});
    EXPECT_FALSE(m().icon_Alarm->activeInTree());
    open();
    EXPECT_TRUE(m().panel_Management->activeInTree());
    EXPECT_TRUE(shownViews().empty());
    // The list says so, and the card keeps to the message instead of a blank list.
    EXPECT_TRUE(m().textEmpty->activeInTree());
    EXPECT_EQ(m().textEmpty->text().text, "All done!");
    game().frames(1);
    const auto& card = m().panel_Management->find("Card")->screenRect;
    const auto& message = m().textEmpty->screenRect;
    EXPECT_LE(card.h, 700 * host().canvasScale());
    EXPECT_GE(message.y, card.y);
    EXPECT_LE(message.y + message.h, card.y + card.h);
    close();
    EXPECT_FALSE(m().icon_Alarm->activeInTree());
}

TEST_F(ManagementTest, EnoughRowsForTheShopWithTheMostSteps) {
    // Eight steps in the third shop: a row for each, every one reachable on the card.
    enterMain(100, {}, 13);
    EXPECT_EQ(m().imageList_Management.size(), 8u);
    open();
    EXPECT_EQ(shownViews(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(entry(7).textDescription->text().text, "Step twelve");
    expectRowsOnTheCard();
}

TEST_F(ManagementTest, SmallTablesStillGetTheMinimumRows) {
    writeContent("CSV/Management.csv", kGuestManagement);  // at most two steps a shop
    enterMain(100, {});
    EXPECT_EQ(m().imageList_Management.size(), 6u);
    open();
    EXPECT_EQ(shownViews(), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace bellacove::game::testing
