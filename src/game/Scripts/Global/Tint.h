#pragma once
// Tint codes: six hex digits RRGGBB without "#", applied by parsing "#" + code.

#include <string>
#include <string_view>

#include "engine/Geometry.h"

namespace bellacove::game {

/// The colour of "#" + code; white (no tint) when the code does not parse, as a layer
/// without a saved tint must stay visible.
engine::Color tintFromCode(std::string_view code);
/// The dress category inside an image name: "106_Hair_Front07" gives "Hair_Front".
std::string_view categoryOfImage(std::string_view image);
/// The tint a worn layer shows when it has no saved code that parses: skin for the body, a
/// warm brown for hair (the pictures are drawn in greys to take a tint), white for the rest.
engine::Color defaultTintFor(std::string_view image);
/// tintFromCode, falling back to defaultTintFor(image).
engine::Color layerTint(std::string_view image, std::string_view code);
/// Six upper-case hex digits of a shown colour.
std::string codeFromTint(engine::Color color);

}  // namespace bellacove::game
