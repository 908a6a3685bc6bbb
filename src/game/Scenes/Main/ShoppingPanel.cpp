#include "game/Scenes/Main/ShoppingPanel.h"

#include <algorithm>
#include <map>

#include "engine/DataError.h"
#include "engine/Log.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Main/Shopping/ShoppingItem.h"
#include "game/Scripts/Main/Shopping/ShoppingManager.h"

namespace bellacove::game {
namespace {

using hub::kInk;
// Prices are written white (or red when out of reach), so they sit on a deeper pill.

constexpr int kColumns = 5;
constexpr int kMinCells = 25;
constexpr float kCellW = 175;
constexpr float kCellH = 205;
constexpr float kGap = 10;
constexpr float kInset = 7.5f;
// The list at its tallest, and the card's room under it for the buy-all row and the line
// over it that says why buy-all is off.
constexpr float kUnderList = 240;
constexpr float kListMost = hub::kLargeCardHeight - hub::kCardListTop - kUnderList;
// The room the empty list's message takes.
constexpr float kEmptyHeight = 240;

// Enough cells for the largest stock any shop has, so a later shop never runs short.
int cellCount() {
    std::map<int, int> stock;
    try {
        for (const DressRow& row : Catalogue::dress()) ++stock[*row.shop];
    } catch (const engine::DataError& e) {
        engine::logError(e.what());
    }
    int most = kMinCells;
    for (auto [shop, count] : stock)
        if (shop != 0) most = std::max(most, count);  // shop 0 holds the starting items
    return most;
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
    hub::caption(entry, 701, 140);
    m.icon_Alarm = &hub::badge(entry, "Icon_Alarm");

    // The list of stock not yet owned.
    auto& list = hub::modal(canvas, "Panel_Shopping", layers::kShopPanels);
    m.panel_Shopping = &list;
    auto [cardPtr, title, close] = hub::largeCard(list);
    auto& card = *cardPtr;
    m.textTitle = title;
    ui::bindPress(*close, m, "Btn_CloseShopping", &ShoppingManager::Btn_CloseShopping);
    m.textDescription = &hub::cardDescription(card);

    // A list that scrolls; the shown cells close up: bought items leave no holes.
    auto& grid =
        ui::scrollList(card, "List", "Items", ui::kTop, 0, hub::kCardListTop, 950, kListMost);
    grid.grid() = {kColumns, {kCellW, kCellH}, {15, kGap}, {kInset, kInset}};
    int cells = cellCount();
    for (int i = 0; i < cells; ++i) {
        auto& cell = ui::image(grid, "Cell" + std::to_string(i), "UI/Frame_Item", ui::kCenter, 0, 0,
                               175, 205);
        auto& item = cell.add<ShoppingItem>();
        ui::bindPress(cell, m, "Btn_DressItem", &ShoppingManager::Btn_DressItem);
        ui::image(cell, "Icon", "", ui::kCenter, 0, -20, 140, 140).sprite().preserveAspect = true;
        auto& tag = hub::priceTag(cell, ui::kBottom, 0, -30, 170, 56);
        ui::image(cell, "Coin", "UI/Icon_Coin", ui::kBottom, -52, -30, 40, 40);
        item.textPrice =
            &ui::label(cell, "Text_Price", "", 36, kInk, ui::kBottom, 15, -28, 110, 46);
        item.textPrice->text().sizeGroup = "Shopping/Price";
        item.textPrice->text().outline = hub::kPriceOutline;
        hub::pricedBy(tag, *item.textPrice);
        m.btnList_DressItem.push_back(&cell);
    }

    // With everything bought the list says so, and the card keeps to the rows it shows.
    m.textEmpty = &ui::label(card, "Text_Empty", "", 46, kInk, ui::kTop, 0,
                             hub::kCardListTop + kEmptyHeight / 2, 860, kEmptyHeight);
    m.textEmpty->text().bold = true;
    m.fitCard = hub::cardFitter(card, *grid.parent(), hub::kCardListTop, kListMost, kUnderList,
                                kEmptyHeight);

    // Buy-all: the total of everything listed.
    auto buyAll = hub::buyAllRow(card, hub::kCoin);
    m.textTotalPrice = buyAll.total;
    ui::bindPress(*buyAll.button, m, "Btn_Confirm_BuyAll", &ShoppingManager::Btn_Confirm_BuyAll);
    m.btn_Confirm_BuyAll = buyAll.button;
    m.text_ShortOfMoney = buyAll.shortOfMoney;
    m.textConfirm_BuyAll = buyAll.text;

    // One item's buy panel, over the list or over the play screen.
    auto buy = hub::buyPanel(canvas, "Panel_ShoppingBuy", hub::kCoin);
    m.panel_ShoppingBuy = buy.panel;
    ui::bindPress(*buy.close, m, "Btn_CloseShoppingBuy", &ShoppingManager::Btn_CloseShoppingBuy);
    m.textCategory = buy.category;
    m.image_BuyItem = buy.image;
    m.textPrice = buy.price;
    ui::bindPress(*buy.confirm, m, "Btn_Confirm_Buy", &ShoppingManager::Btn_Confirm_Buy);
    m.btn_Confirm_Buy = buy.confirm;
    m.textConfirm_Buy = buy.confirmText;
}

}  // namespace bellacove::game
