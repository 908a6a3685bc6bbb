#pragma once
// A card's raster is mostly its inside: columns that are all alike (a plain inside between
// its left and right rims) and rows that are all alike. The texture keeps a few of each and
// the drawing stretches them back, so a full-screen card takes the memory of its rims. Linear
// filtering reads a texel's neighbours, so the kept run is wide enough that every texel read
// inside it has neighbours of the same run: drawn, the pixels are those of the whole raster.

#include <cstdint>

struct SDL_Surface;

namespace bellacove::engine::sdl {

/// Columns [x, x + w) and rows [y, y + h) of a raster left out of its texture: each is the
/// same as the kRunKept before it. Empty (w and h 0): nothing left out.
struct RasterCut {
    int x = 0;
    int w = 0;
    int y = 0;
    int h = 0;
    bool empty() const { return w <= 0 && h <= 0; }
    friend bool operator==(const RasterCut&, const RasterCut&) = default;
};

/// Texels of a run kept in the texture: the one either side of the stretched middle is read
/// by filtering, so the middle's two are surrounded by the run's own.
inline constexpr int kRunKept = 4;
/// A run shorter than this is kept whole: the saving would not pay for the extra copies.
inline constexpr int kMinCut = 32;

/// The longest runs of alike columns and rows within the area (x, y, w, h) of a 32-bit surface.
RasterCut findCut(const SDL_Surface* surface, int x, int y, int w, int h);

/// The area of the surface without the cut's columns and rows, as a new surface (null when it
/// cannot be made).
SDL_Surface* withoutCut(const SDL_Surface* surface, int x, int y, int w, int h,
                        const RasterCut& cut);

/// The area (x, y, w, h) of the surface less the cut; the surface is consumed. A surface whose
/// pixels are a plain allocation of its own (rasteriseSvgInStrips') is shrunk where it lies and
/// gives the rest back, so a large raster is never held twice; any other is copied. The surface
/// itself (done false) when no copy could be made; null when a surface shrunk where it lay
/// could not be wrapped again.
SDL_Surface* shrunk(SDL_Surface* surface, int x, int y, int w, int h, const RasterCut& cut,
                    bool& done);

/// Gives the pages wholly inside rows [from, to) of the surface back to the system: rows already
/// uploaded to a texture, while the rest of a large raster still goes up band by band, so the
/// raster and its texture are not both held whole. The rows must never be read again.
void giveBackRows(SDL_Surface* surface, int from, int to);

/// A stretch of raster pixels [from, to) and the texels [texFrom, texTo) it is drawn from.
struct CutSpan {
    int from = 0;
    int to = 0;
    int texFrom = 0;
    int texTo = 0;
};

/// Splits raster pixels [from, to) along one axis of a texture whose first texel is raster pixel
/// `origin` and which leaves out [cutAt, cutAt + cutLength): up to three spans, in order.
int cutSpans(int from, int to, int origin, int cutAt, int cutLength, CutSpan out[3]);

}  // namespace bellacove::engine::sdl
