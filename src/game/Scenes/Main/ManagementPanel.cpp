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
constexpr float kListTop = hub::kCardListTop;
constexpr float kListWidth = 900;
constexpr float kListHeight = 1490 - kListTop;
constexpr float kRowWidth = 880;
constexpr float kRowHeight = 250;
constexpr float kRowSpacing = 12;
// The card's room under the list, and the room of the empty list's message.
constexpr float kUnderList = hub::kLargeCardHeight - kListTop - kListHeight;
constexpr float kEmptyHeight = 240;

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

    float frame = std::min(180.f, h - 30);
    auto& box = ui::image(row, "Frame", "UI/Frame_Item", ui::kCenter, -345, 0, frame, frame);
    entry.icon_Furniture =
        &ui::image(box, "Icon_Furniture", "", ui::kCenter, 0, 0, frame - 20, frame - 20);
    entry.icon_Furniture->sprite().preserveAspect = true;

    // The step's words take the row's width beside the picture, up to three lines; its price
    // and the buy button sit on the line below, clear of the words in every language.
    float textTop = -h / 2 + 10, textBottom = h / 2 - 100;
    entry.textDescription = &ui::label(row, "Text_Description", "", 34, kInk, ui::kCenter, 85,
                                       (textTop + textBottom) / 2, 650, textBottom - textTop);
    entry.textDescription->text().align = engine::Align::Left;
    entry.textDescription->text().sizeGroup = "Management/Description";

    float line = h / 2 - 50;
    auto& tag = hub::priceTag(row, ui::kCenter, -20, line, 240, 64);
    ui::image(row, "Icon_Cash", "UI/Icon_Cash", ui::kCenter, -115, line, 56, 56);
    entry.textPrice = &ui::label(row, "Text_Price", "", 40, engine::Color::white(), ui::kCenter, 5,
                                 line, 160, 56);
    entry.textPrice->text().bold = true;
    entry.textPrice->text().outline = hub::kPriceOutline;
    entry.textPrice->text().sizeGroup = "Management/Price";
    hub::pricedBy(tag, *entry.textPrice);

    auto& buy = ui::image(row, "Btn_Confirm", "UI/UI_Confirm_Inactive_Short", ui::kCenter, 305,
                          line, 200, 84);
    buy.button().pressable = false;  // until the row prices itself
    ui::bindPress(buy, entry, "Btn_Confirm", &ManagementList::Btn_Confirm);
    // Its word, not a tick (a tick reads as done); outlined, it reads on the grey of a step
    // the wallet cannot pay yet too.
    auto& word =
        ui::label(buy, "Text_Buy", "", 40, engine::Color::white(), ui::kCenter, 0, -3, 180, 70);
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
    m.textDescription = &hub::cardDescription(card);

    // The steps not yet done, one row each; the shown rows close up. The content sits at
    // the top of its view, where opening the panel puts it back.
    auto& list = ui::scrollList(card, "List", "ScrollContent", ui::kTop, 0, kListTop, kListWidth,
                                kListHeight);
    int rows = rowCount();
    constexpr float h = kRowHeight;
    list.grid() = {1, {kRowWidth, h}, {0, kRowSpacing}, {(kListWidth - kRowWidth) / 2, 0}};
    m.ScrollContent = &list;
    for (int i = 0; i < rows; ++i) entryRow(list, i, h, m);

    // With every step done the list says so, and the card keeps to the rows it shows.
    m.textEmpty = &ui::label(card, "Text_Empty", "", 46, kInk, ui::kTop, 0,
                             kListTop + kEmptyHeight / 2, 860, kEmptyHeight);
    m.textEmpty->text().bold = true;
    m.fitCard =
        hub::cardFitter(card, *list.parent(), kListTop, kListHeight, kUnderList, kEmptyHeight);
}

}  // namespace bellacove::game
