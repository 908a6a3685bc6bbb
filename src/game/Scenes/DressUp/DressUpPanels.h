#pragma once
// What the dress-up scene's modes share: a message card over a dimmed screen that takes every
// press, with its text, a confirm button and a close button.

#include <string>

#include "engine/Element.h"

namespace bellacove::game::dressup {

/// Drawn above the scene's interface, below the loading cover.
inline constexpr int kPanelOrder = 40;

/// The closet's tray holds the slot's page, its frame and the buttons under it; the character
/// steps up onto the floor above it while the closet is open.
inline constexpr float kClosetTrayHeight = 940;

/// The dressing screen's round buttons stand in two rows over the wall, clear of the room's
/// furniture below them and of her head between them: home and the closet, the reset and the
/// full view along the top; under the outer ones the room on the left and the take-off on the
/// right. Each is a position from the top corner on its side (negative x on the right).
inline constexpr float kButtonSize = 150;
inline constexpr float kButtonEdge = 110;    ///< the outer buttons' middle from the side
inline constexpr float kButtonInner = 320;   ///< the inner ones', their words clear of the outer
inline constexpr float kButtonTopRow = 110;  ///< the top row's middle from the top
inline constexpr float kButtonLowRow = 300;  ///< the second row's

/// The plate of a round button's word (hub::caption): wider than the button, as "Par défaut"
/// and "Ausziehen" need, and still clear of the screen's edge beside the side buttons.
inline constexpr float kCaptionWidth = 200;

/// The selected tab's name plate: its middle this far above the tray's top edge, so it stands
/// over the edge and clear of the top row; on the left, clear of her shadow in the middle.
inline constexpr float kTabNameLift = 12;
inline constexpr float kTabNameWidth = 440;
inline constexpr float kTabNameHeight = 80;
inline constexpr float kTabNameX = -290;
/// The name's text on its plate.
engine::Element& tabNameLabel(engine::Element& plate);

struct MessagePanel {
    engine::Element* panel;
    engine::Element* text;
    engine::Element* confirm;  ///< bind its press
    engine::Element* close;    ///< bind its press; null when the card has only the confirm button
};
MessagePanel messagePanel(engine::Element& canvas, std::string name, bool withClose);

/// The tray along the screen's bottom edge, `height` tall and as wide as the screen on every
/// shape; it takes the presses between its cells so they never reach what lies behind.
engine::Element& tray(engine::Element& parent, float height);

}  // namespace bellacove::game::dressup
