#pragma once
// Tint codes: six hex digits RRGGBB without "#", applied by parsing "#" + code.

#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace bellacove::game {

/// The colour of "#" + code; white (no tint) when the code does not parse, as a layer
/// without a saved tint must stay visible.
engine::Color tintFromCode(std::string_view code);
/// Six upper-case hex digits of a shown colour.
std::string codeFromTint(engine::Color color);

}  // namespace bellacove::game
