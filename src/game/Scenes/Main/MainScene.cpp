#include "game/Scenes/Main/MainScene.h"

#include "game/Platform/Services.h"
#include "game/Scenes/Common/CharacterBuilder.h"
#include "game/Scenes/Common/InteriorPanel.h"
#include "game/Scenes/Common/SceneBase.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/CatPanels.h"
#include "game/Scenes/Main/GoalsPanel.h"
#include "game/Scenes/Main/GuestSpots.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scenes/Main/MoneyPanel.h"
#include "game/Scenes/Main/PlayScreen.h"
#include "game/Scenes/Main/ShoppingPanel.h"
#include "game/Scripts/Main/Main/MyCharacterManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

namespace {
constexpr float kWorldHalfHeight = 5;
constexpr float kLookDepth = 500;  ///< behind everything that stands in the shop
}  // namespace

void buildMainScene(engine::Scene& scene) {
    scene.camera().background = ui::rgb(0xFFF3E8);
    auto& canvas = scene.canvas();
    auto& managers = scene.world().child("Managers");
    addSceneBase(scene);

    // The shop floor is the world: ten units tall, guests stand on it at their spots. Its
    // look is drawn 3:4 wide so that screens from 9:16 to 3:4 never see past its edges.
    scene.camera().orthographicSize = kWorldHalfHeight;
    int shop = store().getInt("saveMyShop");
    auto& look = scene.world().child("ShopLook");
    look.transform().z = kLookDepth;
    look.sized(kWorldHalfHeight * 2 * 0.75f, kWorldHalfHeight * 2);
    look.sprite().path = "Shop/Shop" + std::to_string(shop) + "_Background";

    // The player's own character stands by the door.
    auto& me = ui::place(canvas, "MyCharacter", ui::kBottomLeft, 210, -520, 330, 550);
    me.animation() = {engine::Tween::Bob, false, 0, 2.6f, 5};
    auto character = buildCharacter(me, "Layers");
    auto& myCharacter = managers.child("MyCharacterManager").add<MyCharacterManager>();
    myCharacter.imageList_Dress = character.layers;
    myCharacter.ani_MyCharacter = &me;

    buildGuestSpots(scene, managers);
    buildCatPanels(canvas, managers);
    buildMoneyPanel(canvas);

    buildGoalsPanel(scene, managers);
    buildShoppingPanel(scene, managers);
    buildPlayScreen(scene, managers);
    buildInteriorPanel(canvas, layers::kInterior);
}

}  // namespace bellacove::game
