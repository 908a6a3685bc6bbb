#include "game/Scenes/Main/ShopUpgradePanel.h"

#include <algorithm>

#include "engine/DataError.h"
#include "engine/Log.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemLabel.h"
#include "game/Scripts/Main/Shop/ShopUpgradeList.h"
#include "game/Scripts/Main/Shop/ShopUpgradeManager.h"

namespace bellacove::game {
namespace {

using hub::kInk;
constexpr ui::Anchor kLeft{0.f, 0.5f};
constexpr ui::Anchor kRight{1.f, 0.5f};

// Every shop of the series in a list that scrolls, two to a row.
constexpr int kColumns = 2;
constexpr float kCellW = 455;
constexpr float kCellH = 300;
constexpr float kSpacing = 14;

int shopCount() {
    try {
        return static_cast<int>(Catalogue::shops(saved::language.get()).size());
    } catch (const engine::DataError& e) {
        engine::logError(e.what());
        return 0;
    }
}

engine::Element& entry(engine::Element& list, int i) {
    // A plain tile: the list row's icon inset would stand as an empty stripe behind the picture.
    auto& cell = ui::image(list, "Entry" + std::to_string(i), "UI/Frame_Tile", ui::kCenter, 0, 0,
                           kCellW, kCellH);
    auto& e = cell.add<ShopUpgradeList>();
    // The name runs across the top of the cell, in up to two lines (a long one-word name in
    // Japanese needs the whole width); the picture and the buttons sit under it, and the
    // shop's state (done, what is left, when it opens) on one line at the foot.
    e.text_ShopName =
        &ui::label(cell, "Text_ShopName", "", 36, kInk, ui::kTop, 0, 58, kCellW - 30, 96);
    e.text_ShopName->text().bold = true;
    e.text_ShopName->text().sizeGroup = "ShopUpgrade/Name";
    constexpr float row = 20;
    e.icon_Shop = &ui::image(cell, "Icon_Shop", "", kLeft, 84, row, 120, 120);
    e.icon_Shop->sprite().preserveAspect = true;
    e.icon_Locker = &ui::image(cell, "Icon_Locker", "UI/Icon_Locker", kLeft, 84, row + 8, 74, 74);
    e.icon_Check =
        &ui::image(cell, "Icon_Check", "UI/Icon_Check_Active", kLeft, 138, row + 42, 56, 56);
    e.text_Status = &ui::label(cell, "Text_Status", "", 34, kInk, ui::kCenter, 0, 108, 415, 60);
    e.text_Status->text().sizeGroup = "ShopUpgrade/Status";

    auto& upgrade = ui::image(cell, "Btn_Upgrade", "UI/UI_Button_Upgrade_Inactive", ui::kCenter, 18,
                              row, 188, 88);
    upgrade.animation() = {engine::Tween::Pulse, false, 0, 0.9f, 1.2f};
    // The word beside the picture's arrow, the button standing clear of the look button.
    auto& word = ui::label(upgrade, "Text_Upgrade", "", 34, engine::Color::white(), ui::kCenter, 32,
                           -2, 124, 60);
    word.text().bold = true;
    word.text().outline = kInk;
    word.add<SystemLabel>().id = 713;
    ui::bindPress(upgrade, e, "Btn_Upgrade", &ShopUpgradeList::Btn_Upgrade);
    e.btn_Upgrade = &upgrade;
    auto& skin =
        ui::image(cell, "Btn_ChangeSkin", "UI/Btn_Refresh_Inactive", kRight, -58, row - 22, 80, 80);
    ui::bindPress(skin, e, "Btn_ChangeSkin", &ShopUpgradeList::Btn_ChangeSkin);
    // The picture alone (two arrows) does not say that it dresses the hub in this shop's look.
    hub::caption(skin, 1116, 110);
    e.btn_ChangeSkin = &skin;
    return cell;
}

}  // namespace

void buildShopUpgradePanel(engine::Scene& scene, engine::Element& managers,
                           engine::Element& openButton, engine::Element& interiorPanel) {
    auto& canvas = scene.canvas();
    auto& m = managers.child("ShopUpgradeManager").add<ShopUpgradeManager>();
    m.panel_Interior = &interiorPanel;

    // The hub's entry: always there, its badge says the shop is ready for the next one.
    openButton.setActive(true);
    ui::bindPress(openButton, m, "Btn_OpenShopUpgrade", &ShopUpgradeManager::Btn_OpenShopUpgrade);
    m.icon_CheckAlarm = &hub::badge(openButton, "Icon_CheckAlarm");

    auto& panel = hub::modal(canvas, "Panel_ShopUpgrade", layers::kShopPanels);
    m.panel_ShopUpgrade = &panel;
    auto [cardPtr, title, close] = hub::largeCard(panel);
    auto& card = *cardPtr;
    m.text_Title = title;
    ui::bindPress(*close, m, "Btn_CloseShopUpgrade", &ShopUpgradeManager::Btn_CloseShopUpgrade);
    m.text_Description = &hub::cardDescription(card);

    auto& list = ui::scrollList(card, "List", "ScrollContent", ui::kTop, 0, hub::kCardListTop, 940,
                                1500 - hub::kCardListTop);
    list.grid() = {kColumns, {kCellW, kCellH}, {kSpacing, kSpacing}, {8, 0}};
    int shops = shopCount();
    for (int i = 0; i < shops; ++i) m.shopList.push_back(&entry(list, i));

    auto& confirm = hub::modal(canvas, "Panel_StartInterior", layers::kShopConfirm);
    m.panel_StartInterior = &confirm;
    auto& box = ui::image(confirm, "Card", "UI/Panel_Small", ui::kCenter, 0, 0, 860, 640);
    box.animation() = {engine::Tween::Pop, true, 0, 0.3f, 1};
    // The card's ribbon carries the question's subject, the green button what it does.
    m.textTitleStartInterior =
        &ui::label(box, "Text_Title_StartInterior", "", 44, kInk, ui::kTop, 0, 58, 470, 78);
    m.textTitleStartInterior->text().bold = true;
    m.text_Description_StartInterior = &ui::label(box, "Text_Description_StartInterior", "", 44,
                                                  kInk, ui::kCenter, 0, -20, 740, 280);
    auto& yes =
        ui::image(box, "Btn_Confirm_StartInterior", "UI/Btn_Ok", ui::kBottom, 130, -110, 330, 120);
    m.textConfirmStartInterior = &ui::label(yes, "Text_Confirm_StartInterior", "", 50,
                                            engine::Color::white(), ui::kCenter, 0, -4, 290, 80);
    m.textConfirmStartInterior->text().bold = true;
    m.textConfirmStartInterior->text().outline = hub::kGreenRim;
    ui::bindPress(yes, m, "Btn_Confirm_StartInterior",
                  &ShopUpgradeManager::Btn_Confirm_StartInterior);
    auto& no =
        ui::image(box, "Btn_CloseStartInterior", "UI/Btn_Close", ui::kBottom, -170, -110, 110, 110);
    ui::bindPress(no, m, "Btn_CloseStartInterior", &ShopUpgradeManager::Btn_CloseStartInterior);
}

}  // namespace bellacove::game
