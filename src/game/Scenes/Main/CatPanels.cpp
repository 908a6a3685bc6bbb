#include "game/Scenes/Main/CatPanels.h"

#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Global/HideAfter.h"
#include "game/Scripts/Global/PointAt.h"
#include "game/Scripts/Global/SystemLabel.h"
#include "game/Scripts/Main/Main/CatManager.h"
#include "game/Scripts/Main/Main/CatMessageManager.h"

namespace bellacove::game {
namespace {

constexpr double kAlarmSeconds = 3.5;
constexpr int kPopupOrder = 40;
constexpr const char* kDressUpButton = "HubButtons/Btn_GoToDressUp";

// A modal panel: a soft backdrop that takes every press, and a card in the middle. Short
// cards are the cat's message box; tall ones a plain panel, which stretches without
// distorting a speech tail.
engine::Element& modal(engine::Element& canvas, const char* name, float cardH,
                       engine::Element*& card, int titleId = 0) {
    const char* sprite = cardH <= 600 ? "UI/Panel_Message" : "UI/Panel_Medium";
    auto& panel = ui::fill(canvas, name);
    panel.setDrawingOrder(kPopupOrder);
    panel.receivesPointer = true;
    panel.sprite().path = "UI/Panel_Dim";
    card = &ui::image(panel, "Card", sprite, ui::kCenter, 0, 0, 900, cardH);
    card->animation() = {engine::Tween::Pop, true, 0, 0.35f, 1};
    if (cardH <= 600) return panel;
    // The tall panel's title plate says what the hint is about; the cat who speaks peeks
    // from behind its left end.
    ui::image(*card, "Cat", "Cat/Cat01", ui::kTopLeft, 40, -25, 150, 160);
    ui::image(*card, "Header", "UI/Panel_Header", ui::kTop, 0, 80, 700, 120);
    auto& title = ui::label(*card, "Text_Title", "", 54, ui::rgb(0x553342), ui::kTop, 0, 80,
                            layers::kHeaderTitleWidth, 90);
    title.text().bold = true;
    title.text().wrap = false;
    title.add<SystemLabel>().id = titleId;
    return panel;
}

}  // namespace

void buildCatPanels(engine::Element& canvas, engine::Element& managers) {
    // One cat a day sits on the floor in the front row between spots 2 and 4, in front of
    // spot 6 and above the hub's buttons.
    auto& cats = ui::place(canvas, "Cats", ui::kBottom, -130, -330, 220, 234);
    auto& catManager = managers.child("CatManager").add<CatManager>();
    for (int i = 1; i <= 3; ++i) {
        auto& cat = ui::image(cats, "Cat0" + std::to_string(i), "Cat/Cat0" + std::to_string(i),
                              ui::kCenter, 0, 0, 220, 234);
        cat.animation() = {engine::Tween::Bob, true, 0.3f * static_cast<float>(i), 2.2f, 6};
        catManager.catList.push_back(&cat);
    }

    auto& m = managers.child("CatMessageManager").add<CatMessageManager>();
    // Over the cat, its tail coming down to her head, as if she said it.
    auto& alarm = ui::image(canvas, "Image_CatMessage_GuestAlarm", "UI/Bubble_Alarm", ui::kBottom,
                            20, -600, 520, 250);
    alarm.animation() = {engine::Tween::Pop, true, 0, 0.4f, 1};
    alarm.add<HideAfter>(kAlarmSeconds);  // gone as the guests arrive
    m.image_CatMessage_GuestAlarm = &alarm;
    m.text_GuestAlarm = &ui::label(alarm, "Text_GuestAlarm", "", 44, ui::rgb(0x5D3A4A), ui::kCenter,
                                   0, -22, 440, 140);

    engine::Element* card = nullptr;
    // The cat sits inside her message box, above her words, not over what the box covers.
    auto& popup = modal(canvas, "Panel_SystemMessage", 600, card);
    ui::image(*card, "Cat", "Cat/Cat01", ui::kTop, 0, 120, 190, 202);
    m.panel_SystemMessage = &popup;
    m.text_SystemMessage = &ui::label(*card, "Text_SystemMessage", "", 54, ui::rgb(0x5D3A4A),
                                      ui::kCenter, 0, 25, 800, 210);
    auto& ok =
        ui::image(*card, "Btn_Close", "UI/UI_Confirm_Active_Short", ui::kBottom, 0, -90, 300, 120);
    ui::bindPress(ok, m, "Btn_CloseSystemMessage", &CatMessageManager::Btn_CloseSystemMessage);
    ui::image(ok, "Icon", "UI/Icon_Check_Active", ui::kCenter, 0, 0, 90, 90);

    auto& tutorial = modal(canvas, "Panel_Tutorial", 1100, card, 905);
    m.panel_Tutorial = &tutorial;
    m.image_Tutorial_Play = &ui::image(*card, "Image_Tutorial_Play", "UI/Image_Tutorial_Play",
                                       ui::kTop, 0, 390, 700, 480);
    m.image_Tutorial_FreePlay = &ui::image(
        *card, "Image_Tutorial_FreePlay", "UI/Image_Tutorial_FreePlay", ui::kTop, 0, 390, 700, 480);
    m.text_Tutorial = &ui::label(*card, "Text_Tutorial", "", 50, ui::rgb(0x5D3A4A), ui::kBottom, 0,
                                 -300, 800, 260);
    auto& close = ui::image(*card, "Btn_CloseTutorial", "UI/UI_Confirm_Active_Short", ui::kBottom,
                            0, -90, 300, 120);
    ui::bindPress(close, m, "Btn_CloseTutorial", &CatMessageManager::Btn_CloseTutorial);
    ui::image(close, "Icon", "UI/Icon_Check_Active", ui::kCenter, 0, 0, 90, 90);

    // The dress-up hint points at the dress-up button; a press anywhere on it puts it away
    // until the next time the goals panel closes.
    auto& dressUp = ui::fill(canvas, "Panel_Tutorial_DressUp");
    dressUp.setDrawingOrder(kPopupOrder);
    dressUp.sprite().path = "UI/Panel_Dim";
    auto& dismiss = dressUp.button();
    dismiss.handlerComponent = "Panel_Tutorial_DressUp";
    dismiss.handlerName = "Dismiss";
    dismiss.onPress = [&dressUp] { dressUp.setActive(false); };
    m.panel_Tutorial_DressUp = &dressUp;
    // The button the hint is about stands lit over the dim, in a glow, with its word, so the
    // eye goes from the words to it.
    auto& lit = ui::place(dressUp, "Spotlight", ui::kBottomLeft, 200, -120, 150, 150);
    lit.add<PointAt>(kDressUpButton, engine::Vec2{0, 75});
    auto& halo = ui::image(lit, "Glow", "UI/Image_Effect", ui::kCenter, 0, 0, 250, 250);
    halo.animation() = {engine::Tween::Pulse, true, 0, 1.6f, 0.6f};
    auto& button = ui::image(lit, "Button", "UI/Btn_DressUp", ui::kCenter, 0, 0, 150, 150);
    hub::caption(button, 704, 154);
    // The picture stands right over the dress-up button wherever the row puts it, a hand
    // under it pointing down at the button; the bubble above, its tail at the picture.
    m.image_Tutorial_DressUp =
        &ui::image(dressUp, "Image_Tutorial_DressUp", "UI/Image_Tutorial_DressUp", ui::kBottomLeft,
                   200, -420, 300, 300);
    m.image_Tutorial_DressUp->animation() = {engine::Tween::Bob, true, 0, 1.0f, 16};
    m.image_Tutorial_DressUp->add<PointAt>(kDressUpButton, engine::Vec2{0, -235});
    auto& hand =
        ui::image(*m.image_Tutorial_DressUp, "Hand", "UI/Image_Hand", ui::kBottom, 0, 45, 100, 125);
    hand.transform().rotation = 180;
    auto& bubble = ui::image(dressUp, "Bubble", "UI/Bubble_Speech", ui::kCenter, 0, 200, 900, 360);
    bubble.add<PointAt>(kDressUpButton, engine::Vec2{216, -560});
    m.text_Tutorial_DressUp = &ui::label(bubble, "Text_Tutorial_DressUp", "", 50, ui::rgb(0x5D3A4A),
                                         ui::kCenter, 0, -10, 800, 280);
    // Nothing on the hint is a button: say that any tap puts it away, just over the bubble
    // wherever the bubble stands.
    auto& anywhere = ui::label(bubble, "Text_TapAnywhere", "", 40, engine::Color::white(), ui::kTop,
                               0, -45, 860, 70);
    anywhere.text().bold = true;
    anywhere.text().outline = ui::rgb(0x5D3A4A);
    anywhere.animation() = {engine::Tween::Blink, true, 0, 1.6f, 1};
    anywhere.add<SystemLabel>().id = 708;

    auto& designBag = modal(canvas, "Panel_Tutorial_DesignBag", 800, card, 208);
    m.panel_Tutorial_DesignBag = &designBag;
    ui::image(*card, "Bag", "UI/Title_Bag", ui::kTop, 0, 265, 220, 220);
    m.text_Tutorial_DesignBag = &ui::label(*card, "Text_Tutorial_DesignBag", "", 50,
                                           ui::rgb(0x5D3A4A), ui::kCenter, 0, 90, 800, 240);
    auto& closeBag = ui::image(*card, "Btn_CloseTutorial_DesignBag", "UI/UI_Confirm_Active_Short",
                               ui::kBottom, 0, -90, 300, 120);
    ui::bindPress(closeBag, m, "Btn_CloseTutorial_DesignBag",
                  &CatMessageManager::Btn_CloseTutorial_DesignBag);
    ui::image(closeBag, "Icon", "UI/Icon_Check_Active", ui::kCenter, 0, 0, 90, 90);
}

}  // namespace bellacove::game
