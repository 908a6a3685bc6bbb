#include "game/Scenes/Main/MainScene.h"

#include "game/Platform/Services.h"
#include "game/Scenes/Common/CharacterBuilder.h"
#include "game/Scenes/Common/InteriorPanel.h"
#include "game/Scenes/Common/SceneBase.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/CatPanels.h"
#include "game/Scenes/Main/MoneyPanel.h"
#include "game/Scripts/Main/Main/MyCharacterManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {
namespace {

constexpr int kInteriorOrder = 60;

// The round buttons of the hub; the managers that open their panels bind them.
engine::Element& hubButton(engine::Element& parent, const char* name, const char* icon,
                           ui::Anchor anchor, float x, float y) {
    auto& b = ui::image(parent, name, "UI/UI_Button_Round", anchor, x, y, 190, 190);
    ui::image(b, "Icon", icon, ui::kCenter, 0, -6, 130, 130);
    b.button();
    return b;
}

}  // namespace

void buildMainScene(engine::Scene& scene) {
    scene.camera().background = ui::rgb(0xFFF3E8);
    auto& canvas = scene.canvas();
    auto& managers = scene.world().child("Managers");
    addSceneBase(scene);

    // The shop: its look fills the screen behind everything.
    int shop = store().getInt("saveMyShop");
    auto& look = ui::fill(canvas, "ShopLook");
    look.setName("Shop" + std::to_string(shop));
    look.sprite().path = "Shop/Shop" + std::to_string(shop) + "_Background";
    ui::image(look, "Counter", "Shop/Shop" + std::to_string(shop) + "_Counter", ui::kBottom, 0,
              -420, 1080, 420);

    // The player's own character stands by the door.
    auto& me = ui::place(canvas, "MyCharacter", ui::kBottomLeft, 210, -520, 330, 550);
    me.animation() = {engine::Tween::Bob, false, 0, 2.6f, 5};
    auto character = buildCharacter(me, "Layers");
    auto& myCharacter = managers.child("MyCharacterManager").add<MyCharacterManager>();
    myCharacter.imageList_Dress = character.layers;
    myCharacter.ani_MyCharacter = &me;

    buildCatPanels(canvas, managers);
    buildMoneyPanel(canvas);

    // The three buttons the shop level opens; hidden until the level says otherwise.
    auto& bar = ui::place(canvas, "MainButtons", ui::kBottom, 0, -110, 1080, 220);
    for (auto* b : {&hubButton(bar, "Btn_GoToDressUp", "UI/I_DressUp", ui::kCenter, -420, 0),
                    &hubButton(bar, "Btn_RoomShop", "UI/I_RoomShop", ui::kCenter, -210, 0),
                    &hubButton(bar, "Btn_DesignBag", "UI/I_DesignBag", ui::kCenter, 0, 0)})
        b->setActive(false);

    buildInteriorPanel(canvas, kInteriorOrder);
}

}  // namespace bellacove::game
