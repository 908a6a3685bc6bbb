#pragma once
// What the hub's shop panels share: a dimmed full-screen panel that takes every press, the
// large card with its ribbon title and close button, and the red badge on a hub button.

#include <functional>
#include <string>

#include "engine/Element.h"
#include "game/Scenes/Common/UiBuilder.h"

namespace bellacove::game::hub {

/// The rim of white words on a green pill: white alone reads at 1.3:1 on the mint.
inline const engine::Color kGreenRim = ui::rgb(0x2F6F54);
inline const engine::Color kInk = ui::rgb(0x553342);  // 4.5:1 or more on the pink ribbons

/// A dimmed panel filling the canvas at drawing order `order`; the hub behind takes no
/// presses while it shows.
engine::Element& modal(engine::Element& canvas, std::string name, int order);

struct LargeCard {
    engine::Element* card;
    engine::Element* title;  ///< the text on the ribbon
    engine::Element* close;  ///< bind its press to the panel's close handler
};
/// The large card's full height; cardFitter makes it shorter for a short list.
inline constexpr float kLargeCardHeight = 1560;
/// The large card on `panel`, with its ribbon title and close button.
LargeCard largeCard(engine::Element& panel);

/// The line under a large card's ribbon that says what the list is for: two lines of room, as
/// the longer languages take both; the card's list starts at kCardListTop below it.
engine::Element& cardDescription(engine::Element& card);
inline constexpr float kCardListTop = 262;

/// Sizes a large card to the rows of the grid list `view` shows (the list starting at `top`,
/// at most `most` tall, with `under` kept below it): a short list gets a short card rather
/// than a blank one; an empty list keeps `empty` for its message.
std::function<void(size_t shown)> cardFitter(engine::Element& card, engine::Element& view,
                                             float top, float most, float under, float empty);

/// The pulsing "!" badge in the top-right corner of a hub button.
engine::Element& badge(engine::Element& button, std::string name);

/// A button's word: system message `messageId` in white on a dark plate across the button's
/// lower edge (the plate takes no presses; the button's own area is unchanged). Each button's
/// plate is as wide as its longest word in any language needs: the bar's buttons stand 170
/// apart, and equal plates wide enough for German "Einrichten" would touch.
engine::Element& caption(engine::Element& button, int messageId, float width);

/// Prices are written white (or red out of reach) on a deeper plate, with this outline.
inline const engine::Color kPriceOutline = ui::rgb(0x8A5A6A);
/// The plate under a price; tell it which text is the price (pricedBy) and it stays deep
/// under a white price, light under a red one.
engine::Element& priceTag(engine::Element& parent, ui::Anchor anchor, float x, float y, float w,
                          float h);
void pricedBy(engine::Element& tag, engine::Element& price);

/// What the shops' money is: the coin or the cash gem, by element name and picture.
struct Currency {
    const char* name;  ///< "Coin" or "Cash"
    const char* icon;  ///< "UI/Icon_Coin" or "UI/Icon_Cash"
};
inline constexpr Currency kCoin{"Coin", "UI/Icon_Coin"};
inline constexpr Currency kCash{"Cash", "UI/Icon_Cash"};

/// The buy-all row at the bottom of a shop's card: the total on its plate and the button.
struct BuyAllRow {
    engine::Element* total;
    engine::Element* button;        ///< bind its press
    engine::Element* text;          ///< the button's label
    engine::Element* shortOfMoney;  ///< over the button: why it is off
};
BuyAllRow buyAllRow(engine::Element& card, Currency currency);

/// One item's buy panel (a small card over the list): category, picture, price, confirm.
struct BuyPanel {
    engine::Element* panel;
    engine::Element* close;  ///< bind its press
    engine::Element* category;
    engine::Element* image;
    engine::Element* price;
    engine::Element* confirm;  ///< bind its press
    engine::Element* confirmText;
};
BuyPanel buyPanel(engine::Element& canvas, std::string name, Currency currency);

}  // namespace bellacove::game::hub
