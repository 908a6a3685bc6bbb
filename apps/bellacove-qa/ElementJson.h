#pragma once
// Elements, rectangles, colours and numbers as the driver prints them. Numbers are rounded
// so that the same game state always prints the same bytes.

#include <nlohmann/json.hpp>

#include "engine/Element.h"
#include "game/Testing/QaFinder.h"

namespace bellacove::qa {

using Json = nlohmann::ordered_json;

class ElementJson {
public:
    /// The element and, with `children`, its whole subtree.
    static Json element(const engine::Element& e, const game::qa::QaFinder::AddressIndex& addresses,
                        bool children);
    /// [x, y, w, h] rounded to 0.01 pixel.
    static Json rect(engine::RectF r);
    static Json point(engine::Vec2 p);
    /// "#RRGGBBAA".
    static std::string color(engine::Color c);
    /// Rounded to `decimals` places, without a negative zero.
    static double rounded(double v, int decimals = 2);
    /// A stored float printed as its shortest exact form (0.1f prints 0.1).
    static Json storedFloat(float f);
};

}  // namespace bellacove::qa
