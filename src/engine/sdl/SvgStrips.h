#pragma once
// A large SVG raster made in horizontal strips on several threads. A full-screen picture is
// most of the work of a scene's first frame, and one thread draws it in over 100 ms here.
// Each strip is the same picture seen through a view box shifted down by the strip's rows,
// so the strips joined are the whole raster, but for edges that may land a fraction of a
// pixel apart (the rasteriser steps along an edge in fixed point from where it starts).

#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace bellacove::engine::sdl {

/// The root element's view box and size, in view units.
struct SvgFrame {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
};

/// The view box of an SVG that can be drawn in strips: its root has a view box, and no
/// shape takes a percentage length (which would follow the strip's smaller view port).
/// Gradients' percentages are of the shape they fill and do not count.
std::optional<SvgFrame> stripFrame(std::string_view svg);

/// The SVG's text with its root's size and view box replaced to show rows [top, top+rows)
/// of the raster that draws k pixels a view unit.
std::string svgStrip(std::string_view svg, const SvgFrame& frame, int top, int rows, float k);

/// Pixels of a piece a strip is drawn in at a time.
inline constexpr long long kStripPiecePixels = 256 * 1024;

/// The SVG at width x height (the aspect ratio kept, as SDL_image does), in `strips` strips
/// drawn side by side; null when the text cannot be drawn so (the caller draws it whole).
/// Its pixels are its own allocation (not SIMD-aligned), so shrinkInPlace() can shrink them.
SDL_Surface* rasteriseSvgInStrips(const std::string& svg, int width, int height, int strips);

}  // namespace bellacove::engine::sdl
