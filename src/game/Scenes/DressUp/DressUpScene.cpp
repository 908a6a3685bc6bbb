#include "game/Scenes/DressUp/DressUpScene.h"

#include <algorithm>
#include <map>

#include "engine/DataError.h"
#include "engine/Log.h"
#include "game/Scenes/Common/CharacterBuilder.h"
#include "game/Scenes/Common/SceneBase.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/DressUp/ClosetPanel.h"
#include "game/Scenes/DressUp/DressUpPanels.h"
#include "game/Scenes/DressUp/RoomPanel.h"
#include "game/Scripts/DressUp/DressUpManager.h"
#include "game/Scripts/DressUp/FullScreen.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/SavedKeys.h"

namespace bellacove::game {
namespace {

struct Counts {
    size_t tabs = 0;
    std::vector<std::string> tabNames;
    size_t swatches = 0;
    size_t mostOwned = 0;  ///< owned items of the category she owns most of
    bool ownsAll = true;   ///< of every category
};

// The row count of a table, or 0 (logged) when it cannot be read.
template <class Count>
size_t rowsOf(Count count) {
    try {
        return count();
    } catch (const engine::DataError& e) {
        engine::logError(e.what());
        return 0;
    }
}

Counts countRows() {
    Counts c;
    try {
        for (const DressTabRow& row : Catalogue::dressTabs(saved::language.get()))
            c.tabNames.push_back(*row.tab);
    } catch (const engine::DataError& e) {
        engine::logError(e.what());
    }
    c.tabs = c.tabNames.size();
    c.swatches = rowsOf([] { return Catalogue::colorPalette().size(); });
    try {
        std::map<std::string, size_t> owned;
        for (const DressRow& row : Catalogue::dress()) {
            if (saved::myDress(*row.image).get() > 0)
                c.mostOwned = std::max(c.mostOwned, ++owned[*row.category]);
            else
                c.ownsAll = false;
        }
    } catch (const engine::DataError& e) {
        engine::logError(e.what());
    }
    return c;
}

// The tray at the bottom of the screen, laid out from its top edge down: palette, two rows
// of tabs, the items of the tab, then a line that says where more come from. It is as tall
// as the rows of what she owns need (the same for every tab, so the tray never jumps as she
// switches), and the character stands on the floor just above it on every screen shape.
constexpr float kPaletteY = 85;  ///< the palette's middle
constexpr float kTabsTop = 170;
constexpr float kItemsTop = 440;
constexpr float kTrayFoot = 30;    ///< under the last row of items
constexpr float kCaption = 90;     ///< the line under the items
constexpr float kItemsMost = 512;  ///< four rows of full-size cells; more rows shrink them
constexpr float kTrayWidth = 1032;
constexpr int kTabColumns = 8;
constexpr int kItemColumns = 8;
constexpr int kSwatchColumns = 16;
constexpr float kGap = 8;
// Between the tray's top and her soles: room for her shadow.
constexpr float kStandGap = 40;
// Over a tray of one or two rows she is drawn larger: the floor has room for it.
constexpr float kHeightLowTray = 860;
constexpr float kHeightTallTray = 760;
constexpr float kLowTray = 760;

// A grid on the tray whose top edge lies `top` below the tray's, which is `tray` tall.
engine::Element& grid(engine::Element& parent, std::string name, float tray, float top,
                      float height, int columns, float cell, float gap) {
    auto& g = ui::place(parent, std::move(name), ui::kBottom, 0, top - tray, kTrayWidth, height);
    g.transform().pivot = {0.5f, 0};
    float used = columns * cell + (columns - 1) * gap;
    g.grid() = {columns, {cell, cell}, {gap, gap}, {(kTrayWidth - used) / 2, 0}};
    return g;
}

}  // namespace

void buildDressUpScene(engine::Scene& scene) {
    scene.camera().background = ui::rgb(0xFFF3E8);
    auto& canvas = scene.canvas();
    auto& managers = scene.world().child("Managers");
    addSceneBase(scene);
    Counts counts = countRows();

    auto& m = managers.child("DressUpManager").add<DressUpManager>();
    auto& full = managers.child("FullScreen").add<FullScreen>();

    // What she owns of the fullest category fits without scrolling: as many rows as it needs,
    // the cells shrinking when there are many.
    int rows =
        std::max<int>(1, static_cast<int>((counts.mostOwned + kItemColumns - 1) / kItemColumns));
    float byWidth = (kTrayWidth - (kItemColumns - 1) * kGap) / kItemColumns;
    float byHeight = (kItemsMost - (rows - 1) * kGap) / rows;
    float itemCell = std::min(byWidth, byHeight);
    float itemsHeight = rows * itemCell + (rows - 1) * kGap;
    float caption = counts.ownsAll ? 0 : kCaption;
    float tray = kItemsTop + itemsHeight + caption + kTrayFoot;

    // The room (built below, in the world) is the backdrop. The character stands on its
    // floor above the tray, large enough to see a blush change, her feet never under it.
    const float kHeight = tray <= kLowTray ? kHeightLowTray : kHeightTallTray;
    auto& me = ui::place(canvas, "MyCharacter", ui::kBottom, 0,
                         -(tray + kStandGap) - kHeight * (FullScreen::kSoles - 0.5f),
                         456 * kHeight / kHeightTallTray, kHeight);
    me.animation() = {engine::Tween::Bob, false, 0, 2.6f, 6};
    m.ani_CharacterIdle = &me;
    // Her shadow on the floor, under her soles.
    ui::image(me, "Shadow", "UI/Image_Shadow", ui::kCenter, 0,
              kHeight * (FullScreen::kSoles - 0.5f), 320, 68);
    m.imageList_Dress = buildCharacter(me, "Layers").layers;

    // Everything the full-screen view hides.
    auto& uiDress = ui::fill(canvas, "UI_Dress");
    full.uiDress = &uiDress;

    auto& home =
        ui::image(uiDress, "Btn_GoToMain", "UI/Btn_Home", ui::kTopLeft, 110, 110, 150, 150);
    ui::bindPress(home, m, "Btn_GoToMain", &DressUpManager::Btn_GoToMain);
    auto& open = ui::image(uiDress, "Btn_FullScreen", "UI/Btn_FullScreen", ui::kTopRight, -110, 110,
                           150, 150);
    ui::bindPress(open, full, "OpenFullScreen", &FullScreen::OpenFullScreen);
    auto& reset = ui::image(uiDress, "Btn_AllClearDress", "UI/Btn_ResetDress", ui::kTopRight, -110,
                            560, 150, 150);
    ui::bindPress(reset, m, "Btn_AllClearDress", &DressUpManager::Btn_AllClearDress);
    auto& clear = ui::image(uiDress, "Btn_ClearDress", "UI/Btn_ClearDress", ui::kTopRight, -110,
                            740, 150, 150);
    ui::bindPress(clear, m, "Btn_ClearDress", &DressUpManager::Btn_ClearDress);
    m.btn_ClearDress = &clear;

    dressup::tray(uiDress, tray);

    auto& palette = ui::image(uiDress, "Bg_ColorPalette", "UI/Bg_ColorPalette", ui::kBottom, 0,
                              kPaletteY - tray, 1060, 140);
    m.bg_ColorPalette = &palette;
    auto& swatches = ui::place(palette, "Swatches", ui::kCenter, 0, 0, kTrayWidth, 118);
    float swatch = 56, swatchGap = 6;
    float swatchesWide = kSwatchColumns * swatch + (kSwatchColumns - 1) * swatchGap;
    swatches.grid() = {kSwatchColumns,
                       {swatch, swatch},
                       {swatchGap, swatchGap},
                       {(kTrayWidth - swatchesWide) / 2, 0}};
    for (size_t i = 0; i < counts.swatches; ++i) {
        auto& s = ui::image(swatches, "Swatch" + std::to_string(i), "UI/Swatch", ui::kCenter, 0, 0,
                            swatch, swatch);
        ui::bindPress(s, m, "Btn_ChangeColor", &DressUpManager::Btn_ChangeColor);
        m.iconList_ColorPalette.push_back(&s);
    }

    float tabCell = (kTrayWidth - (kTabColumns - 1) * kGap) / kTabColumns;
    auto& tabs =
        grid(uiDress, "Tabs", tray, kTabsTop, 2 * tabCell + kGap, kTabColumns, tabCell, kGap);
    for (size_t i = 0; i < counts.tabs; ++i) {
        auto& t =
            ui::image(tabs, "Tab" + std::to_string(i), "", ui::kCenter, 0, 0, tabCell, tabCell);
        ui::bindPress(t, m, "Btn_Tab", &DressUpManager::Btn_Tab);
        ui::softenTab(t, "UI/I_" + counts.tabNames[i]);
        m.iconList_Tab.push_back(&t);
    }

    auto& items =
        grid(uiDress, "Items", tray, kItemsTop, itemsHeight, kItemColumns, itemCell, kGap);
    for (size_t i = 0; i < m.imageList_Dress.size(); ++i) {
        auto& b = ui::image(items, "Item" + std::to_string(i), "UI/Icon_Unknown", ui::kCenter, 0, 0,
                            itemCell, itemCell);
        b.sprite().preserveAspect = true;
        ui::bindPress(b, m, "Btn_ChangeDress", &DressUpManager::Btn_ChangeDress);
        // What she wears now is ticked.
        float mark = itemCell * 0.34f;
        ui::image(b, "Worn", "UI/Icon_Check_Active", ui::kBottomRight, -mark / 2, -mark / 2, mark,
                  mark)
            .setActive(false);
        m.iconList_Dress.push_back(&b);
    }

    m.text_EmptyTab = &ui::label(uiDress, "Text_EmptyTab", "", 44, ui::rgb(0x5D3A4A), ui::kBottom,
                                 0, kItemsTop + itemsHeight / 2 - tray, 900, 200);
    m.text_EmptyTab->setActive(false);
    m.text_MoreClothes =
        &ui::label(uiDress, "Text_MoreClothes", "", 38, ui::rgb(0x5D3A4A), ui::kBottom, 0,
                   kItemsTop + itemsHeight + caption / 2 - tray, 960, caption);
    m.text_MoreClothes->setActive(false);

    auto& close = ui::image(canvas, "Btn_CloseFullScreen", "UI/Btn_Close", ui::kTopRight, -110, 110,
                            150, 150);
    ui::bindPress(close, full, "CloseFullScreen", &FullScreen::CloseFullScreen);
    full.btn_CloseFullScreen = &close;
    full.character = &me;

    buildClosetPanel(scene, managers, uiDress, me, tray);
    buildRoomPanel(scene, managers, uiDress, me);
}

}  // namespace bellacove::game
