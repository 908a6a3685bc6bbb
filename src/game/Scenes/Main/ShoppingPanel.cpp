#include "game/Scenes/Main/ShoppingPanel.h"

#include <algorithm>
#include <map>

#include "engine/DataError.h"
#include "engine/Log.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Global/CSVReader.h"
#include "game/Scripts/Main/Shopping/ShoppingItem.h"
#include "game/Scripts/Main/Shopping/ShoppingManager.h"

namespace bellacove::game {
namespace {

using hub::kInk;
// Prices are written white (or red when out of reach), so they sit on a deeper pill.
const engine::Color kPriceTag = ui::rgb(0xC98AA0);

engine::Element& priceTag(engine::Element& parent, ui::Anchor anchor, float x, float y, float w,
                          float h) {
    auto& tag = ui::image(parent, "PriceTag", "UI/Panel_Money", anchor, x, y, w, h);
    tag.sprite().tint = kPriceTag;
    return tag;
}
constexpr int kColumns = 5;
constexpr int kMinCells = 25;

// Enough cells for the largest stock any shop has, so a later shop never runs short.
int cellCount() {
    std::map<int, int> stock;
    try {
        DataTable dress = CSVReader::Read("CSV/Dress");
        for (const auto& row : dress) ++stock[row.Int("shop")];
    } catch (const engine::DataError& e) {
        engine::logError(e.what());
    }
    int most = kMinCells;
    for (auto [shop, count] : stock)
        if (shop != 0) most = std::max(most, count);  // shop 0 holds the starting items
    return most;
}

engine::Element& closeButton(engine::Element& card, ShoppingManager& m, const char* handler,
                             void (ShoppingManager::*fn)()) {
    auto& close = ui::image(card, "Btn_Close", "UI/Btn_Close", ui::kTopRight, -60, 60, 100, 100);
    ui::bindPress(close, m, handler, fn);
    return close;
}

}  // namespace

void buildShoppingPanel(engine::Scene& scene, engine::Element& managers) {
    auto& canvas = scene.canvas();
    auto& m = managers.child("ShoppingManager").add<ShoppingManager>();

    // The shop's entry button leads the hub's bar; its badge says the goals are met while
    // stock is still unbought.
    engine::Element* bar = canvas.find("HubButtons");
    auto& entry = ui::image(bar ? *bar : canvas, "Btn_OpenShopping", "UI/Btn_Shopping",
                            bar ? ui::kCenter : ui::kBottom, -425, bar ? 0 : -120, 150, 150);
    if (!bar) entry.setDrawingOrder(layers::kHud);
    ui::bindPress(entry, m, "Btn_OpenShopping", &ShoppingManager::Btn_OpenShopping);
    m.icon_Alarm = &hub::badge(entry, "Icon_Alarm");

    // The list of stock not yet owned.
    auto& list = hub::modal(canvas, "Panel_Shopping", layers::kShopPanels);
    m.panel_Shopping = &list;
    auto [cardPtr, title, close] = hub::largeCard(list);
    auto& card = *cardPtr;
    m.textTitle = title;
    ui::bindPress(*close, m, "Btn_CloseShopping", &ShoppingManager::Btn_CloseShopping);
    m.textDescription =
        &ui::label(card, "Text_Description", "", 40, kInk, ui::kTop, 0, 190, 900, 70);

    auto& grid = ui::place(card, "Items", ui::kTop, 0, 240, 950, 1060);
    grid.transform().pivot = {0.5f, 0};
    // The shown cells close up: bought items leave no holes.
    grid.grid() = {kColumns, {175, 205}, {15, 10}, {7.5f, 7.5f}};
    int cells = cellCount();
    for (int i = 0; i < cells; ++i) {
        auto& cell = ui::image(grid, "Cell" + std::to_string(i), "UI/Frame_Item", ui::kCenter, 0, 0,
                               175, 205);
        auto& item = cell.add<ShoppingItem>();
        ui::bindPress(cell, m, "Btn_DressItem", &ShoppingManager::Btn_DressItem);
        ui::image(cell, "Icon", "", ui::kCenter, 0, -20, 140, 140).sprite().preserveAspect = true;
        priceTag(cell, ui::kBottom, 0, -30, 170, 56);
        ui::image(cell, "Coin", "UI/Icon_Coin", ui::kBottom, -52, -30, 40, 40);
        item.textPrice =
            &ui::label(cell, "Text_Price", "", 36, kInk, ui::kBottom, 15, -28, 110, 46);
        item.textPrice->text().outline = ui::rgb(0x8A5A6A);
        m.btnList_DressItem.push_back(&cell);
    }

    // Buy-all: the total of everything listed.
    auto& all = ui::image(card, "BuyAll", "UI/Frame_Row", ui::kBottom, 0, -110, 900, 150);
    ui::image(all, "Coin", "UI/Icon_Coin", ui::kCenter, -352, 0, 80, 80);  // in the row's slot
    priceTag(all, ui::kCenter, -95, 0, 330, 104);
    m.textTotalPrice =
        &ui::label(all, "Text_TotalPrice", "", 54, kInk, ui::kCenter, -95, 0, 280, 80);
    m.textTotalPrice->text().bold = true;
    m.textTotalPrice->text().outline = ui::rgb(0x8A5A6A);
    auto& buyAll = ui::image(all, "Btn_Confirm_BuyAll", "UI/UI_Confirm_Inactive_Short", ui::kCenter,
                             250, 0, 300, 120);
    ui::bindPress(buyAll, m, "Btn_Confirm_BuyAll", &ShoppingManager::Btn_Confirm_BuyAll);
    m.btn_Confirm_BuyAll = &buyAll;
    m.textConfirm_BuyAll = &ui::label(buyAll, "Text_Confirm_BuyAll", "", 44, engine::Color::white(),
                                      ui::kCenter, 0, 0, 260, 90);
    m.textConfirm_BuyAll->text().bold = true;

    // One item's buy panel, over the list or over the play screen.
    auto& buy = hub::modal(canvas, "Panel_ShoppingBuy", layers::kShopConfirm);
    m.panel_ShoppingBuy = &buy;
    auto& buyCard = ui::image(buy, "Card", "UI/Panel_Small", ui::kCenter, 0, 0, 820, 900);
    buyCard.animation() = {engine::Tween::Pop, true, 0, 0.3f, 1};
    closeButton(buyCard, m, "Btn_CloseShoppingBuy", &ShoppingManager::Btn_CloseShoppingBuy);
    m.textCategory = &ui::label(buyCard, "Text_Category", "", 48, kInk, ui::kTop, 0, 90, 600, 80);
    m.textCategory->text().bold = true;
    auto& frame = ui::image(buyCard, "Frame", "UI/Frame_Item", ui::kTop, 0, 330, 340, 340);
    m.image_BuyItem = &ui::image(frame, "Image_BuyItem", "", ui::kCenter, 0, 0, 300, 300);
    m.image_BuyItem->sprite().preserveAspect = true;
    priceTag(buyCard, ui::kBottom, 0, -260, 380, 104);
    ui::image(buyCard, "Coin", "UI/Icon_Coin", ui::kBottom, -110, -260, 70, 70);
    m.textPrice = &ui::label(buyCard, "Text_Price", "", 60, engine::Color::white(), ui::kBottom, 40,
                             -260, 240, 80);
    m.textPrice->text().bold = true;
    m.textPrice->text().outline = ui::rgb(0x8A5A6A);
    auto& confirm = ui::image(buyCard, "Btn_Confirm_Buy", "UI/UI_Confirm_Active", ui::kBottom, 0,
                              -110, 440, 130);
    ui::bindPress(confirm, m, "Btn_Confirm_Buy", &ShoppingManager::Btn_Confirm_Buy);
    m.btn_Confirm_Buy = &confirm;
    m.textConfirm_Buy = &ui::label(confirm, "Text_Confirm_Buy", "", 48, engine::Color::white(),
                                   ui::kCenter, 0, 0, 400, 100);
    m.textConfirm_Buy->text().bold = true;
}

}  // namespace bellacove::game
