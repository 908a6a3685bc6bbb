#include "game/Scenes/Main/RoomShopPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/DataError.h"
#include "engine/Log.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Global/CSVReader.h"
#include "game/Scripts/Main/Main/RoomShopItem.h"
#include "game/Scripts/Main/Main/RoomShopManager.h"

namespace bellacove::game {
namespace {

using hub::kInk;
// Prices are written white (or red when out of reach), so they sit on a deeper pill.

// A few cells even for a tiny table, so the grid keeps its look.
constexpr int kMinCells = 12;
// The grid's room on the large card: under the description, above the buy-all row.
constexpr float kGridTop = 240;
constexpr float kGridWidth = 950;
constexpr float kGridHeight = 1120;
constexpr float kCellWidth = 175;
constexpr float kCellHeight = 205;
constexpr float kSpacingX = 15;
constexpr float kSpacingY = 10;

// One cell per piece for sale: the list shows the whole catalogue, locked and owned pieces
// included.
int cellCount() {
    int pieces = 0;
    try {
        DataTable table = CSVReader::Read("CSV/Furniture");
        for (const auto& row : table)
            if (row.Int("price") > 0) ++pieces;
    } catch (const engine::DataError& e) {
        engine::logError(e.what());  // the manager meets the same error and says no more
    }
    return std::max(kMinCells, pieces);
}

struct GridFit {
    int columns;
    float scale;  ///< of the full-size cell
};

// The engine neither scrolls nor clips, so every cell must fit on the card: the column count
// that leaves the cells largest.
GridFit fitGrid(int cells) {
    GridFit best{1, 0};
    for (int columns = 1; columns <= cells; ++columns) {
        int rows = (cells + columns - 1) / columns;
        float w = (kGridWidth - kSpacingX * static_cast<float>(columns - 1)) /
                  static_cast<float>(columns);
        float h =
            (kGridHeight - kSpacingY * static_cast<float>(rows - 1)) / static_cast<float>(rows);
        float scale = std::min({1.f, w / kCellWidth, h / kCellHeight});
        if (scale > best.scale) best = {columns, scale};
    }
    return best;
}

engine::Element& itemCell(engine::Element& grid, int i, float s, RoomShopManager& m) {
    float w = std::floor(kCellWidth * s), h = std::floor(kCellHeight * s);
    auto& cell =
        ui::image(grid, "Cell" + std::to_string(i), "UI/Frame_Item", ui::kCenter, 0, 0, w, h);
    auto& item = cell.add<RoomShopItem>();
    ui::bindPress(cell, m, "Btn_RoomItem", &RoomShopManager::Btn_RoomItem);
    ui::image(cell, "Icon", "", ui::kCenter, 0, -20 * s, 140 * s, 140 * s).sprite().preserveAspect =
        true;

    auto& plate = hub::priceTag(cell, ui::kBottom, 0, -30 * s, 170 * s, 56 * s);
    ui::image(plate, "Cash", "UI/Icon_Cash", ui::kCenter, -52 * s, 0, 40 * s, 40 * s);
    item.textPrice = &ui::label(plate, "Text_Price", "", 36 * s, kInk, ui::kCenter, 15 * s, 2 * s,
                                110 * s, 46 * s);
    item.textPrice->text().outline = hub::kPriceOutline;
    item.imagePrice = &plate;

    item.iconLocker =
        &ui::image(cell, "Icon_Locker", "UI/Icon_Locker", ui::kCenter, 0, -20 * s, 90 * s, 90 * s);
    item.iconComplete = &ui::image(cell, "Icon_Complete", "UI/UI_Image_Complete_Active",
                                   ui::kBottom, 0, -34 * s, 64 * s, 64 * s);
    m.btnList_RoomItem.push_back(&cell);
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
        &ui::label(card, "Text_Description", "", 40, kInk, ui::kTop, 0, 190, 900, 70);

    int cells = cellCount();
    GridFit fit = fitGrid(cells);
    float w = std::floor(kCellWidth * fit.scale), h = std::floor(kCellHeight * fit.scale);
    float rowWidth =
        static_cast<float>(fit.columns) * w + kSpacingX * static_cast<float>(fit.columns - 1);
    auto& grid = ui::place(card, "Items", ui::kTop, 0, kGridTop, kGridWidth, kGridHeight);
    grid.transform().pivot = {0.5f, 0};
    grid.grid() = {fit.columns, {w, h}, {kSpacingX, kSpacingY}, {(kGridWidth - rowWidth) / 2, 0}};
    for (int i = 0; i < cells; ++i) itemCell(grid, i, fit.scale, m);

    // Buy-all: every opened piece not yet owned.
    auto buyAll = hub::buyAllRow(card, hub::kCash);
    m.textTotalPrice = buyAll.total;
    buyAll.button->button().pressable = false;  // until the list prices it
    ui::bindPress(*buyAll.button, m, "Btn_Confurm_BuyAll", &RoomShopManager::Btn_Confurm_BuyAll);
    m.btn_Confirm_BuyAll = buyAll.button;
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
