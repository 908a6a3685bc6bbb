/*
 * Trims whichever side of the drawable is too long for the allowed shapes and centres what is
 * left.
 */
#include "engine/sdl/GameArea.h"

#include <cmath>

namespace bellacove::engine::sdl {

RectF gameArea(Vec2 drawable) {
    if (!(drawable.x > 0) || !(drawable.y > 0)) return {0, 0, drawable.x, drawable.y};
    float shape = drawable.x / drawable.y;
    float w = drawable.x;
    float h = drawable.y;
    // 1600 x 1000 has shape 1.6, so w becomes 750 and x 425.
    if (shape > kWidestShape)
        w = std::round(h * kWidestShape);
    else if (shape < kTallestShape)
        h = std::round(w / kTallestShape);
    return {std::floor((drawable.x - w) / 2), std::floor((drawable.y - h) / 2), w, h};
}

}  // namespace bellacove::engine::sdl
