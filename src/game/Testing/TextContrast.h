#pragma once
// The text check's rule for contrast: WCAG 2's contrast ratio between a text's ink and what is
// drawn behind it, 4.5:1 for body text and 3:1 for large text. WCAG's large text is 18 pt
// (24 CSS px), or 14 pt (18.7 CSS px) bold; a phone 1080 pixels wide shows a CSS pixel as
// about 2.6 of its own (1080 / 411 dp), so on the game's 1080-wide reference screen large is
// 63 px, or 49 px bold.

#include <vector>

#include "engine/Geometry.h"

namespace bellacove::game::qa {

/// WCAG's relative luminance of an sRGB colour (its alpha is ignored).
double relativeLuminance(engine::Color c);

/// WCAG's contrast ratio of two opaque colours, from 1 to 21.
double contrastRatio(engine::Color a, engine::Color b);

/// The ratio a text needs at `referencePx` on the 1080-wide reference screen.
double requiredContrast(float referencePx, bool bold);

struct InkContrast {
    double ratio = 21;       ///< the ink against what is behind it
    engine::Color behind{};  ///< the backdrop colour at that ratio
};

/// The ink (its alpha blended over each pixel) against the pixels drawn behind its letters:
/// the ratio that a tenth of those pixels fall below, so a dashed rule or a sparkle under a
/// letter does not decide, while a text half over a light and half over a dark ground does.
/// No pixels: nothing to compare, a ratio of 21.
InkContrast inkContrast(engine::Color ink, const std::vector<engine::Color>& behind);

}  // namespace bellacove::game::qa
