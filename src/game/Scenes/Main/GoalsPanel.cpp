#include "game/Scenes/Main/GoalsPanel.h"

#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Global/SystemLabel.h"
#include "game/Scripts/Main/Main/HubButtonRow.h"
#include "game/Scripts/Main/Main/MainManager.h"

namespace bellacove::game {
namespace {

const engine::Color kInk = ui::rgb(0x553342);  // 4.5:1 or more on the pink ribbons

// One goal line: tick box with its circle, what is measured, and the target with its coin.
void goalRow(engine::Element& card, const char* name, float y, const char* currency,
             engine::Element*& check, engine::Element*& circle, engine::Element*& description,
             engine::Element*& cost) {
    auto& row = ui::image(card, name, "UI/Frame_Row", ui::kTop, 0, y, 860, 190);
    check = &ui::image(row, "Image_Check", "UI/UI_Image_Complete_Inactive", ui::kCenter, -340, 0,
                       110, 110);
    circle = &ui::image(row, "Image_CheckCircle", "UI/Image_CheckCircle", ui::kCenter, -340, 0, 170,
                        170);
    circle->animation() = {engine::Tween::Pop, true, 0, 0.4f, 1};
    // Room for two lines of the goal above its target: the longer languages take both.
    description = &ui::label(row, "Text_Description", "", 40, kInk, ui::kCenter, 45, -38, 530, 104);
    description->text().align = engine::Align::Left;
    description->text().sizeGroup = "Goals/Description";
    ui::image(row, "Icon", currency, ui::kCenter, -190, 50, 60, 60);
    cost = &ui::label(row, "Text_Cost", "", 50, kInk, ui::kCenter, 50, 50, 380, 64);
    cost->text().bold = true;
    cost->text().sizeGroup = "Goals/Cost";
    cost->text().align = engine::Align::Left;
}

// A round hub button; those whose screens do not exist yet stay hidden until they do.
engine::Element& hubButton(engine::Element& bar, const char* name, const char* sprite, float x) {
    return ui::image(bar, name, sprite, ui::kCenter, x, 0, 150, 150);
}

}  // namespace

void buildGoalsPanel(engine::Scene& scene, engine::Element& managers) {
    auto& canvas = scene.canvas();
    auto& m = managers.child("MainManager").add<MainManager>();

    // The gauge: stock owned and management steps done, filling from the left.
    // It shares the row under the wallet with the settings button on its left and the
    // countdown on its right, short enough that its icon keeps clear of the countdown on the
    // slimmest phones (the canvas is under 970 wide at 9:20).
    auto& gauge =
        ui::image(canvas, "Gauge", "UI/Gage_Back", ui::kTopLeft, 340, 215, m.gageW + 46, 56);
    gauge.setDrawingOrder(layers::kHud);
    auto& fill =
        ui::image(gauge, "Image_Gage", "UI/Gage_Fill", ui::kCenter, -m.gageW / 2, 0, 0, m.gageH);
    fill.transform().pivot = {0, 0.5f};
    m.image_Gage = &fill;
    // What it fills towards: the next shop.
    ui::image(gauge, "Icon_Upgrade", "UI/Btn_ShopUpgrade", ui::kCenter, m.gageW / 2 + 5, 0, 64, 64);
    // The word under the bar, clear of the icon over its end.
    auto& caption = ui::label(gauge, "Text_Caption", "", 32, engine::Color::white(), ui::kBottom,
                              -20, 26, m.gageW - 30, 54);
    caption.text().bold = true;
    caption.text().outline = hub::kInk;
    caption.add<SystemLabel>().id = 711;

    // The hub's buttons along the bottom edge, narrow enough for the slimmest phones (the
    // canvas is about 1040 wide at 9:19.5). The x given to each is its place in the order;
    // the row centres the ones shown.
    auto& bar = ui::place(canvas, "HubButtons", ui::kBottom, 0, -120, 1000, 170);
    bar.setDrawingOrder(layers::kHud);
    bar.add<HubButtonRow>(170.f);
    // Each says in a word what it opens.
    auto& management = hubButton(bar, "Btn_Management", "UI/Btn_Management", -255);
    hub::caption(management, 702, 169);
    management.setActive(false);
    auto& upgrade = hubButton(bar, "Btn_ShopUpgrade", "UI/Btn_ShopUpgrade", -85);
    hub::caption(upgrade, 703, 151);
    upgrade.setActive(false);
    auto& dressUp = hubButton(bar, "Btn_GoToDressUp", "UI/Btn_DressUp", 85);
    hub::caption(dressUp, 704, 154);
    ui::bindPress(dressUp, m, "Btn_GoToDressUp", &MainManager::Btn_GoToDressUp);
    m.btn_GoToDressUp = &dressUp;
    m.btn_RoomShop = &hubButton(bar, "Btn_RoomShop", "UI/Btn_RoomShop", 255);
    hub::caption(*m.btn_RoomShop, 705, 157);
    m.btn_DesignBag = &hubButton(bar, "Btn_DesignBag", "UI/Btn_DesignBag", 425);
    hub::caption(*m.btn_DesignBag, 706, 120);
    ui::image(canvas, "Btn_Settings", "UI/Btn_Settings", ui::kTopLeft, 80, 215, 110, 110)
        .setActive(false);

    // The goals panel: what the shop must earn, ticked as it gets there.
    auto& panel = ui::fill(canvas, "Panel_Goals");
    panel.setDrawingOrder(layers::kShopPanels);
    panel.receivesPointer = true;
    panel.sprite().path = "UI/Panel_Dim";
    m.panel_Goals = &panel;
    // Its height follows what it shows (the manager picks one of the two): the goals and the
    // way to the next shop, then the cleared shop's message when there is one.
    m.goalsCardShort = 910;
    m.goalsCardTall = 1180;
    auto& card =
        ui::image(panel, "Card", "UI/Panel_Medium", ui::kCenter, 0, 0, 960, m.goalsCardShort);
    card.animation() = {engine::Tween::Pop, true, 0, 0.35f, 1};
    ui::image(card, "Header", "UI/Panel_Header", ui::kTop, 0, 80, 700, 120);
    m.textTitle = &ui::label(card, "Text_Title", "", 58, kInk, ui::kTop, 0, 80,
                             layers::kHeaderTitleWidth, 90);
    m.textTitle->text().bold = true;
    m.textTitle->text().wrap = false;
    goalRow(card, "Goal_Coin", 290, "UI/Icon_Coin", m.image_Check_Coin, m.image_CheckCircle_Coin,
            m.text_Description_Coin, m.text_Cost_Coin);
    goalRow(card, "Goal_Cash", 500, "UI/Icon_Cash", m.image_Check_Cash, m.image_CheckCircle_Cash,
            m.text_Description_Cash, m.text_Cost_Cash);
    m.text_Description_Upgrade =
        &ui::label(card, "Text_Description_Upgrade", "", 42, kInk, ui::kTop, 0, 660, 820, 100);

    // The cleared shop: the rosette at the side of the message, kept round.
    auto& complete = ui::place(card, "Image_CompleteMessage", ui::kTop, 0, 860, 820, 240);
    complete.animation() = {engine::Tween::Pop, true, 0, 0.45f, 1};
    auto& rosette =
        ui::image(complete, "Rosette", "UI/Image_Complete", ui::kCenter, -290, 0, 230, 230);
    rosette.sprite().preserveAspect = true;
    rosette.animation() = {engine::Tween::Swing, true, 0, 2.4f, 4};
    m.image_CompleteMessage = &complete;
    m.text_CompleteMessage =
        &ui::label(complete, "Text_CompleteMessage", "", 50, kInk, ui::kCenter, 115, 0, 560, 200);
    m.text_CompleteMessage->text().bold = true;

    auto& close = ui::image(card, "Btn_CloseGoals", "UI/UI_Confirm_Active_Short", ui::kBottom, 0,
                            -90, 300, 120);
    ui::bindPress(close, m, "Btn_CloseGoals", &MainManager::Btn_CloseGoals);
    ui::image(close, "Icon", "UI/Icon_Check_Active", ui::kCenter, 0, 0, 90, 90);
}

}  // namespace bellacove::game
