#include "game/Scenes/DressUp/ClosetPanel.h"

#include <algorithm>

#include "game/Scenes/Common/CharacterBuilder.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/DressUp/DressUpPanels.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scripts/DressUp/ClosetManager.h"
#include "game/Scripts/DressUp/DressUpManager.h"

namespace bellacove::game {
namespace {

// The preview stands in its frame under the character, the pages either side of it, all on
// the tray at the bottom of the screen: the page's number at the tray's top, the frame under
// it and the buttons along the bottom (heights from the screen's bottom, negative upwards).
constexpr float kPageY = 85;      ///< below the tray's top
constexpr float kFrameTop = 115;  ///< below the tray's top; the page's plate overlaps it
constexpr float kFrameWidth = 422;
constexpr float kFrameHeight = 560;
constexpr float kButtonsY = -150;

}  // namespace

void buildClosetPanel(engine::Scene& scene, engine::Element& managers, engine::Element& uiDress,
                      engine::Element& me, float dressingTray) {
    const float tray = dressup::kClosetTrayHeight;
    const float kFrameY = kFrameTop + kFrameHeight / 2 - tray;
    auto& canvas = scene.canvas();
    auto& m = managers.child("ClosetManager").add<ClosetManager>();
    DressUpManager& dress = *managers.find("DressUpManager")->get<DressUpManager>();
    m.myCharacter = &me;
    m.closetLift = tray - dressingTray;
    m.ui_DressUp = &uiDress;
    m.imageList_Dress = dress.imageList_Dress;

    auto& open =
        ui::image(uiDress, "Btn_OpenCloset", "UI/Btn_Closet", ui::kTopLeft, dressup::kButtonInner,
                  dressup::kButtonTopRow, dressup::kButtonSize, dressup::kButtonSize);
    ui::bindPress(open, m, "Btn_OpenCloset", &ClosetManager::Btn_OpenCloset);
    hub::caption(open, 1103, dressup::kCaptionWidth);

    auto& closet = ui::fill(canvas, "UI_Closet");
    m.ui_Closet = &closet;
    auto& close =
        ui::image(closet, "Btn_CloseCloset", "UI/Btn_Close", ui::kTopRight, -110, 110, 150, 150);
    ui::bindPress(close, m, "Btn_CloseCloset", &ClosetManager::Btn_CloseCloset);
    dressup::tray(closet, tray);
    ui::image(closet, "Frame", "UI/Frame_Closet", ui::kBottom, 0, kFrameY, kFrameWidth,
              kFrameHeight);
    auto& back = ui::image(closet, "Btn_Back", "UI/Btn_Back", ui::kBottom, -380, kFrameY, 150, 150);
    ui::bindPress(back, m, "Btn_Back", &ClosetManager::Btn_Back);
    m.btn_Back = &back;
    auto& next = ui::image(closet, "Btn_Next", "UI/Btn_Next", ui::kBottom, 380, kFrameY, 150, 150);
    ui::bindPress(next, m, "Btn_Next", &ClosetManager::Btn_Next);
    m.btn_Next = &next;
    auto& page =
        ui::image(closet, "Page", "UI/Panel_Header", ui::kBottom, 0, kPageY - tray, 320, 90);
    m.text_Page =
        &ui::label(page, "Text_Page", "1 / 50", 46, ui::rgb(0x5D3A4A), ui::kCenter, 0, 0, 240, 70);
    m.text_Page->text().bold = true;
    auto& load =
        ui::image(closet, "Btn_LoadDress", "UI/Btn_Load", ui::kBottom, 0, kButtonsY, 150, 150);
    ui::bindPress(load, m, "Btn_LoadDress", &ClosetManager::Btn_LoadDress);
    hub::caption(load, 1108, dressup::kCaptionWidth);
    auto& erase = ui::image(closet, "Btn_DeleteDress", "UI/Btn_Delete", ui::kBottom, 260, kButtonsY,
                            150, 150);
    ui::bindPress(erase, m, "Btn_DeleteDress", &ClosetManager::Btn_DeleteDress);
    hub::caption(erase, 1109, dressup::kCaptionWidth);

    auto& save = ui::fill(canvas, "UI_ClosetSave");
    m.ui_ClosetSave = &save;
    auto& saveButton =
        ui::image(save, "Btn_SaveDress", "UI/Btn_Save", ui::kBottom, -260, kButtonsY, 150, 150);
    ui::bindPress(saveButton, m, "Btn_SaveDress", &ClosetManager::Btn_SaveDress);
    hub::caption(saveButton, 1107, dressup::kCaptionWidth);

    // The preview wears what the shown slot holds, over its frame.
    auto& preview = ui::place(canvas, "Character_Closet", ui::kBottom, 0, kFrameY + 10,
                              kFrameWidth * 0.8f, kFrameHeight * 0.9f);
    m.character_Closet = &preview;
    m.imageList_DressCloset = buildCharacter(preview, "Layers").layers;
    // An empty slot says so on its frame, under the hanger.
    m.text_EmptySlot = &ui::label(closet, "Text_EmptySlot", "", 40, ui::rgb(0x5D3A4A), ui::kBottom,
                                  0, kFrameY + 30, kFrameWidth - 70, kFrameHeight - 220);
    dress.imageList_DressCloset = m.imageList_DressCloset;

    auto message = dressup::messagePanel(canvas, "Panel_ClosetMessage", true);
    // The question lies over the tray, so the outfit it asks about stays in view above it.
    message.panel->find("Card")->anchored(0.5f, 1).at(0, -tray / 2);
    m.panel_closetMessage = message.panel;
    m.text_Description = message.text;
    ui::bindPress(*message.confirm, m, "Btn_Confirm", &ClosetManager::Btn_Confirm);
    ui::bindPress(*message.close, m, "Btn_CloseClosetMessage",
                  &ClosetManager::Btn_CloseClosetMessage);
}

}  // namespace bellacove::game
