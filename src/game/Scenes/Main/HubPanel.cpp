#include "game/Scenes/Main/HubPanel.h"

namespace bellacove::game::hub {

engine::Element& modal(engine::Element& canvas, std::string name, int order) {
    auto& panel = ui::fill(canvas, std::move(name));
    panel.setDrawingOrder(order);
    panel.receivesPointer = true;
    panel.sprite().path = "UI/Panel_Dim";
    return panel;
}

LargeCard largeCard(engine::Element& panel) {
    auto& card = ui::image(panel, "Card", "UI/Panel_Large", ui::kCenter, 0, 40, 1020, 1560);
    ui::image(card, "Header", "UI/Panel_Header", ui::kTop, 0, 80, 700, 120);
    auto& title = ui::label(card, "Text_Title", "", 58, kInk, ui::kTop, 0, 80, 640, 90);
    title.text().bold = true;
    auto& close = ui::image(card, "Btn_Close", "UI/Btn_Close", ui::kTopRight, -60, 60, 100, 100);
    return {&card, &title, &close};
}

engine::Element& badge(engine::Element& button, std::string name) {
    auto& b = ui::image(button, std::move(name), "UI/Badge_Alarm", ui::kTopRight, -20, 20, 56, 56);
    b.animation() = {engine::Tween::Pulse, true, 0, 1.0f, 1};
    return b;
}

}  // namespace bellacove::game::hub
