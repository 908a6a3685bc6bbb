#include "game/Scenes/Main/RoomShopPanel.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <vector>

#include "engine/DataError.h"
#include "engine/Log.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Main/Main/RoomShopItem.h"
#include "game/Scripts/Main/Main/RoomShopManager.h"

namespace bellacove::game {
namespace {

using hub::kInk;
// Prices are written white (or red when out of reach), so they sit on a deeper pill.

// A few cells even for a tiny table, so the grid keeps its look.
constexpr int kMinCells = 12;
// The grid's room on the large card: under the description, above the buy-all row and the
// line over it that says why buy-all is off.
constexpr float kGridTop = 240;
constexpr float kGridWidth = 950;
constexpr float kGridHeight = 1080;
constexpr float kCellWidth = 175;
constexpr float kCellHeight = 205;
constexpr float kSpacingX = 15;
constexpr float kSpacingY = 10;
constexpr int kColumns = 5;

// One cell per piece for sale: the list shows the whole catalogue, locked and owned pieces
// included.
std::vector<int> pieceLevels() {
    std::vector<int> levels;
    try {
        for (const FurnitureRow& row : Catalogue::furniture())
            if (*row.price > 0) levels.push_back(*row.level);
    } catch (const engine::DataError& e) {
        engine::logError(e.what());  // the manager meets the same error and says no more
    }
    return levels;
}

engine::Element& itemCell(engine::Element& grid, int i, RoomShopManager& m) {
    auto& cell = ui::image(grid, "Cell" + std::to_string(i), "UI/Frame_Item", ui::kCenter, 0, 0,
                           kCellWidth, kCellHeight);
    auto& item = cell.add<RoomShopItem>();
    ui::bindPress(cell, m, "Btn_RoomItem", &RoomShopManager::Btn_RoomItem);
    ui::image(cell, "Icon", "", ui::kCenter, 0, -20, 140, 140).sprite().preserveAspect = true;

    auto& plate = hub::priceTag(cell, ui::kBottom, 0, -30, 170, 56);
    ui::image(plate, "Cash", "UI/Icon_Cash", ui::kCenter, -52, 0, 40, 40);
    item.textPrice = &ui::label(plate, "Text_Price", "", 36, kInk, ui::kCenter, 15, 2, 110, 46);
    item.textPrice->text().sizeGroup = "RoomShop/Price";
    item.textPrice->text().outline = hub::kPriceOutline;
    hub::pricedBy(plate, *item.textPrice);
    item.imagePrice = &plate;

    item.iconLocker =
        &ui::image(cell, "Icon_Locker", "UI/Icon_Locker", ui::kCenter, 0, -40, 80, 80);
    // A locked piece says where it opens, in up to two lines under the lock, where its price
    // goes once it does.
    auto& lockedPlate = ui::place(cell, "LockedTag", ui::kBottom, 0, -52, 172, 96);
    item.imageLocked = &lockedPlate;
    item.textLocked = &ui::label(lockedPlate, "Text_Locked", "", 32, engine::Color::white(),
                                 ui::kCenter, 0, 0, 172, 96);
    item.textLocked->text().outline = hub::kPriceOutline;
    item.textLocked->text().sizeGroup = "RoomShop/Locked";
    item.iconComplete = &ui::image(cell, "Icon_Complete", "UI/UI_Image_Complete_Active",
                                   ui::kBottom, 0, -34, 64, 64);
    return cell;
}

}  // namespace

void buildRoomShopPanel(engine::Scene& scene, engine::Element& managers,
                        engine::Element& openButton) {
    auto& canvas = scene.canvas();
    auto& m = managers.child("RoomShopManager").add<RoomShopManager>();
    ui::bindPress(openButton, m, "Btn_OpenRoomShop", &RoomShopManager::Btn_OpenRoomShop);

    // The whole catalogue, one cell a piece.
    auto& list = hub::modal(canvas, "Panel_RoomShop", layers::kShopPanels);
    m.panel_RoomShop = &list;
    auto [cardPtr, title, close] = hub::largeCard(list);
    auto& card = *cardPtr;
    card.animation() = {engine::Tween::Pop, true, 0, 0.3f, 1};
    m.textTitle = title;
    ui::bindPress(*close, m, "Btn_CloseRoomShop", &RoomShopManager::Btn_CloseRoomShop);
    m.textDescription =
        &ui::label(card, "Text_Description", "", 40, kInk, ui::kTop, 0, 190, 960, 70);

    // Full-size cells in a list that scrolls; the rows are centred across it.
    const std::vector<int> levels = pieceLevels();
    const int cells = std::max(kMinCells, static_cast<int>(levels.size()));
    constexpr float rowWidth =
        static_cast<float>(kColumns) * kCellWidth + kSpacingX * static_cast<float>(kColumns - 1);
    auto& grid =
        ui::scrollList(card, "List", "Items", ui::kTop, 0, kGridTop, kGridWidth, kGridHeight);
    grid.grid() = {kColumns,
                   {kCellWidth, kCellHeight},
                   {kSpacingX, kSpacingY},
                   {(kGridWidth - rowWidth) / 2, kSpacingY}};
    // The list runs in the order the pieces open, so what she can buy now leads it and the
    // locked pieces follow, the soonest first; cell i still belongs to catalogue position i.
    std::vector<int> shown(static_cast<size_t>(cells));
    std::iota(shown.begin(), shown.end(), 0);
    auto levelOf = [&levels](int i) {
        return i < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(i)] : INT_MAX;
    };
    std::stable_sort(shown.begin(), shown.end(),
                     [&](int a, int b) { return levelOf(a) < levelOf(b); });
    m.btnList_RoomItem.assign(static_cast<size_t>(cells), nullptr);
    for (int i : shown) m.btnList_RoomItem[static_cast<size_t>(i)] = &itemCell(grid, i, m);

    // Buy-all: every opened piece not yet owned.
    auto buyAll = hub::buyAllRow(card, hub::kCash);
    m.textTotalPrice = buyAll.total;
    buyAll.button->button().pressable = false;  // until the list prices it
    ui::bindPress(*buyAll.button, m, "Btn_Confurm_BuyAll", &RoomShopManager::Btn_Confurm_BuyAll);
    m.btn_Confirm_BuyAll = buyAll.button;
    m.text_ShortOfMoney = buyAll.shortOfMoney;
    m.textConfirm_BuyAll = buyAll.text;

    // One piece's buy panel, over the list.
    auto buy = hub::buyPanel(canvas, "Panel_RoomShopBuy", hub::kCash);
    m.panel_RoomShopBuy = buy.panel;
    ui::bindPress(*buy.close, m, "Btn_CloseRoomShopBuy", &RoomShopManager::Btn_CloseRoomShopBuy);
    m.textCategory = buy.category;
    m.image_BuyItem = buy.image;
    m.textPrice = buy.price;
    ui::bindPress(*buy.confirm, m, "Btn_Confirm_Buy", &RoomShopManager::Btn_Confirm_Buy);
    m.btn_Confirm_Buy = buy.confirm;
    m.textConfirm_Buy = buy.confirmText;
}

}  // namespace bellacove::game
