// A large SVG drawn in strips on several threads is the raster drawn whole, and a picture
// the strips could not show faithfully is left to be drawn whole.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SvgStrips.h"

namespace bellacove::engine::sdl {
namespace {

// Soft gradients under shapes that cross the strips' edges, curves and strokes included.
std::string scene(const std::string& root) {
    return root + R"svg(
<defs><linearGradient id="l" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#FFD9E6"/>
<stop offset="1" stop-color="#FFF6E9"/></linearGradient><radialGradient id="r" cx="50%" cy="40%" r="50%">
<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.85"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>
</radialGradient></defs>
<rect x="0" y="0" width="300" height="500" fill="url(#l)"/>
<rect x="0" y="0" width="300" height="500" fill="url(#r)"/>
<circle cx="150" cy="250" r="97.3" fill="#B03A6B" opacity="0.6"/>
<path d="M10 120 Q150 10 290 130 T150 380 Z" fill="none" stroke="#685F6D" stroke-width="7"/>
<g transform="translate(20 300) rotate(12)"><rect width="120" height="77" rx="18" fill="#CBE6F9"/></g>
</svg>)svg";
}

SDL_Surface* whole(const std::string& svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

TEST(SvgStripsTest, StripsJoinIntoTheWholeRaster) {
    auto libraries = SdlLibraries::acquire();
    const std::string plain =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="500" viewBox="0 0 300 500">)";
    // A view box that starts away from the origin and is drawn at a size of its own.
    const std::string shifted =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-30 -50 360 600">)";
    struct Case {
        std::string svg;
        int w, h, strips;
    } cases[] = {
        {scene(plain), 300, 500, 4},
        {scene(plain), 1080, 1800, 4},  // scaled up
        {scene(plain), 217, 362, 3},    // a scale that is no round number
        {scene(shifted), 720, 1200, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        SDL_Surface* expected = whole(c.svg, c.w, c.h);
        SDL_Surface* got = rasteriseSvgInStrips(c.svg, c.w, c.h, c.strips);
        ASSERT_NE(expected, nullptr);
        ASSERT_NE(got, nullptr);
        ASSERT_EQ(got->w, expected->w);
        ASSERT_EQ(got->h, expected->h);
        ASSERT_EQ(got->format->format, expected->format->format);
        // The rasteriser steps along each edge in fixed point from where it starts, so an
        // edge restarted at a strip's top may land a fraction of a pixel apart: only edge
        // pixels may differ, and few of them.
        long total = 0;
        long apart = 0;
        double sum = 0;
        for (int y = 0; y < got->h; ++y) {
            auto* a = static_cast<const uint8_t*>(got->pixels) + y * got->pitch;
            auto* b = static_cast<const uint8_t*>(expected->pixels) + y * expected->pitch;
            for (int x = 0; x < got->w * 4; ++x, ++total) {
                int d = std::abs(a[x] - b[x]);
                sum += d;
                apart += d > 8;
            }
        }
        EXPECT_LT(sum / static_cast<double>(total), 0.1);
        EXPECT_LT(static_cast<double>(apart) / static_cast<double>(total), 0.005);
        SDL_FreeSurface(expected);
        SDL_FreeSurface(got);
    }
}

TEST(SvgStripsTest, PicturesStripsWouldChangeAreDrawnWhole) {
    auto libraries = SdlLibraries::acquire();
    const std::string body = R"(<rect width="10" height="20" fill="#f00"/></svg>)";
    struct Case {
        const char* why;
        std::string svg;
        bool strips;
    } cases[] = {
        {"a plain picture",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" viewBox="0 0 10 20">)" +
             body,
         true},
        {"no view box", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20">)" + body,
         false},
        {"a shape sized in percent",
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 20"><rect width="100%" height="50%"/></svg>)",
         false},
        {"letterboxed",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 20">)" +
             body,
         false},
        {"sized in another unit",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="10mm" height="20mm" viewBox="0 0 10 20">)" +
             body,
         false},
        {"another alignment",
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 20" preserveAspectRatio="none">)" +
             body,
         false},
        {"not an SVG", "<html></html>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SDL_Surface* s = rasteriseSvgInStrips(c.svg, 200, 400, 4);
        EXPECT_EQ(s != nullptr, c.strips);
        if (s) SDL_FreeSurface(s);
    }
}

}  // namespace
}  // namespace bellacove::engine::sdl
