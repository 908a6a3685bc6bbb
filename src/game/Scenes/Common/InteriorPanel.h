#pragma once
// The interior refresh panel shared by the intro and the main scene.

#include "engine/Element.h"

namespace bellacove::game {

/// Builds the full-screen panel with its InteriorManager (which hides it when created).
engine::Element& buildInteriorPanel(engine::Element& canvas, int drawingOrder);

}  // namespace bellacove::game
