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
const engine::Color kPriceTag = ui::rgb(0xC98AA0);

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

    auto& plate =
        ui::image(cell, "PriceTag", "UI/Panel_Money", ui::kBottom, 0, -30 * s, 170 * s, 56 * s);
    plate.sprite().tint = kPriceTag;
    ui::image(plate, "Cash", "UI/Icon_Cash", ui::kCenter, -52 * s, 0, 40 * s, 40 * s);
    item.textPrice = &ui::label(plate, "Text_Price", "", 36 * s, kInk, ui::kCenter, 15 * s, 2 * s,
                                110 * s, 46 * s);
    item.textPrice->text().outline = ui::rgb(0x8A5A6A);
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
    auto& all = ui::image(card, "BuyAll", "UI/Frame_Row", ui::kBottom, 0, -110, 900, 150);
    ui::image(all, "Cash", "UI/Icon_Cash", ui::kCenter, -352, 0, 80, 80);
    auto& totalTag = ui::image(all, "PriceTag", "UI/Panel_Money", ui::kCenter, -95, 0, 330, 104);
    totalTag.sprite().tint = kPriceTag;
    m.textTotalPrice =
        &ui::label(all, "Text_TotalPrice", "", 54, kInk, ui::kCenter, -95, 0, 280, 80);
    m.textTotalPrice->text().bold = true;
    m.textTotalPrice->text().outline = ui::rgb(0x8A5A6A);
    auto& buyAll = ui::image(all, "Btn_Confirm_BuyAll", "UI/UI_Confirm_Inactive_Short", ui::kCenter,
                             250, 0, 300, 120);
    buyAll.button().pressable = false;  // until the list prices it
    ui::bindPress(buyAll, m, "Btn_Confurm_BuyAll", &RoomShopManager::Btn_Confurm_BuyAll);
    m.btn_Confirm_BuyAll = &buyAll;
    m.textConfirm_BuyAll = &ui::label(buyAll, "Text_Confirm_BuyAll", "", 44, engine::Color::white(),
                                      ui::kCenter, 0, 0, 260, 90);
    m.textConfirm_BuyAll->text().bold = true;

    // One piece's buy panel, over the list.
    auto& buy = hub::modal(canvas, "Panel_RoomShopBuy", layers::kShopConfirm);
    m.panel_RoomShopBuy = &buy;
    auto& buyCard = ui::image(buy, "Card", "UI/Panel_Small", ui::kCenter, 0, 0, 820, 900);
    buyCard.animation() = {engine::Tween::Pop, true, 0, 0.3f, 1};
    auto& closeBuy =
        ui::image(buyCard, "Btn_Close", "UI/Btn_Close", ui::kTopRight, -60, 60, 100, 100);
    ui::bindPress(closeBuy, m, "Btn_CloseRoomShopBuy", &RoomShopManager::Btn_CloseRoomShopBuy);
    m.textCategory = &ui::label(buyCard, "Text_Category", "", 48, kInk, ui::kTop, 0, 90, 600, 80);
    m.textCategory->text().bold = true;
    auto& frame = ui::image(buyCard, "Frame", "UI/Frame_Item", ui::kTop, 0, 330, 340, 340);
    m.image_BuyItem = &ui::image(frame, "Image_BuyItem", "", ui::kCenter, 0, 0, 300, 300);
    m.image_BuyItem->sprite().preserveAspect = true;
    auto& priceTag =
        ui::image(buyCard, "PriceTag", "UI/Panel_Money", ui::kBottom, 0, -260, 380, 104);
    priceTag.sprite().tint = kPriceTag;
    ui::image(buyCard, "Cash", "UI/Icon_Cash", ui::kBottom, -110, -260, 70, 70);
    m.textPrice = &ui::label(buyCard, "Text_Price", "", 60, engine::Color::white(), ui::kBottom, 40,
                             -260, 240, 80);
    m.textPrice->text().bold = true;
    m.textPrice->text().outline = ui::rgb(0x8A5A6A);
    auto& confirm = ui::image(buyCard, "Btn_Confirm_Buy", "UI/UI_Confirm_Active", ui::kBottom, 0,
                              -110, 440, 130);
    ui::bindPress(confirm, m, "Btn_Confirm_Buy", &RoomShopManager::Btn_Confirm_Buy);
    m.btn_Confirm_Buy = &confirm;
    m.textConfirm_Buy = &ui::label(confirm, "Text_Confirm_Buy", "", 48, engine::Color::white(),
                                   ui::kCenter, 0, 0, 400, 100);
    m.textConfirm_Buy->text().bold = true;
}

}  // namespace bellacove::game
