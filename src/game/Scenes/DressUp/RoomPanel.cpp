#include "game/Scenes/DressUp/RoomPanel.h"

#include <algorithm>
#include <map>

#include "engine/DataError.h"
#include "engine/Log.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/DressUp/DressUpPanels.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scripts/DressUp/BtnRemove.h"
#include "game/Scripts/DressUp/MoveFurniture.h"
#include "game/Scripts/DressUp/RoomCamera.h"
#include "game/Scripts/DressUp/RoomManager.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/SavedKeys.h"

namespace bellacove::game {
namespace {

// How many pieces the room holds at once.
constexpr int kSlots = 12;
// The wall fills the top of the room, the floor runs down from its foot (world units).
constexpr float kWallY = 6.1f;
constexpr float kFloorY = -2.9f;
// Behind every piece, whose depth is its height plus 140 to 180.
constexpr float kBackdropZ = 1000;
// The remove button floats in front of every piece.
constexpr float kRemoveZ = -1000;

// The editor's tray at the bottom of the screen, laid out from its bottom edge up: a line
// that says where more pieces come from (while some are still to buy), the pieces of the tab
// in one row, or two once she owns more of a kind than one row shows (they scroll sideways),
// and the tabs along its top. It stays below the lowest place a piece may stand on every
// screen shape.
constexpr float kTab = 130;
constexpr float kCell = 190;
constexpr float kCellGap = 12;
constexpr float kListWidth = 1040;
constexpr float kListPad = 4;    ///< above the first row and below the last
constexpr float kTrayFoot = 40;  ///< under the list, or under its line
constexpr float kCaption = 80;
constexpr float kTabsGap = 25;   ///< between the tabs and the list
constexpr float kTrayHead = 50;  ///< above the tabs

struct Rows {
    size_t tabs = 0;
    size_t pieces = 0;
    std::vector<std::string> categories;
    size_t mostOwned = 0;  ///< owned pieces of the category she owns most of
    bool ownsAll = true;
};

Rows countRows() {
    Rows r;
    try {
        for (const FurnitureTabRow& row : Catalogue::furnitureTabs(saved::language.get()))
            r.categories.push_back(*row.category);
        r.tabs = r.categories.size();
        r.pieces = Catalogue::furniture().size();
        std::map<std::string, size_t> owned;
        for (const FurnitureRow& row : Catalogue::furniture()) {
            if (saved::roomFurniture(*row.image).get() == 1)
                r.mostOwned = std::max(r.mostOwned, ++owned[*row.category]);
            else
                r.ownsAll = false;
        }
    } catch (const engine::DataError& e) {
        engine::logError(e.what());  // the manager meets the same error and says no more
    }
    return r;
}

}  // namespace

void buildRoomPanel(engine::Scene& scene, engine::Element& managers, engine::Element& uiDress,
                    engine::Element& me) {
    auto& canvas = scene.canvas();
    auto& m = managers.child("RoomManager").add<RoomManager>();
    m.uiDress = &uiDress;
    m.myCharacter = &me;
    Rows rows = countRows();

    // The room itself, in the world behind the interface.
    auto& room = scene.world().child("Room");
    room.add<RoomCamera>();
    auto& wall = room.child("Wall");
    wall.at(0, kWallY).transform().z = kBackdropZ;
    m.imageWall = &wall;
    auto& floor = room.child("Floor");
    floor.at(0, kFloorY).transform().z = kBackdropZ + 1;
    m.imageFloor = &floor;
    auto& pieces = room.child("Furniture");
    for (int i = 0; i < kSlots; ++i) {
        auto& slot = pieces.child(std::to_string(i));
        slot.sprite();
        slot.receivesPointer = true;
        slot.draggable = true;
        slot.add<MoveFurniture>();
        m.furnitureList.push_back(&slot);
    }
    auto& front = room.child("Front");
    front.transform().z = kRemoveZ;
    auto& remove = front.child("Btn_RemoveFurniture");
    remove.sprite().path = "UI/Btn_Remove";
    remove.sized(0.9f, 0.9f);
    remove.receivesPointer = true;
    remove.add<BtnRemove>();
    m.btn_RemoveFurniture = &remove;

    auto& open = ui::image(uiDress, "Btn_OpenEditRoom", "UI/Btn_EditRoom", ui::kTopLeft,
                           dressup::kButtonEdge, dressup::kButtonLowRow, dressup::kButtonSize,
                           dressup::kButtonSize);
    ui::bindPress(open, m, "Btn_OpenEditRoom", &RoomManager::Btn_OpenEditRoom);
    hub::caption(open, 1104, dressup::kCaptionWidth);

    // The editor.
    auto& editor = ui::fill(canvas, "UI_Room");
    m.uiRoom = &editor;
    auto& done =
        ui::image(editor, "Btn_CloseEditRoom", "UI/Btn_Close", ui::kTopRight, -110, 110, 150, 150);
    ui::bindPress(done, m, "Btn_CloseEditRoom", &RoomManager::Btn_CloseEditRoom);
    auto& clear = ui::image(editor, "Btn_Open_CatMessage_ClearRoom", "UI/Btn_ClearRoom",
                            ui::kTopLeft, 110, 110, 150, 150);
    ui::bindPress(clear, m, "Btn_Open_CatMessage_ClearRoom",
                  &RoomManager::Btn_Open_CatMessage_ClearRoom);
    hub::caption(clear, 1110, dressup::kCaptionWidth);

    const int perRow = static_cast<int>((kListWidth - kCellGap) / (kCell + kCellGap));
    const int listRows = rows.mostOwned > static_cast<size_t>(perRow) ? 2 : 1;
    const float listHeight = listRows * kCell + (listRows - 1) * kCellGap + 2 * kListPad;
    const float caption = rows.ownsAll ? 0 : kCaption;
    // Heights from the tray's bottom edge, negative upwards.
    const float listBottom = -(kTrayFoot + caption);
    const float listY = listBottom - listHeight / 2;
    const float tabsY = listBottom - listHeight - kTabsGap - kTab / 2;
    const float trayHeight = -tabsY + kTab / 2 + kTrayHead;
    dressup::tray(editor, trayHeight);
    // The selected tab's name on a ribbon over the tray's top edge, as on the dressing tray.
    auto& tabName = ui::image(editor, "TabName", "UI/Panel_Header", ui::kBottom, dressup::kTabNameX,
                              -trayHeight - dressup::kTabNameLift, dressup::kTabNameWidth,
                              dressup::kTabNameHeight);
    m.text_TabName = &dressup::tabNameLabel(tabName);
    float tabsWide = static_cast<float>(rows.tabs) * (kTab + kCellGap) - kCellGap;
    for (size_t i = 0; i < rows.tabs; ++i) {
        float x = -tabsWide / 2 + kTab / 2 + static_cast<float>(i) * (kTab + kCellGap);
        auto& tab = ui::image(editor, rows.categories[i], "UI/I_Room_" + rows.categories[i],
                              ui::kBottom, x, tabsY, kTab, kTab);
        ui::bindPress(tab, m, "Btn_RoomTab", &RoomManager::Btn_RoomTab);
        ui::softenTab(tab, "UI/I_Room_" + rows.categories[i]);
        m.iconList_Tab.push_back(&tab);
    }

    auto& list = ui::scrollList(editor, "List", "Items", ui::kBottom, -kListWidth / 2, listY,
                                kListWidth, listHeight, engine::ScrollAxis::Horizontal);
    list.grid() = {0, {kCell, kCell}, {kCellGap, kCellGap}, {kCellGap, kListPad}, listRows};
    for (size_t k = 0; k < rows.pieces; ++k) {
        auto& cell = ui::image(list, "Choice" + std::to_string(k), "UI/Frame_Item", ui::kCenter, 0,
                               0, kCell, kCell);
        ui::image(cell, "Icon", "", ui::kCenter, 0, 0, kCell - 30, kCell - 30)
            .sprite()
            .preserveAspect = true;
        ui::bindPress(cell, m, "Btn_Furniture", &RoomManager::Btn_Furniture);
        m.iconList_Furniture.push_back(&cell);
    }
    m.text_EmptyTab = &ui::label(editor, "Text_EmptyTab", "", 44, ui::rgb(0x5D3A4A), ui::kBottom, 0,
                                 listY, 900, std::max(160.f, listHeight));
    if (caption > 0)
        m.text_MoreFurniture = &ui::label(editor, "Text_MoreFurniture", "", 38, ui::rgb(0x5D3A4A),
                                          ui::kBottom, 0, -kTrayFoot - caption / 2, 960, caption);

    auto clearRoom = dressup::messagePanel(canvas, "Panel_CatMessage_ClearRoom", true);
    m.panel_CatMessage_ClearRoom = clearRoom.panel;
    m.textClearRoom = clearRoom.text;
    ui::bindPress(*clearRoom.confirm, m, "Btn_Confirm_ClearRoom",
                  &RoomManager::Btn_Confirm_ClearRoom);
    ui::bindPress(*clearRoom.close, m, "Btn_Close_CatMessage_ClearRoom",
                  &RoomManager::Btn_Close_CatMessage_ClearRoom);
    auto overCount = dressup::messagePanel(canvas, "Panel_CatMessage_OverCount", false);
    m.panel_CatMessage_OverCount = overCount.panel;
    m.textOverCount = overCount.text;
    ui::bindPress(*overCount.confirm, m, "Btn_CloseCatMessage_OverCount",
                  &RoomManager::Btn_CloseCatMessage_OverCount);
}

}  // namespace bellacove::game
