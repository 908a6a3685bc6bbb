#include "game/Scenes/Main/PlayScreen.h"

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "game/Scenes/Common/CharacterBuilder.h"
#include "game/Scenes/Common/UiBuilder.h"
#include "game/Scenes/Main/BagView.h"
#include "game/Scenes/Main/HubPanel.h"
#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Global/SystemLabel.h"
#include "game/Scripts/Main/DesignBag/ShowDesignBag.h"
#include "game/Scripts/Main/Play/DressInventoryItem.h"
#include "game/Scripts/Main/Play/MoveItem.h"
#include "game/Scripts/Main/Play/PlayBgColor.h"
#include "game/Scripts/Main/Play/PlayManager.h"

namespace bellacove::game {
namespace {

const engine::Color kInk = ui::rgb(0x553342);  // 4.5:1 or more on the pink ribbons
const engine::Color kWhite = ui::rgb(0xFFFFFF);
constexpr int kRequestSlots = 4;
constexpr int kPackingSlots = 4;
constexpr int kHearts = 4;

// The guest stands on the fitting room's floor just above the inventory strip, on every
// screen shape: the character (600 x 1000) has her soles 640 above the screen's bottom (her
// rug's front edge tucked under the strip's top at 580), the wall's foot lies behind her at
// 1080 from the top and the floor runs from there to the screen's bottom. What stands with
// her (the glow, the small bag, the match stamp, her words) is placed from her soles too, so
// a tall screen moves them all down together instead of leaving an empty floor under her.
constexpr float kSolesY = -640;  ///< from the screen's bottom
constexpr float kCharacterY = kSolesY - (935 - 500);
constexpr float kWallFootY = 1080;

// Inventory: a list of two rows that scrolls sideways across the 1080 x 560 strip, under its
// title. The fifth column is cut at the edge, so a player sees at once that there is more.
constexpr float kCellSize = 190;
constexpr float kCellGap = 30;
constexpr int kInventoryRows = 2;
constexpr float kListTop = 125;   ///< from the strip's top
constexpr float kListInset = 24;  ///< from the strip's sides, inside its rounded border
constexpr float kListPadX = 20;   ///< before the first column and after the last
constexpr float kListPadY = 10;   ///< above the first row and below the last: room for the hearts
constexpr float kInventoryHeight = 560;
constexpr float kInventoryFoot = 20;  ///< between the strip and the screen's bottom
constexpr int kColumnsSeen = 4;       ///< whole columns in view; a fifth row item scrolls
// When what the order offers fits in one row, the strip shrinks to it and a line under it says
// where more come from; the guest and what stands with her step down with its top edge.
constexpr float kCaption = 80;
constexpr float kCaptionFoot = 15;

// A wide green button with an icon on it.
engine::Element& confirm(engine::Element& parent, const std::string& name, const char* icon,
                         ui::Anchor anchor, float x, float y, float w, float h) {
    auto& b = ui::image(parent, name, "UI/UI_Confirm_Active", anchor, x, y, w, h);
    ui::image(b, "Icon", icon, ui::kCenter, 0, -4, h * 0.62f, h * 0.62f).sprite().preserveAspect =
        true;
    return b;
}

// The button's word beside its icon, which moves to the left end.
engine::Element& confirmWord(engine::Element& button, const std::string& name, int messageId,
                             float iconX, float width, float fontSize = 50, float wordX = 60) {
    button.find("Icon")->transform().position.x = iconX;
    auto& word = ui::label(button, name, "", fontSize, kWhite, ui::kCenter, wordX, -6, width,
                           fontSize * 1.8f);
    word.text().bold = true;
    word.text().outline = ui::rgb(0x3E7A5C);
    word.add<SystemLabel>().id = messageId;
    return word;
}

void buildRequestPanel(engine::Element& root, PlayManager& m) {
    auto& panel = ui::fill(root, "Panel_PlayInfo");
    panel.sprite().path = "UI/Panel_Dim";
    panel.receivesPointer = true;
    m.panel_PlayInfo = &panel;

    auto& card = ui::image(panel, "Card", "UI/Panel_Medium", ui::kCenter, 0, 0, 940, 940);
    card.animation() = {engine::Tween::Pop, true, 0, 0.35f, 1};
    m.textTitle = &ui::label(card, "Text_Title", "", 54, kInk, ui::kTop, 0, 62, 560, 80);
    m.textTitle->text().bold = true;
    m.textTitle->text().wrap = false;
    auto& close =
        ui::image(card, "Btn_ClosePlayInfo", "UI/Btn_Close", ui::kTopRight, -45, 45, 120, 120);
    ui::bindPress(close, m, "Btn_ClosePlayInfo", &PlayManager::Btn_ClosePlayInfo);

    // The guest's wish, part by part: the item (or the category in free play), a pink frame
    // and a check when the shop owns it, a buy button when it does not.
    auto& wish = ui::image(card, "Wish", "UI/Bubble_Request", ui::kCenter, 0, -40, 860, 520);
    std::vector<std::vector<engine::Element*>> places;  // slot j's elements
    for (int j = 0; j < kRequestSlots; ++j) {
        const float x = -300.f + 200.f * static_cast<float>(j);
        const std::string n = std::to_string(j);
        // A place for each part the guest could ask for; her parts fill from the left.
        auto& slot = ui::image(wish, "Slot" + n, "UI/Frame_Item", ui::kCenter, x, -40, 180, 180);
        auto& owned = ui::image(wish, "Image_PlayInfoActive" + n, "UI/Frame_Item_Selected",
                                ui::kCenter, x, -40, 200, 200);
        m.imageList_PlayInfoActive.push_back(&owned);
        auto& icon = ui::image(wish, "Icon_PlayInfo" + n, "", ui::kCenter, x, -40, 150, 150);
        icon.sprite().preserveAspect = true;
        m.iconList_PlayInfo.push_back(&icon);
        auto& check = ui::image(wish, "Icon_Check" + n, "UI/Icon_Check_Active", ui::kCenter, x + 70,
                                -115, 70, 70);
        m.iconList_Check.push_back(&check);
        auto& buy = ui::image(wish, "Btn_PlayItemBuy" + n, "UI/UI_Confirm_Active_Short",
                              ui::kCenter, x, 110, 190, 80);
        auto& coin = ui::image(buy, "Icon", "UI/Icon_Coin", ui::kCenter, -74, -3, 36, 36);
        auto& word = ui::label(buy, "Text_Buy", "", 34, kWhite, ui::kCenter, 20, -3, 148, 60);
        word.text().bold = true;
        word.text().outline = ui::rgb(0x3E7A5C);
        word.add<SystemLabel>().id = 101;
        buy.animation() = {engine::Tween::Pulse, true, 0, 1.2f, 1};
        ui::bindPress(buy, m, "Btn_PlayItemBuy", &PlayManager::Btn_PlayItemBuy);
        m.btnList_PlayItemBuy.push_back(&buy);
        places.push_back({&slot, &owned, &icon, &check, &buy, &coin, &word});
    }
    // A single part is named beside its picture, so the bubble reads as her one wish rather
    // than a frame lost in the middle of it.
    auto& partName =
        ui::label(wish, "Text_PartName", "", 56, kInk, ui::kCenter, 170, -100, 360, 90);
    partName.text().bold = true;
    partName.setActive(false);
    m.textRequestPartName = &partName;

    // Only the places she fills show, centred in the bubble and as large as their number lets
    // them be. One part stands larger on the bubble's left with its name and buy button on
    // the right; two to four stand in a row, each buy button under its part and as wide as
    // the row lets it be, its word at the size of the start button's where there is room.
    m.fitRequest = [places, &partName](size_t parts) {
        const bool one = parts == 1;
        const float k = one ? 1.55f : parts == 2 ? 1.3f : parts == 3 ? 1.15f : 1.f;
        const float pitch = parts <= 2 ? 290.f : parts == 3 ? 240.f : 200.f;
        const float first = one ? -170.f : -pitch * (static_cast<float>(parts) - 1) / 2;
        const float buyW = one ? 320.f : pitch - 20.f;
        const float buyH = one ? 120.f : parts <= 3 ? 100.f : 90.f;
        // With four in a row the coin gives its room to the word.
        const bool coin = parts <= 3;
        const float wordSize = one ? 54.f : parts <= 3 ? 46.f : 40.f;
        // A row leaves room under it for the buy buttons inside the bubble's body.
        const float slotY = one ? -40.f : -65.f;
        partName.setActive(one);
        const bool buying = one && places[0][4]->activeSelf();
        partName.transform().position.y = buying ? -110.f : -40.f;
        for (size_t j = 0; j < places.size(); ++j) {
            const float x = first + pitch * static_cast<float>(j);
            places[j][0]->setActive(j < parts);
            places[j][0]->transform().size = {180 * k, 180 * k};
            places[j][1]->transform().size = {200 * k, 200 * k};
            places[j][2]->transform().size = {150 * k, 150 * k};
            places[j][3]->transform().position = {x + 70 * k, slotY - 75 * k};
            for (size_t i : {0, 1, 2}) places[j][i]->transform().position = {x, slotY};
            auto& buy = *places[j][4];
            buy.transform().position =
                one ? engine::Vec2{170, 30} : engine::Vec2{x, slotY + 70 + 90 * k};
            buy.transform().size = {buyW, buyH};
            const float iconSize = buyH * 0.5f;
            places[j][5]->setActive(coin);
            places[j][5]->transform().size = {iconSize, iconSize};
            places[j][5]->transform().position.x = -buyW / 2 + 24 + iconSize / 2;
            auto& word = *places[j][6];
            const float wordLeft = coin ? -buyW / 2 + 24 + iconSize + 6 : -buyW / 2 + 18;
            const float wordRight = buyW / 2 - 18;
            word.transform().position.x = (wordLeft + wordRight) / 2;
            word.transform().size = {wordRight - wordLeft, buyH * 0.75f};
            word.text().fontSize = wordSize;
        }
    };

    auto& start = confirm(card, "Btn_StartPlay", "UI/Btn_DressUp", ui::kBottom, 0, -120, 540, 160);
    confirmWord(start, "Text_StartPlay", 707, -170, 330);
    start.animation() = {engine::Tween::Pulse, true, 0, 1.4f, 1};
    ui::bindPress(start, m, "Btn_StartPlay", &PlayManager::Btn_StartPlay);
}

void buildInventory(engine::Element& panel, PlayManager& m, const CharacterLayers& character) {
    auto& inventory = ui::image(panel, "Image_PlayInventory", "UI/Image_PlayInventory", ui::kBottom,
                                0, -kInventoryFoot - kInventoryHeight / 2, 1080, kInventoryHeight);
    m.image_PlayInventory = &inventory;
    m.textPlayPartsName =
        &ui::label(inventory, "Text_PlayPartsName", "", 50, kInk, ui::kTop, 0, 58, 700, 76);
    m.textPlayPartsName->text().bold = true;

    // The offered cells close up in the list: the hidden ones leave no gap.
    constexpr float listHeight =
        kInventoryRows * kCellSize + (kInventoryRows - 1) * kCellGap + 2 * kListPadY;
    auto& items = ui::scrollList(inventory, "List", "Items", ui::kTopLeft, kListInset,
                                 kListTop + listHeight / 2, 1080 - 2 * kListInset, listHeight,
                                 engine::ScrollAxis::Horizontal);
    m.list_PlayInventory = items.parent();
    items.grid() = {
        0, {kCellSize, kCellSize}, {kCellGap, kCellGap}, {kListPadX, kListPadY}, kInventoryRows};

    // One cell per dress row, in table order, named by the row's image like the layers. The
    // cell is the slot; the frame of the chosen item lies on it, under the item's picture.
    for (auto* layer : character.layers) {
        const std::string& image = layer->name();
        auto& cell = ui::fill(items, image);
        cell.sprite().path = "UI/Frame_Item";
        auto& item = cell.add<DressInventoryItem>();
        item.image_SelectedCell = &ui::fill(cell, "Image_SelectedCell");
        item.image_SelectedCell->sprite().path = "UI/Frame_Item_Selected";
        item.image_SelectedCell->setActive(false);
        item.icon_Item = &ui::image(cell, "Icon", "Icon/Dress/I_" + image, ui::kCenter, 0, 0,
                                    kCellSize - 30, kCellSize - 30);
        item.icon_Item->sprite().preserveAspect = true;
        item.icon_Heart = &ui::image(cell, "Icon_Heart", "UI/UI_Image_Heart_Active", ui::kTopRight,
                                     -23, 23, 56, 56);
        item.icon_Heart->animation() = {engine::Tween::Pulse, true, 0, 1.0f, 1};
        ui::bindPress(cell, m, "Btn_ChangeDress", &PlayManager::Btn_ChangeDress);
        m.iconList_Dress.push_back(&cell);
    }
    auto& more = ui::label(inventory, "Text_MoreToOffer", "", 38, kInk, ui::kBottom, 0,
                           -kCaptionFoot - kCaption / 2, 960, kCaption);
    more.add<SystemLabel>().id = 334;
    more.setActive(false);
    if (!m.iconList_Dress.empty())
        m.image_SelectedCell =
            m.iconList_Dress.front()->get<DressInventoryItem>()->image_SelectedCell;
}

void buildDressingPanel(engine::Element& root, PlayManager& m, const CharacterLayers& character) {
    auto& panel = ui::fill(root, "Panel_Play");
    m.panel_Play = &panel;

    auto& header = ui::image(panel, "Header", "UI/Panel_Header", ui::kTop, 0, 110, 640, 122);
    m.textShopName =
        &ui::label(header, "Text_ShopName", "", 50, kWhite, ui::kCenter, 0, -6, 520, 80);
    m.textShopName->text().bold = true;
    // A berry rim: white alone is faint on the pink header.
    m.textShopName->text().outline = ui::rgb(0x8E3B5E);
    // Always a way out, even when a part offers nothing to choose: the guest leaves unpaid.
    auto& close =
        ui::image(panel, "Btn_ClosePlay", "UI/Btn_Close", ui::kTopRight, -90, 110, 120, 120);
    ui::bindPress(close, m, "Btn_ClosePlay", &PlayManager::Btn_ClosePlay);

    for (int j = 0; j < kHearts; ++j) {
        auto& heart =
            ui::image(panel, "Icon_Heart" + std::to_string(j), "UI/UI_Image_Heart_Inactive",
                      ui::kTopLeft, 100.f + 120.f * static_cast<float>(j), 270, 105, 105);
        heart.animation() = {engine::Tween::Pop, false, 0, 0.45f, 1};
        m.iconList_Heart.push_back(&heart);
    }

    // Her words at her head's right, the tail at her hair, clear of her face.
    auto& bubble = ui::image(panel, "Image_ScoreMessage", "UI/Bubble_Speech", ui::kBottom, 250,
                             kCharacterY - 395, 520, 260);
    bubble.animation() = {engine::Tween::Pop, true, 0, 0.4f, 1};
    m.image_ScoreMessage = &bubble;
    m.textScoreMessage =
        &ui::label(bubble, "Text_ScoreMessage", "", 46, kInk, ui::kCenter, 0, -18, 440, 170);

    // Beside the figure at her skirt, clear of her hair and face and under the curtain's
    // tie-back, with its word on the ribbon.
    auto& perfect = ui::image(panel, "Image_Perfect", "UI/Image_Perfect", ui::kBottom, -350,
                              kCharacterY + 200, 340, 176);
    perfect.animation() = {engine::Tween::Pop, true, 0, 0.35f, 1};
    m.image_Perfect = &perfect;
    m.textPerfect =
        &ui::label(perfect, "Text_Perfect", "", 44, kWhite, ui::kCenter, 0, -4, 270, 66);
    m.textPerfect->text().bold = true;
    m.textPerfect->text().outline = ui::rgb(0xB8456E);

    buildInventory(panel, m, character);

    auto& next =
        ui::image(panel, "Btn_Next", "UI/Btn_Next", ui::kBottomRight, -110, -705, 170, 170);
    next.animation() = {engine::Tween::Pulse, true, 0, 1.0f, 1};
    // An arrow alone could mean another item of the same part: its word says she goes on.
    hub::caption(next, 1122, 170);
    ui::bindPress(next, m, "Btn_Next", &PlayManager::Btn_Next);
    m.btn_Next = &next;

    auto& pack =
        confirm(panel, "Btn_Confirm_DoPacking", "UI/Title_Bag", ui::kBottom, 0, -330, 600, 200);
    confirmWord(pack, "Text_DoPacking", 714, -190, 380);
    pack.animation() = {engine::Tween::Pulse, true, 0, 1.2f, 1};
    ui::bindPress(pack, m, "Btn_Confirm_DoPacking", &PlayManager::Btn_Confirm_DoPacking);
    m.btn_Confirm_DoPacking = &pack;
}

// The bag in three layers (body, pattern, handle), drawn from the saved design.
void buildPackingPanel(engine::Element& root, PlayManager& m) {
    auto& panel = ui::fill(root, "Panel_Packing");
    m.panel_Packing = &panel;
    // The table over the bag on its rug, as one group about the screen's middle (heights from
    // it), so a tall screen leaves no empty floor under the bag. The packing table: its sheet
    // fills the middle of the picture, the pieces lie on it.
    auto& card = ui::image(panel, "Card", "UI/Panel_Packing", ui::kCenter, 0, -282, 1080, 900);
    for (int j = 0; j < kPackingSlots; ++j) {
        const float x = j % 2 == 0 ? -200.f : 200.f;
        const float y = j < 2 ? -165.f : 155.f;
        auto& slot = ui::image(card, "Image_PackingItem" + std::to_string(j), "UI/Frame_Slot",
                               ui::kCenter, x, y, 300, 300);
        m.imageList_PackingItem.push_back(&slot);
        // The packed piece can be dragged into the bag below, where it vanishes.
        auto& icon = ui::place(slot, "Icon_PackingItem", ui::kCenter, 0, 0, 300, 300);
        icon.sprite().preserveAspect = true;
        icon.receivesPointer = true;
        icon.add<MoveItem>();
        m.iconList_PackingItem.push_back(&icon);
    }

    // The bag stands on the rug, its opening up to take the pieces.
    ui::image(panel, "Rug", "UI/Play_Rug", ui::kCenter, 0, 668, 700, 150);
    auto& bag = ui::place(panel, "Image_DesignBag", ui::kCenter, 0, 428, 500, 500);
    bag.animation() = {engine::Tween::Pulse, true, 0, 1.6f, 0.4f};
    bag::layers(bag, m.image_BagBody, m.image_BagPattern, m.image_BagHandle);
    m.textBagName = &bag::nameOnPlate(bag);
    bag::nameOnPlate(bag, "Text_BagNameDefault");

    // Done sits on the floor beside the bag, in the group, so it never covers the bag.
    auto& end =
        confirm(panel, "Btn_PackingEnd", "UI/Icon_Check_Active", ui::kCenter, 350, 590, 330, 140);
    confirmWord(end, "Text_PackingEnd", 715, -110, 210, 42, 40);
    end.animation() = {engine::Tween::Pulse, true, 0, 1.2f, 1};
    ui::bindPress(end, m, "Btn_PackingEnd", &PlayManager::Btn_PackingEnd);
    m.btn_PackingEnd = &end;
}

// At checkout the guest steps aside and down (the strip has gone from under her) and the slip
// stands at her right, over the small bag on the floor: the whole of her new outfit shows on
// every screen shape, from her hair to her shoes, and the slip's bottom clears the bag. Her
// rug and the slip keep a margin from the sides of the slimmest canvas (about 1050 wide).
constexpr float kCheckoutGuestX = -245;
constexpr float kCheckoutDown = 300;
constexpr float kCheckoutSideX = 265;
constexpr float kCheckoutRug = 520;
constexpr float kCheckoutGlow = 680;
constexpr float kReceiptWidth = 480;
constexpr float kReceiptHeight = 720;
constexpr float kSmallBagSize = 320;
constexpr float kSmallBagY = kSolesY - 150;  ///< at rest; checkout moves it down with her
constexpr float kReceiptY =
    kSmallBagY + kCheckoutDown - kSmallBagSize / 2 - 10 - kReceiptHeight / 2;

// A row of the slip: its name at the left, the money's icon and the amount at the right.
void receiptRow(engine::Element& receipt, float y, float fontSize, const char* icon,
                engine::Element*& name, engine::Element*& amount, const std::string& rowName,
                const std::string& iconName, const std::string& amountName) {
    auto& label = ui::label(receipt, rowName, "", fontSize, kInk, ui::kCenter, -96, y, 224, 80);
    label.text().align = engine::Align::Left;
    label.text().wrap = false;
    name = &label;
    ui::image(receipt, iconName, icon, ui::kCenter, 54, y, 50, 50);
    auto& value = ui::label(receipt, amountName, "0", fontSize, kInk, ui::kCenter, 147, y, 122, 80);
    value.text().align = engine::Align::Right;
    value.text().bold = true;
    value.text().wrap = false;
    amount = &value;
}

void receiptRule(engine::Element& receipt, const std::string& name, const char* picture, float y) {
    ui::image(receipt, name, picture, ui::kCenter, 0, y, 424, 12);
}

void buildCheckoutPanel(engine::Element& root, PlayManager& m) {
    auto& panel = ui::fill(root, "Panel_PlayEnd");
    m.panel_PlayEnd = &panel;
    auto& receipt = ui::image(panel, "Receipt", "UI/Panel_Receipt", ui::kBottom, kCheckoutSideX,
                              kReceiptY, kReceiptWidth, kReceiptHeight);
    receipt.animation() = {engine::Tween::Pop, true, 0, 0.4f, 1};
    receiptRow(receipt, -190, 44, "UI/Icon_Coin", m.textClothes, m.textClothesPrice, "Text_Clothes",
               "Text_Clothes_Icon", "Text_ClothesPrice");
    receiptRule(receipt, "Rule_Tip", "UI/Receipt_Rule", -140);
    receiptRow(receipt, -90, 44, "UI/Icon_Coin", m.textTip, m.textTipPrice, "Text_Tip",
               "Text_Tip_Icon", "Text_TipPrice");
    // The sum line, a little heavier, over the total.
    receiptRule(receipt, "Rule_Total", "UI/Receipt_SumRule", -38);
    receiptRow(receipt, 22, 50, "UI/Icon_Coin", m.textTotal, m.textTotalPrice, "Text_Total",
               "Text_Total_Icon", "Text_TotalPrice");
    receiptRule(receipt, "Rule_Cash", "UI/Receipt_Rule", 82);
    receiptRow(receipt, 134, 44, "UI/Icon_Cash", m.textCash, m.textCashCount, "Text_Cash",
               "Icon_Cash", "Text_CashCount");

    auto& end = ui::image(receipt, "Btn_PlayEnd", "UI/UI_Confirm_Active_Short", ui::kBottom, 0,
                          -103, 320, 116);
    ui::image(end, "Icon", "UI/Icon_Check_Active", ui::kCenter, 0, -4, 72, 72);
    confirmWord(end, "Text_PlayEnd", 716, -100, 200, 42, 40);
    end.animation() = {engine::Tween::Pop, true, 0, 0.35f, 1};
    ui::bindPress(end, m, "Btn_ClosePlay", &PlayManager::Btn_ClosePlay);
    m.btn_PlayEnd = &end;
}

}  // namespace

void buildPlayScreen(engine::Scene& scene, engine::Element& managers) {
    auto& canvas = scene.canvas();
    auto& m = managers.child("PlayManager").add<PlayManager>();
    m.mainCam = scene.world().find("MainCam");
    // The hub's own controls step aside during an order.
    m.ui_Main = canvas.find("UI_Main") ? canvas.find("UI_Main") : canvas.find("HubButtons");

    auto& root = ui::fill(canvas, "Play");
    root.setDrawingOrder(layers::kPlay);

    // The backdrop takes every press, so nothing of the shop behind reacts during an order.
    auto& bg = ui::fill(root, "Image_bgPlay");
    bg.sprite().path = "UI/Bg_Play";
    bg.receivesPointer = true;
    bg.add<PlayBgColor>();
    m.image_bgPlay = &bg;
    auto& floor = ui::fill(bg, "Floor");
    floor.transform().size = {0, -kWallFootY};
    floor.transform().pivot = {0.5f, 1};
    floor.sprite().path = "UI/Play_Floor";

    auto& stage = ui::place(root, "CharacterCam", ui::kBottom, 0, kCharacterY, 900, 1040);
    auto& glow = ui::image(stage, "Glow", "UI/Image_Effect", ui::kCenter, 0, -60, 860, 860);
    glow.animation() = {engine::Tween::Pulse, true, 0, 3.0f, 0.6f};
    m.characterCam = &stage;

    // The rug and her shadow belong to the figure, so they leave with her while the bag is
    // packed.
    auto& figure = ui::place(root, "Character", ui::kBottom, 0, kCharacterY, 600, 1000);
    figure.animation() = {engine::Tween::Bob, false, 0, 2.4f, 6};
    float soles = kSolesY - kCharacterY;
    ui::image(figure, "Rug", "UI/Play_Rug", ui::kCenter, 0, soles + 10, 840, 180);
    ui::image(figure, "Shadow", "UI/Image_Shadow", ui::kCenter, 0, soles, 380, 80);
    auto character = buildCharacter(figure, "Layers");
    m.character = &figure;
    m.imageList_Dress = character.layers;

    buildDressingPanel(root, m, character);
    buildPackingPanel(root, m);
    // At checkout the small bag in the shop's design stands on the floor at the guest's side,
    // under the receipt.
    auto& small = ui::place(root, "Image_SmallDesignBag", ui::kBottom, kCheckoutSideX, kSmallBagY,
                            kSmallBagSize, kSmallBagSize);
    small.animation() = {engine::Tween::Pop, true, 0, 0.4f, 1};
    bag::layers(small, m.image_SmallBagBody, m.image_SmallBagPattern, m.image_SmallBagHandle);
    // The guest's bag carries the shop's name too, printed small.
    auto& smallName = bag::nameOnPlate(small);
    auto& smallDefault = bag::nameOnPlate(small, "Text_BagNameDefault");
    m.image_SmallDesignBag = &small;
    buildCheckoutPanel(root, m);

    // Both bags of an order are drawn from the saved design whenever either shows.
    for (engine::Element* view : {canvas.find("Play/Panel_Packing/Image_DesignBag"), &small}) {
        auto& show = view->add<ShowDesignBag>();
        show.textBagName = m.textBagName;
        show.image_BagBody = m.image_BagBody;
        show.image_BagPattern = m.image_BagPattern;
        show.image_BagHandle = m.image_BagHandle;
        show.image_SmallBagBody = m.image_SmallBagBody;
        show.image_SmallBagPattern = m.image_SmallBagPattern;
        show.image_SmallBagHandle = m.image_SmallBagHandle;
        show.textDefaultName =
            canvas.find("Play/Panel_Packing/Image_DesignBag/Text_BagNameDefault");
        show.textSmallBagName = &smallName;
        show.textSmallDefaultName = &smallDefault;
    }

    buildRequestPanel(root, m);

    // The strip sized to the order, the guest's group stepping down with its top edge.
    std::vector<std::pair<engine::Element*, float>> group;
    for (const char* name :
         {"CharacterCam", "Character", "Image_SmallDesignBag", "Panel_Play/Image_ScoreMessage",
          "Panel_Play/Image_Perfect", "Panel_Play/Btn_Next"})
        if (engine::Element* e = root.find(name)) group.emplace_back(e, e->transform().position.y);
    engine::Element* inventory = m.image_PlayInventory;
    engine::Element* list = m.list_PlayInventory;
    engine::Element* more = inventory->find("Text_MoreToOffer");
    // At checkout she stands aside for the receipt, on a rug and in a glow her size; back to the
    // middle of the stage for the next order. The dressing's layout has put her group back
    // where it rests before this moves it.
    engine::Element* rug = root.find("Character/Rug");
    engine::Element* glowAt = root.find("CharacterCam/Glow");
    struct Placed {
        engine::Element* e;
        engine::Vec2 rest;
        float checkoutX;
    };
    std::vector<Placed> stepAside;
    for (auto [name, x] :
         {std::pair{"CharacterCam", kCheckoutGuestX}, std::pair{"Character", kCheckoutGuestX},
          std::pair{"Image_SmallDesignBag", kCheckoutSideX}})
        if (engine::Element* e = root.find(name))
            stepAside.push_back({e, e->transform().position, x});
    m.fitCheckout = [stepAside, rug, glowAt](bool atCheckout) {
        for (const Placed& p : stepAside) {
            p.e->transform().position.x = atCheckout ? p.checkoutX : p.rest.x;
            if (atCheckout) p.e->transform().position.y = p.rest.y + kCheckoutDown;
        }
        rug->transform().size.x = atCheckout ? kCheckoutRug : 840;
        glowAt->transform().size =
            atCheckout ? engine::Vec2{kCheckoutGlow, kCheckoutGlow} : engine::Vec2{860, 860};
    };
    m.fitDressing = [group, inventory, list, more](std::optional<size_t> mostOffered) {
        const int rows = !mostOffered || *mostOffered > kColumnsSeen ? kInventoryRows : 1;
        const float listHeight = rows * kCellSize + (rows - 1) * kCellGap + 2 * kListPadY;
        const float height = rows == kInventoryRows
                                 ? kInventoryHeight
                                 : kListTop + listHeight + kCaption + kCaptionFoot;
        inventory->transform().size.y = height;
        inventory->transform().position.y = -kInventoryFoot - height / 2;
        list->transform().size.y = listHeight;
        list->transform().position.y = kListTop + listHeight / 2;
        if (!list->children().empty()) list->children().front()->grid().rows = rows;
        more->setActive(rows == 1);
        for (auto [e, y] : group) e->transform().position.y = y + kInventoryHeight - height;
    };
}

}  // namespace bellacove::game
