/*
 * Builds the developer tools of the hub: a button on the left wall, the modal panel it opens, and
 * a scrolling grid of actions. A table pairs each action's name and label with an AdminManager
 * method, and one loop turns the rows into buttons bound to the single manager created here. The
 * manager also gets a pointer to the panel, which its open and close handlers have to work with.
 */
#include "game/Scenes/Main/AdminPanel.h"

#include <string>

#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Global/AdminManager.h"

namespace bellacove::game {
namespace {

using hub::kInk;

struct Operation {
    const char* handler;
    // A pointer to member, so the table needs no manager when it is built; the object is supplied
    // at binding. An action has to take no arguments and return nothing to fit here.
    void (AdminManager::*run)();
    const char* label;  ///< a tool for the game's makers: English only
};

// In the order a tester reaches for them: money, ownership, guests and shop, then the exits.
const Operation kOperations[] = {
    {"Coin_Add", &AdminManager::Coin_Add, "Coins +1,000"},
    {"Cash_Add", &AdminManager::Cash_Add, "Gems +100"},
    {"Coin_Full", &AdminManager::Coin_Full, "Coins 1,000,000"},
    {"Cash_Full", &AdminManager::Cash_Full, "Gems 1,000,000"},
    {"Coin_Reset", &AdminManager::Coin_Reset, "Coins to 0"},
    {"Cash_Reset", &AdminManager::Cash_Reset, "Gems to 0"},
    {"ShopMoney_Full", &AdminManager::ShopMoney_Full, "Shop balances full"},
    {"Shop_Save", &AdminManager::Shop_Save, "Own this shop's stock"},
    {"Dress_Save", &AdminManager::Dress_Save, "Own every item"},
    {"Dress_Reset", &AdminManager::Dress_Reset, "Own no item"},
    {"Body_Save", &AdminManager::Body_Save, "Own starting items"},
    {"Room_Reset", &AdminManager::Room_Reset, "Unown bought furniture"},
    {"Guest_Reset", &AdminManager::Guest_Reset, "Call a wave of guests"},
    {"ShopData_Save", &AdminManager::ShopData_Save, "Rewrite the shop's data"},
    {"TodayAdsCount_Reset", &AdminManager::TodayAdsCount_Reset, "Reset today's ads"},
    {"GoToDressUp", &AdminManager::GoToDressUp, "Go to dress-up"},
    {"Btn_SaveReset", &AdminManager::Btn_SaveReset, "Wipe the save and quit"},
};

// Two cells and their gap take 2 x 440 + 20 = 900 of this width. The 17 actions make 9 rows, 9 x
// 130 + 8 x 20 = 1330 high, more than the list's 1180, so it has to scroll.
constexpr float kListWidth = 920;
constexpr float kListHeight = 1180;
constexpr float kCellWidth = 440;
constexpr float kCellHeight = 130;
constexpr float kGap = 20;

}  // namespace

void buildAdminPanel(engine::Scene& scene, engine::Element& managers) {
    auto& canvas = scene.canvas();
    auto& m = managers.child("AdminManager").add<AdminManager>();

    // A small wrench on the left wall under the settings and the cash shop's button and its
    // word, left of the shelves and above the back row's heads, that only a developer run
    // builds.
    auto& open = ui::image(canvas, "Btn_Admin", "UI/Btn_Admin", ui::kTopLeft, 70, 500, 90, 90);
    open.setDrawingOrder(layers::kHud);
    ui::bindPress(open, m, "Btn_OpenAdmin", &AdminManager::Btn_OpenAdmin);

    auto& panel = hub::modal(canvas, "Panel_Admin", layers::kShopPanels);
    m.panelAdmin = &panel;
    auto [cardPtr, title, close] = hub::largeCard(panel);
    auto& card = *cardPtr;
    card.animation() = {engine::Tween::Pop, true, 0, 0.3f, 1};
    title->text().text = "● Developer";
    ui::bindPress(*close, m, "Btn_CloseAdmin", &AdminManager::Btn_CloseAdmin);
    ui::label(card, "Text_Description", "★ Each button writes the saved state at once.", 38, kInk,
              ui::kTop, 0, 190, 900, 70);

    auto& list = ui::scrollList(card, "List", "Buttons", ui::kTop, 0, 250, kListWidth, kListHeight);
    list.grid() = {2, {kCellWidth, kCellHeight}, {kGap, kGap}, {0, kGap / 2}};
    // Cells follow the table's order, two to a row, so adding an action takes only a new table
    // row.
    for (const Operation& op : kOperations) {
        auto& b = ui::image(list, op.handler, "UI/UI_Confirm_Active", ui::kCenter, 0, 0, kCellWidth,
                            kCellHeight);
        // The handler string names both the cell and its binding, while op.run is the method
        // bound; keep the two in step in the table.
        ui::bindPress(b, m, op.handler, op.run);
        auto& text = ui::label(b, "Text", op.label, 38, engine::Color::white(), ui::kCenter, 0, -6,
                               kCellWidth - 60, kCellHeight - 40);
        text.text().bold = true;
        text.text().outline = hub::kGreenRim;
        text.text().sizeGroup = "Admin/Button";
    }
}

}  // namespace bellacove::game
