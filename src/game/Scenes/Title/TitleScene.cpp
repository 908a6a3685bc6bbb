#include "game/Scenes/Title/TitleScene.h"

#include "game/Scenes/Common/SceneBase.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scripts/Global/LoadingManager.h"
#include "game/Scripts/Title/TitleManager.h"

namespace bellacove::game {
namespace {

// The game's drawn wordmark over its bag, as the title shows it.
void titleArt(engine::Element& parent) {
    auto& logo = ui::place(parent, "Logo", ui::kCenter, 0, -330, 960, 420);
    // The picture keeps its own proportions (1368 x 343) across the logo's width.
    ui::image(logo, "Image_Name", "UI/Title_Logo", ui::kCenter, 0, -30, 960, 241);
    auto& tagline = ui::label(logo, "Text_Tagline", "~ boutique ~", 72, ui::rgb(0x8E5B8F),
                              ui::kCenter, 0, 130, 800, 100);
    tagline.text().bold = true;
    tagline.text().outline = engine::Color::white();
    logo.animation() = {engine::Tween::Pulse, true, 0, 2.4f, 0.6f};
    // The bag stands on the row of tiles the background draws (their tops at 1300 of its
    // 1920), wherever the screen's shape puts them, rather than in front of the middle two.
    auto& bag = ui::image(parent, "TitleBag", "UI/Title_Bag", ui::kCenter, 0, 0, 420, 420);
    bag.anchored(0.5f, 1300.f / 1920).at(0, -180);
    bag.animation() = {engine::Tween::Bob, true, 0, 1.8f, 14};
}

}  // namespace

void buildTitleScene(engine::Scene& scene) {
    scene.camera().background = ui::rgb(0xFCE4EC);
    auto& canvas = scene.canvas();
    auto& bg = ui::fill(canvas, "Background");
    bg.sprite().path = "UI/Title_Background";
    titleArt(canvas);

    canvas.child("TitleManager").add<TitleManager>();
    // The title is the first thing seen: no incoming curtain over it. Its way out starts at
    // once, so the outgoing overlay is the title card itself, with the dots turning below.
    auto& loading = addSceneBase(scene, false);
    engine::Element& out = *loading.panel_Loading_Out;
    out.sprite().path = "UI/Title_Background";
    titleArt(out);
    if (auto* spinner = out.find("Spinner")) spinner->at(0, 720).sized(160, 160);
    if (auto* smallBag = out.find("Bag")) smallBag->setActive(false);
}

}  // namespace bellacove::game
