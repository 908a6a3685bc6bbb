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
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scripts/DressUp/DressUpManager.h"
#include "game/Scripts/DressUp/FullScreen.h"
#include "game/Scripts/DressUp/StandInRoom.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/SavedKeys.h"

namespace bellacove::game {
namespace {

struct TabCount {
    size_t owned = 0, listed = 0;
    bool palette = false;
};

struct Counts {
    size_t tabs = 0;
    std::vector<std::string> tabNames;
    std::vector<TabCount> perTab;
    size_t swatches = 0;
    size_t mostOwned = 0;  ///< owned items of the category she owns most of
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
    c.perTab.resize(c.tabs);
    c.swatches = rowsOf([] { return Catalogue::colorPalette().size(); });
    try {
        size_t i = 0;
        for (const DressTabRow& row : Catalogue::dressTabs(saved::language.get()))
            c.perTab[i++].palette = *row.palette == "TRUE";
        for (const DressRow& row : Catalogue::dress()) {
            auto tab = std::find(c.tabNames.begin(), c.tabNames.end(), *row.category);
            if (tab == c.tabNames.end()) continue;
            TabCount& count = c.perTab[static_cast<size_t>(tab - c.tabNames.begin())];
            ++count.listed;
            if (saved::myDress(*row.image).get() > 0)
                c.mostOwned = std::max(c.mostOwned, ++count.owned);
        }
    } catch (const engine::DataError& e) {
        engine::logError(e.what());
    }
    return c;
}

// The tray at the bottom of the screen, laid out from its bottom edge up: two rows of tabs,
// a line that says where more come from (under a tab she owns only part of), the items of the
// tab in as many rows as they need, and the palette of a tab that takes a colour. It is as
// tall as the tab shown needs, its tabs staying where the finger left them; the character
// stands on the floor above the tallest it grows to, so she never moves as the tabs change.
constexpr float kTrayFoot = 30;     ///< under the tabs
constexpr float kTrayHead = 30;     ///< over the top row
constexpr float kRowGap = 18;       ///< between the tray's parts
constexpr float kCaption = 80;      ///< the line over the tabs
constexpr float kEmptyItems = 150;  ///< where an empty tab says so
constexpr float kPalette = 140;
constexpr float kItemsMost = 512;  ///< four rows of full-size cells; more rows shrink them
constexpr float kTrayWidth = 1032;
constexpr int kTabColumns = 8;
constexpr int kItemColumns = 8;
constexpr int kSwatchColumns = 16;
constexpr float kGap = 8;
// Between the tray's top and her soles: room for her shadow.
constexpr float kStandGap = 40;
// Over a low tray she is drawn larger: the floor has room for it.
constexpr float kHeightLowTray = 860;
constexpr float kHeightTallTray = 760;
constexpr float kLowTray = 900;

// Where the parts of the tray lie for one tab (heights above the tray's bottom edge).
struct TrayPlan {
    float tabsBottom = kTrayFoot;
    float captionMiddle = 0;
    float itemsBottom = 0, itemsTop = 0;
    float paletteMiddle = 0;
    float height = 0;
};

TrayPlan planTray(float tabsHeight, float cell, size_t owned, bool palette, bool more) {
    TrayPlan p;
    float y = p.tabsBottom + tabsHeight + kRowGap;
    p.captionMiddle = y + kCaption / 2;
    if (more) y += kCaption + kRowGap;
    int rows = std::max<int>(1, static_cast<int>((owned + kItemColumns - 1) / kItemColumns));
    p.itemsBottom = y;
    p.itemsTop = y + (owned == 0 ? kEmptyItems : rows * cell + (rows - 1) * kGap);
    y = p.itemsTop + kRowGap;
    p.paletteMiddle = y + kPalette / 2;
    if (palette) y += kPalette;
    p.height = y + kTrayHead - kRowGap;
    return p;
}

// A grid on the tray whose top edge lies `top` above the screen's bottom (negative upwards).
engine::Element& grid(engine::Element& parent, std::string name, float top, float height,
                      int columns, float cell) {
    auto& g = ui::place(parent, std::move(name), ui::kBottom, 0, top, kTrayWidth, height);
    g.transform().pivot = {0.5f, 0};
    float used = columns * cell + (columns - 1) * kGap;
    g.grid() = {columns, {cell, cell}, {kGap, kGap}, {(kTrayWidth - used) / 2, 0}};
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
    float tabCell = (kTrayWidth - (kTabColumns - 1) * kGap) / kTabColumns;
    float tabsHeight = 2 * tabCell + kGap;
    float tray = planTray(tabsHeight, itemCell, 0, false, false).height;
    for (const TabCount& t : counts.perTab)
        tray = std::max(tray, planTray(tabsHeight, itemCell, t.owned, t.palette,
                                       t.owned > 0 && t.owned < t.listed)
                                  .height);

    // The room (built below, in the world) is the backdrop. The character stands on its
    // floor above the tray, large enough to see a blush change, her feet never under it.
    const float kHeight = tray <= kLowTray ? kHeightLowTray : kHeightTallTray;
    auto& me = ui::place(canvas, "MyCharacter", ui::kBottom, 0,
                         -(tray + kStandGap) - kHeight * (FullScreen::kSoles - 0.5f),
                         456 * kHeight / kHeightTallTray, kHeight);
    me.animation() = {engine::Tween::Bob, false, 0, 2.6f, 6};
    me.add<StandInRoom>().soles = FullScreen::kSoles;
    m.ani_CharacterIdle = &me;
    // Her shadow on the floor, under her soles.
    ui::image(me, "Shadow", "UI/Image_Shadow", ui::kCenter, 0,
              kHeight * (FullScreen::kSoles - 0.5f), 320, 68);
    m.imageList_Dress = buildCharacter(me, "Layers").layers;

    // Everything the full-screen view hides.
    auto& uiDress = ui::fill(canvas, "UI_Dress");
    full.uiDress = &uiDress;

    using dressup::kButtonEdge, dressup::kButtonInner, dressup::kButtonLowRow, dressup::kButtonSize,
        dressup::kButtonTopRow;
    auto& home = ui::image(uiDress, "Btn_GoToMain", "UI/Btn_Home", ui::kTopLeft, kButtonEdge,
                           kButtonTopRow, kButtonSize, kButtonSize);
    ui::bindPress(home, m, "Btn_GoToMain", &DressUpManager::Btn_GoToMain);
    hub::caption(home, 1101, dressup::kCaptionWidth);
    auto& open = ui::image(uiDress, "Btn_FullScreen", "UI/Btn_FullScreen", ui::kTopRight,
                           -kButtonEdge, kButtonTopRow, kButtonSize, kButtonSize);
    ui::bindPress(open, full, "OpenFullScreen", &FullScreen::OpenFullScreen);
    hub::caption(open, 1102, dressup::kCaptionWidth);
    auto& reset = ui::image(uiDress, "Btn_AllClearDress", "UI/Btn_ResetDress", ui::kTopRight,
                            -kButtonInner, kButtonTopRow, kButtonSize, kButtonSize);
    ui::bindPress(reset, m, "Btn_AllClearDress", &DressUpManager::Btn_AllClearDress);
    hub::caption(reset, 1105, dressup::kCaptionWidth);
    auto& clear = ui::image(uiDress, "Btn_ClearDress", "UI/Btn_ClearDress", ui::kTopRight,
                            -kButtonEdge, kButtonLowRow, kButtonSize, kButtonSize);
    ui::bindPress(clear, m, "Btn_ClearDress", &DressUpManager::Btn_ClearDress);
    hub::caption(clear, 1106, dressup::kCaptionWidth);
    m.btn_ClearDress = &clear;

    auto& trayImage = dressup::tray(uiDress, tray);

    auto& palette = ui::image(uiDress, "Bg_ColorPalette", "UI/Bg_ColorPalette", ui::kBottom, 0, 0,
                              1060, kPalette);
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

    auto& tabs = grid(uiDress, "Tabs", -kTrayFoot - tabsHeight, tabsHeight, kTabColumns, tabCell);
    for (size_t i = 0; i < counts.tabs; ++i) {
        auto& t =
            ui::image(tabs, "Tab" + std::to_string(i), "", ui::kCenter, 0, 0, tabCell, tabCell);
        ui::bindPress(t, m, "Btn_Tab", &DressUpManager::Btn_Tab);
        ui::softenTab(t, "UI/I_" + counts.tabNames[i]);
        m.iconList_Tab.push_back(&t);
    }

    // A card under each item she owns of the tab shown, so the tray reads as her wardrobe; the
    // cards close up as the items do, the first `owned` shown.
    auto& cards = grid(uiDress, "ItemCards", 0, itemsHeight, kItemColumns, itemCell);
    std::vector<engine::Element*> cardList;
    for (size_t i = 0; i < counts.mostOwned; ++i) {
        auto& card = ui::image(cards, "Card" + std::to_string(i), "UI/Frame_Item", ui::kCenter, 0,
                               0, itemCell, itemCell);
        card.setActive(false);
        cardList.push_back(&card);
    }
    auto& items = grid(uiDress, "Items", 0, itemsHeight, kItemColumns, itemCell);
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
                                 0, 0, 900, kEmptyItems);
    m.text_EmptyTab->setActive(false);
    m.text_MoreClothes = &ui::label(uiDress, "Text_MoreClothes", "", 38, ui::rgb(0x5D3A4A),
                                    ui::kBottom, 0, 0, 960, kCaption);
    m.text_MoreClothes->setActive(false);
    // The selected tab's name on a ribbon over the tray's top edge, on the left, clear of her
    // shadow in the middle.
    auto& tabName =
        ui::image(uiDress, "TabName", "UI/Panel_Header", ui::kBottom, dressup::kTabNameX, 0,
                  dressup::kTabNameWidth, dressup::kTabNameHeight);
    m.text_TabName = &dressup::tabNameLabel(tabName);
    m.fitTray = [&trayImage, &palette, &items, &cards, cardList, &tabName, empty = m.text_EmptyTab,
                 more = m.text_MoreClothes, tabsHeight,
                 itemCell](size_t owned, bool withPalette, bool withMore) {
        TrayPlan p = planTray(tabsHeight, itemCell, owned, withPalette, withMore);
        trayImage.transform().size.y = p.height;
        tabName.transform().position.y = -p.height - dressup::kTabNameLift;
        items.transform().position.y = -p.itemsTop;
        cards.transform().position.y = -p.itemsTop;
        for (size_t i = 0; i < cardList.size(); ++i) cardList[i]->setActive(i < owned);
        empty->transform().position.y = -(p.itemsBottom + p.itemsTop) / 2;
        more->transform().position.y = -p.captionMiddle;
        palette.transform().position.y = -p.paletteMiddle;
    };

    auto& close = ui::image(canvas, "Btn_CloseFullScreen", "UI/Btn_Close", ui::kTopRight, -110, 110,
                            150, 150);
    ui::bindPress(close, full, "CloseFullScreen", &FullScreen::CloseFullScreen);
    full.btn_CloseFullScreen = &close;
    full.character = &me;

    buildClosetPanel(scene, managers, uiDress, me, tray);
    buildRoomPanel(scene, managers, uiDress, me);
}

}  // namespace bellacove::game
