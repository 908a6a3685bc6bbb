#pragma once
// The hub's quit question: a small card over a dimmed hub, the question, stay and quit.

#include "engine/Element.h"

namespace bellacove::game {

/// `hubButtons` is the bar of hub buttons the question waits for.
void buildQuitPanel(engine::Element& canvas, engine::Element& managers,
                    engine::Element& hubButtons);

}  // namespace bellacove::game
