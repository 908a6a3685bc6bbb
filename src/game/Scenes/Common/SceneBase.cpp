#include "game/Scenes/Common/SceneBase.h"

#include "engine/Host.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/BgmManager.h"
#include "game/Scripts/Global/GameSceneManager.h"
#include "game/Scripts/Global/LoadingCurtain.h"
#include "game/Scripts/Global/LoadingManager.h"
#include "game/Scripts/Global/ScreenManager.h"
#include "game/Scripts/Global/SystemTextManager.h"

namespace bellacove::game {

LoadingManager& addSceneBase(engine::Scene& scene, bool comingIn) {
    scene.canvas().add<ScreenManager>();
    // Scaled from the start: a scene built ahead lists its pictures at the sizes it will draw,
    // and its other components' creation (a camera fitted to the interface) sees the scale.
    scene.canvasScaler().matchWidthOrHeight =
        ScreenManager::matchWeightFor(scene.host().screenSize());
    auto& managers = scene.world().find("Managers") ? *scene.world().find("Managers")
                                                    : scene.world().child("Managers");
    managers.child("SystemTextManager").add<SystemTextManager>();
    managers.child("GameSceneManager").add<GameSceneManager>();
    managers.child("AudioManager").add<AudioManager>();
    // Every scene carries the music player; the first one lives on, the copies remove
    // themselves, so the music never doubles.
    managers.child("BgmManager").add<BgmManager>();
    auto& loading = managers.child("LoadingManager").add<LoadingManager>();

    // Outgoing: covers the screen, blocks presses, a bag bobbing over turning dots.
    auto& out = ui::fill(scene.canvas(), "Panel_Loading_Out");
    out.setDrawingOrder(kOverlayOrder);
    out.receivesPointer = true;
    out.sprite().path = "UI/Loading_Background";
    auto& spinner = ui::image(out, "Spinner", "UI/Loading_Spinner", ui::kCenter, 0, 40, 260, 260);
    spinner.animation() = {engine::Tween::Spin, true, 0, 1.6f, 1};
    auto& bag = ui::image(out, "Bag", "UI/Title_Bag", ui::kCenter, 0, 40, 150, 150);
    bag.animation() = {engine::Tween::Bob, true, 0, 0.9f, 10};
    loading.panel_Loading_Out = &out;

    // Incoming: the same cover fading away as the new scene appears.
    auto& in = ui::fill(scene.canvas(), "Panel_Loading_In");
    in.setDrawingOrder(kOverlayOrder + 1);
    in.receivesPointer = true;
    in.sprite().path = "UI/Loading_Background";
    in.add<LoadingCurtain>();
    in.setActive(comingIn);
    loading.panel_Loading_In = &in;
    return loading;
}

}  // namespace bellacove::game
