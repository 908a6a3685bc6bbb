#include "game/Scenes/Main/MainScene.h"

#include "game/Platform/Services.h"
#include "game/Scenes/Common/CharacterBuilder.h"
#include "game/Scenes/Common/InteriorPanel.h"
#include "game/Scenes/Common/SceneBase.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/AdminPanel.h"
#include "game/Scenes/Main/AdsPanel.h"
#include "game/Scenes/Main/CashShopPanel.h"
#include "game/Scenes/Main/CatPanels.h"
#include "game/Scenes/Main/DesignBagPanel.h"
#include "game/Scenes/Main/GoalsPanel.h"
#include "game/Scenes/Main/GuestSpots.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scenes/Main/ManagementPanel.h"
#include "game/Scenes/Main/MoneyPanel.h"
#include "game/Scenes/Main/PlayScreen.h"
#include "game/Scenes/Main/QuitPanel.h"
#include "game/Scenes/Main/RoomShopPanel.h"
#include "game/Scenes/Main/SettingsPanel.h"
#include "game/Scenes/Main/ShopLooks.h"
#include "game/Scenes/Main/ShopUpgradePanel.h"
#include "game/Scenes/Main/ShoppingPanel.h"
#include "game/Scripts/Global/MainCamera.h"
#include "game/Scripts/Main/Main/MyCharacterManager.h"
#include "game/Scripts/Main/Main/StageCamera.h"

namespace bellacove::game {

void buildMainScene(engine::Scene& scene) {
    scene.camera().background = ui::rgb(0xFFF3E8);
    auto& canvas = scene.canvas();
    auto& managers = scene.world().child("Managers");
    addSceneBase(scene);

    // The shop floor is the world; guests stand on it at their spots, framed whole on every
    // screen shape by the camera (StageCamera, on MainCam below).
    buildShopLooks(scene, managers);

    // The player's own character is shown on a card in the top-right corner, beside the
    // countdown rather than under its caption (which would name her one of the next guests),
    // and right of the wall shelves: she never hides a guest or the stock, and the card tells
    // her apart from the guests.
    ui::image(canvas, "MyCharacterCard", "UI/Frame_Closet", ui::kTopRight, -78, 251, 130, 176);
    auto& me = ui::place(canvas, "MyCharacter", ui::kTopRight, -78, 253, 100, 166);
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
    buildManagementPanel(scene, managers, *canvas.find("HubButtons/Btn_Management"));
    buildCashShopPanel(scene, managers);
    buildRoomShopPanel(scene, managers, *canvas.find("HubButtons/Btn_RoomShop"));
    buildDesignBagPanel(scene, managers, *canvas.find("HubButtons/Btn_DesignBag"));
    // The shop floor's camera, which the play screen switches off during an order.
    auto& mainCam = scene.world().child("MainCam");
    mainCam.add<StageCamera>();
    mainCam.add<MainCamera>();
    buildPlayScreen(scene, managers);
    auto& interior = buildInteriorPanel(canvas, layers::kInterior);
    buildShopUpgradePanel(scene, managers, *canvas.find("HubButtons/Btn_ShopUpgrade"), interior);
    buildQuitPanel(canvas, managers, *canvas.find("HubButtons"));
    buildSettingsPanel(scene, managers);
    buildAdsPanel(scene, managers);
    if (services().developer) buildAdminPanel(scene, managers);
}

}  // namespace bellacove::game
