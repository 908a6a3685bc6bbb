#pragma once
// The orthographic camera of a scene's world and the scaler of its canvas.
// Screen points are pixels with y down; viewport points run 0..1 with (0,0) at the
// bottom-left; world points are world units with y up.

#include <algorithm>
#include <cmath>

#include "engine/Geometry.h"

namespace bellacove::engine {

struct Camera {
    Vec2 position;                  ///< world point at the centre of the screen
    float orthographicSize = 9.6f;  ///< half of the visible height, in world units
    Color background{0.98f, 0.94f, 0.92f, 1};
    bool enabled = true;  ///< off: the world is neither drawn nor pressed, yet it runs on

    float pixelsPerUnit(Vec2 screen) const { return screen.y / (2 * orthographicSize); }

    Vec2 worldToScreen(Vec2 world, Vec2 screen) const {
        float ppu = pixelsPerUnit(screen);
        return {screen.x / 2 + (world.x - position.x) * ppu,
                screen.y / 2 - (world.y - position.y) * ppu};
    }
    Vec2 screenToWorld(Vec2 p, Vec2 screen) const {
        float ppu = pixelsPerUnit(screen);
        return {position.x + (p.x - screen.x / 2) / ppu, position.y - (p.y - screen.y / 2) / ppu};
    }
    static Vec2 screenToViewport(Vec2 p, Vec2 screen) {
        return {p.x / screen.x, 1 - p.y / screen.y};
    }
    static Vec2 viewportToScreen(Vec2 v, Vec2 screen) {
        return {v.x * screen.x, (1 - v.y) * screen.y};
    }
    Vec2 worldToViewport(Vec2 world, Vec2 screen) const {
        return screenToViewport(worldToScreen(world, screen), screen);
    }
    Vec2 viewportToWorld(Vec2 v, Vec2 screen) const {
        return screenToWorld(viewportToScreen(v, screen), screen);
    }
};

/// Scales a canvas designed at `referenceSize` to the screen: a weight of 0 matches the
/// reference width, 1 the reference height, values between blend the two logarithmically.
struct CanvasScaler {
    Vec2 referenceSize{1080, 1920};
    float matchWidthOrHeight = 0;

    float scaleFor(Vec2 screen) const {
        if (screen.x <= 0 || screen.y <= 0) return 1;
        float lw = std::log2(screen.x / referenceSize.x);
        float lh = std::log2(screen.y / referenceSize.y);
        float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
        return std::exp2(lw + (lh - lw) * m);
    }
};

}  // namespace bellacove::engine
