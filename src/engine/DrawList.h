#pragma once
// What one frame shows, in drawing order and screen pixels: the host builds it, a renderer
// backend draws it. Tests assert on it directly.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Parts.h"
#include "engine/RichText.h"

namespace bellacove::engine {

class Element;

struct DrawSprite {
    std::string path;  ///< resource path
    RectF rect;
    Color tint;
    float rotation = 0;                        ///< degrees, about the rectangle's centre
    std::optional<RectF> clip = std::nullopt;  ///< nothing is drawn outside it (a scrolling list)
    /// The size it has at rest, without the tweens' scale (a popping card's final size): its
    /// raster is made at this size and stretched while the tween runs. Zero: rect's size.
    Vec2 restSize = {};
    friend bool operator==(const DrawSprite&, const DrawSprite&) = default;
};

/// A picture a renderer may rasterise ahead of its first draw, at the size it will be drawn.
struct PictureRequest {
    std::string path;
    Vec2 size;
};

struct DrawText {
    std::vector<TextRun> runs;
    RectF rect;
    float fontPx;
    Align align;
    bool wrap;
    bool shrinkToFit;
    bool bold;
    Color outline;
    float opacity = 1;
    std::optional<RectF> clip = std::nullopt;
    std::string language;  ///< BCP 47 tag: which faces and line-break rules
    float minFontPx = 0;   ///< the smallest readable size (0: the backend's floor)
    std::string sizeGroup;
    const Element* source = nullptr;  ///< the element it shows, for reports
    /// The tweens' scale in rect and font sizes: the text is laid out at rest (all divided by
    /// it) and its texture stretched, so a popping label is not laid out every frame.
    float motionScale = 1;
    friend bool operator==(const DrawText&, const DrawText&) = default;
};

struct DrawFill {
    RectF rect;
    Color color;
    std::optional<RectF> clip = std::nullopt;
    friend bool operator==(const DrawFill&, const DrawFill&) = default;
};

using DrawCommand = std::variant<DrawSprite, DrawText, DrawFill>;

struct DrawList {
    int width = 0;
    int height = 0;
    Color background;
    std::vector<DrawCommand> commands;
    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace bellacove::engine
