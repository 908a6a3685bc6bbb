#pragma once
// What the hub's shop panels share: a dimmed full-screen panel that takes every press, the
// large card with its ribbon title and close button, and the red badge on a hub button.

#include <string>

#include "engine/Element.h"
#include "game/Scenes/Common/UiBuilder.h"

namespace bellacove::game::hub {

inline const engine::Color kInk = ui::rgb(0x5D3A4A);

/// A dimmed panel filling the canvas at drawing order `order`; the hub behind takes no
/// presses while it shows.
engine::Element& modal(engine::Element& canvas, std::string name, int order);

struct LargeCard {
    engine::Element* card;
    engine::Element* title;  ///< the text on the ribbon
    engine::Element* close;  ///< bind its press to the panel's close handler
};
/// The large card on `panel`, with its ribbon title and close button.
LargeCard largeCard(engine::Element& panel);

/// The pulsing "!" badge in the top-right corner of a hub button.
engine::Element& badge(engine::Element& button, std::string name);

}  // namespace bellacove::game::hub
