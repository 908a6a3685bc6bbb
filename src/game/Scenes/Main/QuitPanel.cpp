/*
 * Builds the hub's quit question once, as a modal card, and leaves its behaviour to a QuitQuestion
 * component that receives pointers to the elements and the presses of both buttons.
 */
#include "game/Scenes/Main/QuitPanel.h"

#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Main/Main/QuitQuestion.h"

namespace bellacove::game {

// The component keeps the addresses of `hubButtons`, the panel and the label, so those elements
// must outlive it. The label is created empty.
void buildQuitPanel(engine::Element& canvas, engine::Element& managers,
                    engine::Element& hubButtons) {
    // Sits under `managers`, outside the panel it points to.
    auto& m = managers.child("QuitQuestion").add<QuitQuestion>();
    m.hub = &hubButtons;
    auto& panel = hub::modal(canvas, "Panel_Quit", layers::kPopups);
    m.panel = &panel;
    auto& card = ui::image(panel, "Card", "UI/Panel_Small", ui::kCenter, 0, 0, 860, 640);
    card.animation() = {engine::Tween::Pop, true, 0, 0.3f, 1};
    ui::image(card, "Bag", "UI/Title_Bag", ui::kTop, 0, 20, 190, 190);
    m.question =
        &ui::label(card, "Text_Question", "", 50, hub::kInk, ui::kCenter, 0, -10, 740, 240);
    // Stay on the left where the other questions keep their close button, quit on the right.
    auto& stay = ui::image(card, "Btn_Stay", "UI/Btn_Close", ui::kBottom, -150, -110, 110, 110);
    // By now `m` holds its hub, panel and question pointers, so neither handler can run with them
    // unset.
    ui::bindPress(stay, m, "Close", &QuitQuestion::Close);
    auto& quit = ui::image(card, "Btn_Quit", "UI/Btn_Ok", ui::kBottom, 150, -110, 260, 120);
    ui::bindPress(quit, m, "Confirm", &QuitQuestion::Confirm);
    ui::image(quit, "Icon", "UI/Icon_Check_Active", ui::kCenter, 0, 0, 90, 90);
}

}  // namespace bellacove::game
