/*
 * Scores how readable a text's ink is over the pixels drawn behind it. inkContrast flattens the
 * ink onto each pixel, measures the result against that same pixel and picks a low ratio from the
 * list. requiredContrast gives the threshold for a caller to compare it with.
 */
#include "game/Testing/TextContrast.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bellacove::game::qa {
namespace {

constexpr float kLargePx = 63;
constexpr float kLargeBoldPx = 49;

engine::Color over(engine::Color ink, engine::Color behind) {
    float a = std::clamp(ink.a, 0.f, 1.f);
    return {ink.r * a + behind.r * (1 - a), ink.g * a + behind.g * (1 - a),
            ink.b * a + behind.b * (1 - a), 1};
}

}  // namespace

double relativeLuminance(engine::Color c) {
    auto linear = [](double v) {
        v = std::clamp(v, 0.0, 1.0);
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrastRatio(engine::Color a, engine::Color b) {
    double la = relativeLuminance(a);
    double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double requiredContrast(float referencePx, bool bold) {
    return referencePx >= (bold ? kLargeBoldPx : kLargePx) ? 3.0 : 4.5;
}

InkContrast inkContrast(engine::Color ink, const std::vector<engine::Color>& behind) {
    if (behind.empty()) return {};
    std::vector<std::pair<double, size_t>> ratios;
    ratios.reserve(behind.size());
    for (size_t i = 0; i < behind.size(); ++i)
        ratios.emplace_back(contrastRatio(over(ink, behind[i]), behind[i]), i);
    // With 25 pixels the index is 2, so two ratios sort before the chosen one; with fewer than ten
    // it is 0, the minimum. Paired indices lead back to the colour.
    auto tenth = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 10);
    std::nth_element(ratios.begin(), tenth, ratios.end());
    return {tenth->first, behind[tenth->second]};
}

}  // namespace bellacove::game::qa
