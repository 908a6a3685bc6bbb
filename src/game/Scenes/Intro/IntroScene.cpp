#include "game/Scenes/Intro/IntroScene.h"

#include "game/Scenes/Common/InteriorPanel.h"
#include "game/Scenes/Common/SceneBase.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scripts/Intro/IntroManager.h"

namespace bellacove::game {

// The first-run set-up behind the interior refresh, which ends in the main scene.
void buildIntroScene(engine::Scene& scene) {
    scene.camera().background = ui::rgb(0xFFF3E0);
    auto& bg = ui::fill(scene.canvas(), "Background");
    bg.sprite().path = "UI/Title_Background";
    addSceneBase(scene);
    auto& interior = buildInteriorPanel(scene.canvas(), 10);
    scene.world().child("Managers").child("IntroManager").add<IntroManager>().panel_Interior =
        &interior;
}

}  // namespace bellacove::game
