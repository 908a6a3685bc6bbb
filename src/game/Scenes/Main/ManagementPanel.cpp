#include "game/Scenes/Main/ManagementPanel.h"

#include <algorithm>
#include <map>

#include "engine/DataError.h"
#include "engine/Log.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemLabel.h"
#include "game/Scripts/Main/Management/ManagementList.h"
#include "game/Scripts/Main/Management/ManagementManager.h"

namespace bellacove::game {
namespace {

using hub::kInk;

constexpr int kMinRows = 6;
constexpr float kListTop = 250;
constexpr float kListWidth = 900;
constexpr float kListHeight = 1240;
constexpr float kRowWidth = 880;
constexpr float kRowHeight = 190;
constexpr float kRowSpacing = 12;

// Enough views for the shop with the most steps, so a later shop never runs short.
int rowCount() {
    std::map<int, int> steps;
    try {
        for (const ManagementRow& row : Catalogue::management(saved::language.get()))
            ++steps[*row.shop];
    } catch (const engine::DataError& e) {
        engine::logError(e.what());  // the manager meets the same error and says no more
    }
    int most = kMinRows;
    for (auto [shop, count] : steps) most = std::max(most, count);
    return most;
}

void entryRow(engine::Element& list, int i, float h, ManagementManager& m) {
    auto& row =
        ui::image(list, "Row" + std::to_string(i), "UI/Frame_Row", ui::kCenter, 0, 0, kRowWidth, h);
    auto& entry = row.add<ManagementList>();

    float frame = h - 30;
    auto& box = ui::image(row, "Frame", "UI/Frame_Item", ui::kCenter, -350, 0, frame, frame);
    entry.icon_Furniture =
        &ui::image(box, "Icon_Furniture", "", ui::kCenter, 0, 0, frame - 20, frame - 20);
    entry.icon_Furniture->sprite().preserveAspect = true;

    entry.textDescription = &ui::label(row, "Text_Description", "", 34, kInk, ui::kCenter, -20,
                                       -h * 0.2f, 440, h * 0.5f);
    entry.textDescription->text().align = engine::Align::Left;

    auto& tag = hub::priceTag(row, ui::kCenter, -90, h * 0.27f, 240, h * 0.32f);
    ui::image(row, "Icon_Cash", "UI/Icon_Cash", ui::kCenter, -185, h * 0.27f, h * 0.3f, h * 0.3f);
    entry.textPrice = &ui::label(row, "Text_Price", "", 40, engine::Color::white(), ui::kCenter,
                                 -65, h * 0.27f, 160, h * 0.3f);
    entry.textPrice->text().bold = true;
    entry.textPrice->text().outline = hub::kPriceOutline;
    hub::pricedBy(tag, *entry.textPrice);

    auto& buy = ui::image(row, "Btn_Confirm", "UI/UI_Confirm_Inactive_Short", ui::kCenter, 315, 0,
                          220, std::min(110.f, h - 40));
    buy.button().pressable = false;  // until the row prices itself
    ui::bindPress(buy, entry, "Btn_Confirm", &ManagementList::Btn_Confirm);
    // Its word, not a tick (a tick reads as done); outlined, it reads on the grey of a step
    // the wallet cannot pay yet too.
    auto& word = ui::label(buy, "Text_Buy", "", 40, engine::Color::white(), ui::kCenter, 0, -3, 190,
                           std::min(80.f, h - 50));
    word.text().bold = true;
    word.text().outline = kInk;
    word.add<SystemLabel>().id = 101;
    entry.btn_Confirm = &buy;

    m.imageList_Management.push_back(&row);
}

}  // namespace

void buildManagementPanel(engine::Scene& scene, engine::Element& managers,
                          engine::Element& openButton) {
    auto& canvas = scene.canvas();
    auto& m = managers.child("ManagementManager").add<ManagementManager>();

    // The hub's entry button, with the badge that says a step is affordable now.
    openButton.setActive(true);
    ui::bindPress(openButton, m, "Btn_OpenManagement", &ManagementManager::Btn_OpenManagement);
    m.icon_Alarm = &hub::badge(openButton, "Icon_Alarm");

    auto& panel = hub::modal(canvas, "Panel_Management", layers::kShopPanels);
    m.panel_Management = &panel;
    auto [cardPtr, title, close] = hub::largeCard(panel);
    auto& card = *cardPtr;
    card.animation() = {engine::Tween::Pop, true, 0, 0.3f, 1};
    m.textTitle = title;
    ui::bindPress(*close, m, "Btn_CloseManagement", &ManagementManager::Btn_CloseManagement);
    m.textDescription =
        &ui::label(card, "Text_Description", "", 40, kInk, ui::kTop, 0, 190, 900, 70);

    // The steps not yet done, one row each; the shown rows close up. The content sits at
    // the top of its view, where opening the panel puts it back.
    auto& list = ui::scrollList(card, "List", "ScrollContent", ui::kTop, 0, kListTop, kListWidth,
                                kListHeight);
    int rows = rowCount();
    constexpr float h = kRowHeight;
    list.grid() = {1, {kRowWidth, h}, {0, kRowSpacing}, {(kListWidth - kRowWidth) / 2, 0}};
    m.ScrollContent = &list;
    for (int i = 0; i < rows; ++i) entryRow(list, i, h, m);
}

}  // namespace bellacove::game
