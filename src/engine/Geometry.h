#pragma once
// Small value types shared by the host: points, rectangles, colours.

#include <cstdint>

namespace bellacove::engine {

struct Vec2 {
    float x = 0;
    float y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    friend bool operator==(Vec3, Vec3) = default;
};

/// Axis-aligned rectangle; in screen space y grows downwards.
struct RectF {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    Vec2 center() const { return {x + w / 2, y + h / 2}; }
    bool intersects(const RectF& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    /// The overlap of both (empty, w or h 0, when they do not meet).
    RectF intersection(const RectF& o) const {
        float x0 = x > o.x ? x : o.x, y0 = y > o.y ? y : o.y;
        float x1 = x + w < o.x + o.w ? x + w : o.x + o.w;
        float y1 = y + h < o.y + o.h ? y + h : o.y + o.h;
        return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
    }
    friend bool operator==(RectF, RectF) = default;
};

/// Colour with components in 0..1, as tints are multiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
    static Color fromRgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    friend bool operator==(Color, Color) = default;
};

}  // namespace bellacove::engine
