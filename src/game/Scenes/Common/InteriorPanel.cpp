/*
 * Lays out the full-screen interior panel and hands its moving parts to the InteriorManager that
 * sits on it. Pictures, places and looping animations are fixed here, while the shop name and the
 * description are left empty.
 */
#include "game/Scenes/Common/InteriorPanel.h"

#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scripts/Main/Main/InteriorManager.h"

namespace bellacove::game {

engine::Element& buildInteriorPanel(engine::Element& canvas, int drawingOrder) {
    auto& panel = ui::fill(canvas, "Panel_Interior");
    panel.setDrawingOrder(drawingOrder);
    panel.receivesPointer = true;
    panel.sprite().path = "UI/Title_Background";
    // Added before its pictures exist, so its constructor cannot use them; the pointers are filled
    // in below as the elements are made.
    auto& interior = panel.add<InteriorManager>();

    auto& hammer =
        ui::image(panel, "Image_Hammer", "UI/Image_Hammer", ui::kCenter, 40, -80, 420, 420);
    hammer.animation() = {engine::Tween::Swing, true, 0, 0.55f, 28};
    interior.image_Hammer = &hammer;

    auto& effect =
        ui::image(panel, "Image_Effect", "UI/Image_Effect", ui::kCenter, 0, -120, 900, 900);
    effect.animation() = {engine::Tween::Pulse, true, 0, 1.2f, 1.5f};
    interior.image_Effect = &effect;

    auto& message =
        ui::image(panel, "Image_Message", "UI/Image_Message", ui::kCenter, 0, 330, 900, 300);
    message.animation() = {engine::Tween::Pop, true, 0, 0.5f, 1};
    // A child of the message picture, so it is placed from that picture's centre and is hidden
    // along with it.
    auto& name = ui::label(message, "Text_ShopName", "", 96, ui::rgb(0x8E3B5E), ui::kCenter, 0, 10,
                           760, 160);
    name.text().bold = true;
    interior.image_Message = &message;
    interior.text_ShopName = &name;

    // Centred 300 above the panel's bottom edge, so it spans 200 to 400 above it.
    auto& description = ui::label(panel, "Text_Description_Interior", "", 56, ui::rgb(0x553342),
                                  ui::kBottom, 0, -300, 940, 200);
    interior.text_Description_Interior = &description;
    return panel;
}

}  // namespace bellacove::game
