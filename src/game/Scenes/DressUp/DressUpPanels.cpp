/*
 * Builds shared interface parts under an element the caller passes in, and hands back the ones it
 * still has to work on. Labels start empty and no press is bound here, so the scene or its manager
 * supplies the words and the actions afterwards.
 */
#include "game/Scenes/DressUp/DressUpPanels.h"

#include "game/Scenes/Common/UiBuilder.h"

namespace bellacove::game::dressup {

MessagePanel messagePanel(engine::Element& canvas, std::string name, bool withClose) {
    auto& panel = ui::fill(canvas, std::move(name));
    panel.setDrawingOrder(kPanelOrder);
    panel.receivesPointer = true;
    panel.sprite().path = "UI/Panel_Dim";
    // The cat sits inside her message box, above her words, not over what the box covers.
    auto& card = ui::image(panel, "Card", "UI/Panel_Message", ui::kCenter, 0, 0, 900, 600);
    card.animation() = {engine::Tween::Pop, true, 0, 0.35f, 1};
    ui::image(card, "Cat", "Cat/Cat01", ui::kTop, 0, 120, 190, 202);
    auto& text = ui::label(card, "Text", "", 54, ui::rgb(0x5D3A4A), ui::kCenter, 0, 25, 800, 210);
    auto& confirm =
        ui::image(card, "Btn_Confirm", "UI/UI_Confirm_Active_Short", ui::kBottom, 0, -95, 300, 120);
    ui::image(confirm, "Icon", "UI/Icon_Check_Active", ui::kCenter, 0, 0, 90, 90);
    engine::Element* close = nullptr;
    if (withClose) {
        // Alone, confirm sits in the middle; with a close button the two 300-wide buttons stand at
        // 170 and -170, leaving 40 between them.
        confirm.transform().position.x = 170;
        close = &ui::image(card, "Btn_Close", "UI/UI_Confirm_Inactive_Short", ui::kBottom, -170,
                           -95, 300, 120);
        ui::image(*close, "Icon", "UI/Btn_Close", ui::kCenter, 0, 0, 80, 80);
    }
    return {&panel, &text, &confirm, close};
}

engine::Element& tabNameLabel(engine::Element& plate) {
    auto& text = ui::label(plate, "Text_TabName", "", 36, ui::rgb(0x5D3A4A), ui::kCenter, 0, -2,
                           kTabNameWidth - 60, kTabNameHeight - 16);
    text.text().bold = true;
    // A long name stays on one line, since the 64-high text box suits a single row.
    text.text().wrap = false;
    return text;
}

engine::Element& tray(engine::Element& parent, float height) {
    auto& t = ui::image(parent, "Tray", "UI/Image_PlayInventory", ui::kBottom, 0, 0, 0, height);
    // The anchors span the parent's bottom edge, so the width of 0 adds nothing to the parent's
    // own.
    t.transform().anchorMin = {0, 1};
    t.transform().anchorMax = {1, 1};
    // With the pivot on the foot, changing only size.y, as fitTray does, moves the top edge and
    // leaves the foot in place.
    t.transform().pivot = {0.5f, 1};
    t.receivesPointer = true;
    return t;
}

}  // namespace bellacove::game::dressup
