#include "game/Scenes/Main/HubPanel.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/Scenes/Main/MainLayers.h"
#include "game/Scripts/Global/PricePlate.h"
#include "game/Scripts/Global/SystemLabel.h"

namespace bellacove::game::hub {

engine::Element& modal(engine::Element& canvas, std::string name, int order) {
    auto& panel = ui::fill(canvas, std::move(name));
    panel.setDrawingOrder(order);
    panel.receivesPointer = true;
    panel.sprite().path = "UI/Panel_Dim";
    return panel;
}

LargeCard largeCard(engine::Element& panel) {
    auto& card =
        ui::image(panel, "Card", "UI/Panel_Large", ui::kCenter, 0, 40, 1020, kLargeCardHeight);
    ui::image(card, "Header", "UI/Panel_Header", ui::kTop, 0, 80, 700, 120);
    auto& title =
        ui::label(card, "Text_Title", "", 58, kInk, ui::kTop, 0, 80, layers::kHeaderTitleWidth, 90);
    title.text().bold = true;
    title.text().wrap = false;  // one line on the ribbon: a longer title shrinks instead
    auto& close = ui::image(card, "Btn_Close", "UI/Btn_Close", ui::kTopRight, -60, 60, 100, 100);
    return {&card, &title, &close};
}

engine::Element& cardDescription(engine::Element& card) {
    return ui::label(card, "Text_Description", "", 36, kInk, ui::kTop, 0, 200, 900, 100);
}

std::function<void(size_t shown)> cardFitter(engine::Element& card, engine::Element& view,
                                             float top, float most, float under, float empty) {
    return [&card, &view, top, most, under, empty,
            firstX = std::optional<float>()](size_t shown) mutable {
        engine::Element* content = view.children().empty() ? nullptr : view.children()[0].get();
        engine::GridLayout* grid = content && content->gridPart() ? &content->grid() : nullptr;
        float list = empty;
        if (grid) {
            // A single row shorter than the card's width stands in its middle, not at its left.
            if (!firstX) firstX = grid->start.x;
            size_t columns = static_cast<size_t>(std::max(1, grid->columns));
            size_t missing = shown > 0 && shown < columns ? columns - shown : 0;
            grid->start.x =
                *firstX + static_cast<float>(missing) * (grid->cell.x + grid->spacing.x) / 2;
        }
        if (shown > 0 && grid) {
            float rows = std::ceil(static_cast<float>(shown) /
                                   static_cast<float>(std::max(1, grid->columns)));
            list = std::min(most, 2 * grid->start.y + rows * (grid->cell.y + grid->spacing.y) -
                                      grid->spacing.y);
        }
        view.transform().size.y = list;
        card.transform().size.y = top + list + under;
    };
}

engine::Element& badge(engine::Element& button, std::string name) {
    auto& b = ui::image(button, std::move(name), "UI/Badge_Alarm", ui::kTopRight, -20, 20, 56, 56);
    b.animation() = {engine::Tween::Pulse, true, 0, 1.0f, 1};
    return b;
}

engine::Element& caption(engine::Element& button, int messageId, float width) {
    auto& plate = ui::image(button, "Caption", "UI/Plate_Caption", ui::kBottom, 0, 6, width, 56);
    plate.sprite().tint = kInk;
    // The plate is a pill filling its box, so the word may run close to its rounded ends.
    auto& text = ui::label(plate, "Text_Caption", "", 32, engine::Color::white(), ui::kCenter, 0,
                           -3, width - 12, 50);
    text.text().bold = true;
    auto& label = text.add<SystemLabel>();
    label.id = messageId;
    label.plate = &plate;
    return text;
}

engine::Element& priceTag(engine::Element& parent, ui::Anchor anchor, float x, float y, float w,
                          float h) {
    auto& tag = ui::image(parent, "PriceTag", "UI/Panel_Money", anchor, x, y, w, h);
    tag.sprite().tint = PricePlate::kDeep;
    tag.add<PricePlate>();
    return tag;
}

void pricedBy(engine::Element& tag, engine::Element& price) {
    if (auto* plate = tag.get<PricePlate>()) plate->price = &price;
}

BuyAllRow buyAllRow(engine::Element& card, Currency currency) {
    auto& all = ui::image(card, "BuyAll", "UI/Frame_Row", ui::kBottom, 0, -110, 900, 150);
    ui::image(all, currency.name, currency.icon, ui::kCenter, -352, 0, 80, 80);  // the row's slot
    auto& tag = priceTag(all, ui::kCenter, -95, 0, 330, 104);
    auto& total = ui::label(all, "Text_TotalPrice", "", 54, kInk, ui::kCenter, -95, 0, 280, 80);
    pricedBy(tag, total);
    total.text().bold = true;
    total.text().outline = kPriceOutline;
    auto& button = ui::image(all, "Btn_Confirm_BuyAll", "UI/UI_Confirm_Inactive_Short", ui::kCenter,
                             255, 0, 330, 120);
    // One line inside the pill's rounded ends, clear of its rim in every language.
    auto& text = ui::label(button, "Text_Confirm_BuyAll", "", 44, engine::Color::white(),
                           ui::kCenter, 0, -4, 260, 80);
    text.text().bold = true;
    text.text().outline = kInk;  // readable on the grey of the button that is off
    text.text().wrap = false;
    auto& note = ui::label(all, "Text_ShortOfMoney", "", 32, ui::rgb(0x910000), ui::kCenter, 250,
                           -100, 400, 52);
    note.text().bold = true;
    // A light rim: the note sits over the list's grey locked cells as much as over the card.
    note.text().outline = ui::rgb(0xFFFDF9);
    note.add<SystemLabel>().id = currency.name == std::string_view("Coin") ? 709 : 712;
    note.setActive(false);
    return {&total, &button, &text, &note};
}

BuyPanel buyPanel(engine::Element& canvas, std::string name, Currency currency) {
    auto& panel = modal(canvas, std::move(name), layers::kShopConfirm);
    // Below the middle, its top edge under the close button of the card it opens over (a
    // guest's request, or a shop's list with one row), so only its own close button reads as
    // the way out; compact, with its picture, price and button close together.
    auto& card = ui::image(panel, "Card", "UI/Panel_Small", ui::kCenter, 0, 250, 820, 780);
    card.animation() = {engine::Tween::Pop, true, 0, 0.3f, 1};
    auto& close = ui::image(card, "Btn_Close", "UI/Btn_Close", ui::kTopRight, -60, 60, 100, 100);
    auto& category = ui::label(card, "Text_Category", "", 48, kInk, ui::kTop, 0, 90, 600, 80);
    category.text().bold = true;
    auto& frame = ui::image(card, "Frame", "UI/Frame_Item", ui::kTop, 0, 310, 320, 320);
    auto& image = ui::image(frame, "Image_BuyItem", "", ui::kCenter, 0, 0, 280, 280);
    image.sprite().preserveAspect = true;
    auto& tag = priceTag(card, ui::kBottom, 0, -235, 380, 104);
    ui::image(card, currency.name, currency.icon, ui::kBottom, -110, -235, 70, 70);
    auto& price = ui::label(card, "Text_Price", "", 60, engine::Color::white(), ui::kBottom, 40,
                            -235, 240, 80);
    price.text().bold = true;
    price.text().outline = kPriceOutline;
    pricedBy(tag, price);
    auto& confirm =
        ui::image(card, "Btn_Confirm_Buy", "UI/UI_Confirm_Active", ui::kBottom, 0, -100, 440, 130);
    auto& confirmText = ui::label(confirm, "Text_Confirm_Buy", "", 48, engine::Color::white(),
                                  ui::kCenter, 0, 0, 400, 100);
    confirmText.text().bold = true;
    confirmText.text().outline = kGreenRim;  // white alone is too faint on the mint pill
    return {&panel, &close, &category, &image, &price, &confirm, &confirmText};
}

}  // namespace bellacove::game::hub
