#pragma once
// The part of a window the game is drawn in. The interface is laid out for shapes from the
// tallest phone (1242 x 2688) to a 3:4 tablet; a window of that shape is all game, a wider or
// taller one shows the game at the nearest such shape, centred, with the scene's background
// colour beside it, so the layout never stretches past what it was made for.

#include "engine/Geometry.h"

namespace bellacove::engine::sdl {

inline constexpr float kTallestShape = 1242.f / 2688.f;  ///< width / height
inline constexpr float kWidestShape = 3.f / 4.f;

/// In drawable pixels, whole numbers; the whole drawable when it has no area.
RectF gameArea(Vec2 drawable);

}  // namespace bellacove::engine::sdl
