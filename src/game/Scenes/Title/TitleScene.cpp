#include "game/Scenes/Title/TitleScene.h"

#include "game/Scenes/Common/SceneBase.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scripts/Title/TitleManager.h"

namespace bellacove::game {

void buildTitleScene(engine::Scene& scene) {
    scene.camera().background = ui::rgb(0xFCE4EC);
    auto& canvas = scene.canvas();
    auto& bg = ui::fill(canvas, "Background");
    bg.sprite().path = "UI/Title_Background";

    auto& logo = ui::place(canvas, "Logo", ui::kCenter, 0, -330, 960, 420);
    auto& name = ui::label(logo, "Text_Name", "Bellacove", 190, ui::rgb(0xB03A6B), ui::kCenter, 0,
                           -30, 960, 240);
    name.text().bold = true;
    name.text().outline = engine::Color::white();
    ui::label(logo, "Text_Tagline", "~ boutique ~", 72, ui::rgb(0x8E5B8F), ui::kCenter, 0, 130, 800,
              100);
    logo.animation() = {engine::Tween::Pulse, true, 0, 2.4f, 0.6f};

    auto& bag = ui::image(canvas, "Bag", "UI/Title_Bag", ui::kCenter, 0, 300, 420, 420);
    bag.animation() = {engine::Tween::Bob, true, 0, 1.8f, 14};

    canvas.child("TitleManager").add<TitleManager>();
    // The title itself is the first thing seen: no incoming curtain over it.
    addSceneBase(scene, false);
}

}  // namespace bellacove::game
