#pragma once
// What the back key (Escape) does in the game: it presses the close button of the topmost
// panel, as the player would; with no panel open it leaves the dress-up scene for the hub, and
// on the hub it asks whether to quit. A close button that something without one covers (the
// loading overlay, the interior refresh, a checkout in progress) is out of reach, and then the
// key does nothing.

#include <string_view>

namespace bellacove::engine {
class Element;
class Host;
}  // namespace bellacove::engine

namespace bellacove::game {

/// Close handlers are named so: "Btn_Close..." or "Close..." (a capital or the end after
/// "Close", so "Btn_Closet" is not one), and the hint dismissed by a press anywhere on it.
bool isCloseHandler(std::string_view handlerName);

/// The topmost shown close button, when a tap at its centre would reach it; else null.
engine::Element* reachableCloseButton(engine::Host& host);

/// True when a tap at the element's centre would land on it now.
bool reachable(engine::Host& host, engine::Element& e);

/// The host's escape handler.
void onEscapeKey(engine::Host& host);

}  // namespace bellacove::game
