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
};

struct DrawFill {
    RectF rect;
    Color color;
    std::optional<RectF> clip = std::nullopt;
};

using DrawCommand = std::variant<DrawSprite, DrawText, DrawFill>;

struct DrawList {
    int width = 0;
    int height = 0;
    Color background;
    std::vector<DrawCommand> commands;
};

}  // namespace bellacove::engine
