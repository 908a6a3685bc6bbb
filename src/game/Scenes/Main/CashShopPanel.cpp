#include "game/Scenes/Main/CashShopPanel.h"

#include <algorithm>

#include "engine/DataError.h"
#include "engine/Log.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Main/Main/CashShopItem.h"
#include "game/Scripts/Main/Main/CashShopManager.h"

namespace bellacove::game {
namespace {

using hub::kInk;
// Prices are written white (or red when out of reach), so they sit on a deeper pill.

constexpr int kMinCells = 10;
// The list's area on the card, between the ribbon and the buy-all row.
constexpr float kGridTop = 200;
constexpr float kGridWidth = 950;
constexpr float kGridHeight = 1090;
// A cell at full size, and the gaps between cells.
constexpr float kCellWidth = 175;
constexpr float kCellHeight = 205;
constexpr float kGapX = 15;
constexpr float kGapY = 10;
constexpr int kColumns = 5;

// Enough cells for every cash item of the table: the catalogue of the last shop level
// holds at most these.
int cellCount() {
    int items = 0;
    try {
        for (const DressRow& row : Catalogue::dress())
            if (*row.cashShop > 0) ++items;
    } catch (const engine::DataError& e) {
        engine::logError(e.what());  // the manager meets the same error and says no more
    }
    return std::max(kMinCells, items);
}

void cell(engine::Element& grid, int i, CashShopManager& m) {
    auto& c = ui::image(grid, "Cell" + std::to_string(i), "UI/Frame_Item", ui::kCenter, 0, 0,
                        kCellWidth, kCellHeight);
    auto& item = c.add<CashShopItem>();
    ui::bindPress(c, m, "Btn_DressItem", &CashShopManager::Btn_DressItem);
    ui::image(c, "Icon", "", ui::kCenter, 0, -20, 140, 140).sprite().preserveAspect = true;
    auto& tag = hub::priceTag(c, ui::kBottom, 0, -30, 170, 56);
    ui::image(c, "Cash", "UI/Icon_Cash", ui::kBottom, -52, -30, 40, 40);
    item.textPrice = &ui::label(c, "Text_Price", "", 36, kInk, ui::kBottom, 15, -28, 110, 46);
    item.textPrice->text().sizeGroup = "CashShop/Price";
    item.textPrice->text().outline = hub::kPriceOutline;
    hub::pricedBy(tag, *item.textPrice);
    m.btnList_DressItem.push_back(&c);
}

}  // namespace

void buildCashShopPanel(engine::Scene& scene, engine::Element& managers) {
    auto& canvas = scene.canvas();
    auto& m = managers.child("CashShopManager").add<CashShopManager>();

    // The hub's bar is full, so the shop's own button stands on the left wall under the
    // settings, left of the shelves and well above the back row's first guest's hair; it
    // shows only while something is left to buy.
    auto& icon =
        ui::image(canvas, "Icon_CashShop", "UI/Btn_CashShop", ui::kTopLeft, 80, 350, 130, 130);
    icon.setDrawingOrder(layers::kHud);
    icon.setActive(false);
    // A gem alone could be the wallet's: its word says it opens a shop.
    hub::caption(icon, 1121, 150);
    ui::bindPress(icon, m, "Btn_OpenCashShop", &CashShopManager::Btn_OpenCashShop);
    m.icon_CashShop = &icon;

    // The list of the catalogue's unowned items.
    auto& list = hub::modal(canvas, "Panel_CashShop", layers::kShopPanels);
    m.panel_CashShop = &list;
    auto [cardPtr, title, close] = hub::largeCard(list);
    auto& card = *cardPtr;
    card.animation() = {engine::Tween::Pop, true, 0, 0.3f, 1};
    m.textTitle = title;
    ui::bindPress(*close, m, "Btn_CloseCashShop", &CashShopManager::Btn_CloseCashShop);

    // Full-size cells in a list that scrolls. The shown cells close up: bought items leave
    // no holes. The rows are centred across.
    int cells = cellCount();
    constexpr float rowWidth =
        static_cast<float>(kColumns) * kCellWidth + static_cast<float>(kColumns - 1) * kGapX;
    auto& grid =
        ui::scrollList(card, "List", "Items", ui::kTop, 0, kGridTop, kGridWidth, kGridHeight);
    grid.grid() = {
        kColumns, {kCellWidth, kCellHeight}, {kGapX, kGapY}, {(kGridWidth - rowWidth) / 2, kGapY}};
    for (int i = 0; i < cells; ++i) cell(grid, i, m);
    // The card keeps to the rows shown, one row at least.
    m.fitCard =
        hub::cardFitter(card, *grid.parent(), kGridTop, kGridHeight,
                        hub::kLargeCardHeight - kGridTop - kGridHeight, kCellHeight + 2 * kGapY);

    // Buy-all: the total of everything listed.
    auto buyAll = hub::buyAllRow(card, hub::kCash);
    m.textTotalPrice = buyAll.total;
    buyAll.button->button().pressable = false;  // until the list is refreshed
    ui::bindPress(*buyAll.button, m, "Btn_Confurm_BuyAll", &CashShopManager::Btn_Confurm_BuyAll);
    m.btn_Confirm_BuyAll = buyAll.button;
    m.text_ShortOfMoney = buyAll.shortOfMoney;
    m.textConfirm_BuyAll = buyAll.text;

    // One item's buy panel, over the list.
    auto buy = hub::buyPanel(canvas, "Panel_CashShopBuy", hub::kCash);
    m.panel_CashShopBuy = buy.panel;
    ui::bindPress(*buy.close, m, "Btn_CloseCashShopBuy", &CashShopManager::Btn_CloseCashShopBuy);
    m.textCategory = buy.category;
    m.image_BuyItem = buy.image;
    m.textPrice = buy.price;
    ui::bindPress(*buy.confirm, m, "Btn_Confirm_Buy", &CashShopManager::Btn_Confirm_Buy);
    m.btn_Confirm_Buy = buy.confirm;
    m.textConfirm_Buy = buy.confirmText;
}

}  // namespace bellacove::game
