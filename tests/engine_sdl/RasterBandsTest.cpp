// A raster whose inside is plain keeps a few of its alike columns and rows; drawn back through
// cutSpans, every pixel is the whole raster's, wherever the copy is split.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/sdl/RasterBands.h"

namespace bellacove::engine::sdl {
namespace {

constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kRim = 0xFF402010u;
constexpr uint32_t kInside = 0xFFF0E0D0u;

uint32_t& at(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// A w x h card on empty canvas: a 3-pixel rim, an inside shaded from top to bottom when
// `shaded`, and a speck in the inside when `speck`.
SDL_Surface* card(int w, int h, bool shaded, bool speck) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w + 8, h + 8, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            bool in = x >= 4 && y >= 4 && x < w + 4 && y < h + 4;
            bool rim = in && (x < 7 || y < 7 || x >= w + 1 || y >= h + 1);
            uint32_t inside = shaded ? kInside - static_cast<uint32_t>(y) : kInside;
            at(s, x, y) = !in ? kClear : rim ? kRim : inside;
        }
    if (speck) at(s, w / 2, h / 2) = 0xFF0000FFu;
    return s;
}

uint32_t pixelOf(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                             y * s->pitch)[x];
}

// The texels a span draws raster pixel p from: its own at 1:1; stretched, any of the span's
// texels and the neighbours filtering reads beside them.
std::vector<int> texelsOf(const CutSpan& s, int p) {
    if (s.to - s.from == s.texTo - s.texFrom) return {s.texFrom + p - s.from};
    std::vector<int> all;
    for (int t = s.texFrom - 1; t <= s.texTo; ++t) all.push_back(t);
    return all;
}

// The raster's area (x, y, w, h) drawn back from the cut texture through cutSpans: the texels
// read that differ from the raster's pixel, or -1 for one outside the texture.
int redrawnApart(const SDL_Surface* raster, const SDL_Surface* texture, int x, int y, int w, int h,
                 const RasterCut& cut) {
    int apart = 0;
    CutSpan xs[3], ys[3];
    int nx = cutSpans(x, x + w, x, cut.x, cut.w, xs);
    int ny = cutSpans(y, y + h, y, cut.y, cut.h, ys);
    for (int j = 0; j < ny; ++j)
        for (int py = ys[j].from; py < ys[j].to; ++py)
            for (int i = 0; i < nx; ++i)
                for (int px = xs[i].from; px < xs[i].to; ++px)
                    for (int ty : texelsOf(ys[j], py))
                        for (int tx : texelsOf(xs[i], px)) {
                            if (tx < 0 || ty < 0 || tx >= texture->w || ty >= texture->h) return -1;
                            apart += pixelOf(texture, tx, ty) != pixelOf(raster, px, py);
                        }
    return apart;
}

TEST(RasterBandsTest, APlainInsideIsCutAndDrawnBackWhole) {
    struct Case {
        const char* what;
        bool shaded, speck;
        bool columns, rows;  // cut
    } cases[] = {
        {"plain", false, false, true, true},
        {"shaded top to bottom", true, false, true, false},
        {"a speck in the middle", false, true, true, true},  // the longest runs miss it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* raster = card(200, 120, c.shaded, c.speck);
        const int x = 4, y = 4, w = 200, h = 120;  // the inked part
        RasterCut cut = findCut(raster, x, y, w, h);
        EXPECT_EQ(cut.w > 0, c.columns);
        EXPECT_EQ(cut.h > 0, c.rows);
        EXPECT_TRUE(cut.w == 0 || cut.w >= kMinCut);
        // A copy, as for a surface SDL allocated, and in place, as for one of our own.
        SDL_Surface* copy = SDL_DuplicateSurface(raster);
        bool done = false;
        SDL_Surface* texture = shrunk(copy, x, y, w, h, cut, done);
        ASSERT_TRUE(done);
        EXPECT_EQ(texture->w, w - cut.w);
        EXPECT_EQ(texture->h, h - cut.h);
        EXPECT_EQ(redrawnApart(raster, texture, x, y, w, h, cut), 0);
        SDL_FreeSurface(texture);

        size_t pitch = static_cast<size_t>(raster->w) * 4;
        auto* own = static_cast<uint8_t*>(SDL_malloc(pitch * raster->h));
        for (int row = 0; row < raster->h; ++row)
            std::memcpy(own + row * pitch,
                        static_cast<uint8_t*>(raster->pixels) + row * raster->pitch, pitch);
        SDL_Surface* mine = SDL_CreateRGBSurfaceWithFormatFrom(
            own, raster->w, raster->h, 32, static_cast<int>(pitch), raster->format->format);
        mine->flags &= ~SDL_PREALLOC;
        texture = shrunk(mine, x, y, w, h, cut, done);
        ASSERT_TRUE(done);
        EXPECT_EQ(texture->pitch, texture->w * 4);
        EXPECT_EQ(redrawnApart(raster, texture, x, y, w, h, cut), 0);
        SDL_FreeSurface(texture);
        SDL_FreeSurface(raster);
    }
}

TEST(RasterBandsTest, SpansSplitACopyAroundTheCut) {
    // Columns 40..139 alike, kept 40..43, 44..139 left out (96 of them); the texture starts at
    // raster column 10.
    const int origin = 10, at = 44, length = 96;
    struct Case {
        int from, to;
        std::vector<CutSpan> want;
    } cases[] = {
        {10, 30, {{10, 30, 0, 20}}},                                          // before the run
        {150, 160, {{150, 160, 44, 54}}},                                     // after it
        {10, 160, {{10, 41, 0, 31}, {41, 139, 31, 33}, {139, 160, 33, 54}}},  // across it
        {60, 100, {{60, 100, 31, 33}}},                                       // inside it
        {100, 150, {{100, 139, 31, 33}, {139, 150, 33, 44}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to));
        CutSpan got[3];
        int n = cutSpans(c.from, c.to, origin, at, length, got);
        ASSERT_EQ(n, static_cast<int>(c.want.size()));
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(got[i].from, c.want[i].from);
            EXPECT_EQ(got[i].to, c.want[i].to);
            EXPECT_EQ(got[i].texFrom, c.want[i].texFrom);
            EXPECT_EQ(got[i].texTo, c.want[i].texTo);
        }
    }
    CutSpan none[3];
    EXPECT_EQ(cutSpans(5, 5, 0, at, length, none), 0);
    EXPECT_EQ(cutSpans(0, 8, 0, 0, 0, none), 1);  // nothing cut: as it is
}

// Rows given back after their upload: what lies past them is untouched, whatever the pages.
TEST(RasterBandsTest, RowsGivenBackLeaveTheRestAsItWas) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 700, 300, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) at(s, x, y) = 0xFF000000u | static_cast<uint32_t>(y);
    giveBackRows(s, 0, 100);
    giveBackRows(s, 100, 151);
    for (int y = 151; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            ASSERT_EQ(at(s, x, y), 0xFF000000u | static_cast<uint32_t>(y)) << x << "," << y;
    giveBackRows(s, 10, 10);  // nothing
    giveBackRows(nullptr, 0, 10);
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace bellacove::engine::sdl
