#pragma once
// The parts of a frame to draw again when only some of it changed: the places that changed,
// joined where one rectangle over two costs no more pixels than both, and at most a few of
// them (each is one more pass over the frame's commands, and one more copy to the window).

#include <cstddef>
#include <vector>

#include "engine/Geometry.h"

namespace bellacove::engine::sdl {

/// Joins the rectangles (empty ones dropped) into at most `most` that cover them all: any
/// two whose bounds are no larger than both together, then, while too many remain, the two
/// whose bounds add the fewest pixels.
std::vector<RectF> joinParts(std::vector<RectF> parts, size_t most);

/// The pixels the rectangles cover together, counting overlaps once more.
double partsArea(const std::vector<RectF>& parts);

}  // namespace bellacove::engine::sdl
