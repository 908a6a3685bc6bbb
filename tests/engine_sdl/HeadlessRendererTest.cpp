// Sprites, fills and screenshots through the software renderer, with no display.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>

#include "SdlTestSupport.h"
#include "engine/DrawList.h"
#include "engine/Resources.h"
#include "engine/sdl/HeadlessRenderer.h"
#include "engine/sdl/SdlRenderer.h"

namespace bellacove::engine::sdl {
namespace {

using test::countPixels;
using test::near;
using test::pixel;
using test::Rgba;

const std::string kRedSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#ff0000"/></svg>)";
const std::string kWhiteSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#ffffff"/></svg>)";
const std::string kWhiteDisc =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="5" fill="#ffffff"/></svg>)";

class HeadlessRendererTest : public ::testing::Test {
protected:
    HeadlessRendererTest() {
        content.write("UI/Red.svg", kRedSquare);
        content.write("UI/White.svg", kWhiteSquare);
        content.write("UI/Disc.svg", kWhiteDisc);
        content.write("UI/Broken.png", "this is not a picture");
    }
    static DrawList frame(int w, int h, std::vector<DrawCommand> commands) {
        return DrawList{w, h, Color{0, 0, 1, 1}, std::move(commands)};
    }

    test::TempContent content;
    Resources resources{content.root()};
    HeadlessRenderer renderer{resources, 200, 100};
};

constexpr Rgba kBlue{0, 0, 255, 255};

TEST_F(HeadlessRendererTest, DrawsStretchedTintedSpritesAndFillsInOrder) {
    renderer.render(frame(200, 100,
                          {DrawSprite{"UI/Red", {20, 10, 100, 50}, Color::white()},
                           DrawSprite{"UI/White", {130, 10, 40, 40}, Color{1, 0.5f, 0, 1}},
                           DrawSprite{"UI/Red", {130, 60, 40, 30}, Color{1, 1, 1, 0.5f}},
                           DrawFill{{0, 80, 120, 20}, Color{0, 1, 0, 0.5f}}}));
    const SDL_Surface* s = renderer.surface();
    struct Probe {
        int x, y;
        Rgba want;
    };
    for (Probe p : std::initializer_list<Probe>{
             {21, 11, {255, 0, 0, 255}},  // the 10x10 picture fills all of 100x50
             {118, 58, {255, 0, 0, 255}},
             {70, 35, {255, 0, 0, 255}},
             {19, 30, kBlue},  // just outside it
             {70, 61, kBlue},
             {150, 30, {255, 128, 0, 255}},  // white tinted orange
             {150, 70, {128, 0, 128, 255}},  // half-transparent red over blue
             {60, 90, {0, 128, 128, 255}},   // half-transparent green fill over blue
         })
        EXPECT_TRUE(near(pixel(s, p.x, p.y), p.want)) << "at " << p.x << "," << p.y;
}

TEST_F(HeadlessRendererTest, ClipsEachCommandToItsList) {
    // A row half out of its list is cut at the list's edge; the next command is not clipped.
    renderer.render(
        frame(200, 100,
              {DrawSprite{"UI/Red", {0, 0, 100, 100}, Color::white(), 0, RectF{0, 20.5f, 200, 40}},
               DrawFill{{150, 0, 50, 100}, Color{0, 1, 0, 1}}}));
    const SDL_Surface* s = renderer.surface();
    EXPECT_TRUE(near(pixel(s, 50, 19), kBlue));
    EXPECT_TRUE(near(pixel(s, 50, 21), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixel(s, 50, 60), {255, 0, 0, 255}));
    EXPECT_TRUE(near(pixel(s, 50, 62), kBlue));
    EXPECT_TRUE(near(pixel(s, 175, 5), {0, 255, 0, 255}));
    EXPECT_TRUE(near(pixel(s, 175, 95), {0, 255, 0, 255}));
}

TEST_F(HeadlessRendererTest, RotatesAboutTheCentre) {
    renderer.render(frame(200, 100, {DrawSprite{"UI/Red", {50, 40, 100, 20}, Color::white(), 90}}));
    const SDL_Surface* s = renderer.surface();
    EXPECT_TRUE(near(pixel(s, 100, 50), {255, 0, 0, 255}));  // the centre stays
    EXPECT_TRUE(near(pixel(s, 100, 12), {255, 0, 0, 255}));  // now upright: 20 wide, 100 tall
    EXPECT_TRUE(near(pixel(s, 60, 50), kBlue));              // the ends have left
}

// A card's opaque inside is copied without blending and hides what lies wholly under it; its
// rounded corners still blend, and a picture's empty canvas is not drawn at all. The pixels
// are those of plain blended copies.
TEST_F(HeadlessRendererTest, OpaqueInsidesCoverWhatLiesBelowAndEmptyCanvasIsSkipped) {
    content.write("UI/Card.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="100">)"
                  R"(<rect width="120" height="100" rx="24" fill="#00ff00"/></svg>)");
    content.write("UI/Veil.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
                  R"(<rect width="200" height="100" fill="#000000" opacity="0.5"/></svg>)");
    content.write("UI/Speck.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                  R"(<rect x="50" y="50" width="10" height="10" fill="#ffffff"/></svg>)");
    renderer.sdlRenderer().sprites().setDrawsInParts(true);  // as a window's renderer does
    renderer.render(frame(200, 100,
                          {DrawSprite{"UI/Red", {0, 0, 200, 100}, Color::white()},
                           DrawSprite{"UI/White", {60, 20, 40, 40}, Color::white()},  // hidden
                           DrawSprite{"UI/Veil", {0, 0, 200, 100}, Color::white()},
                           DrawSprite{"UI/Card", {40, 0, 120, 100}, Color::white()},
                           DrawSprite{"UI/Speck", {0, 0, 100, 100}, Color::white()}}));
    const SDL_Surface* s = renderer.surface();
    static constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};
    static constexpr Rgba kDimRed{128, 0, 0, 255};
    EXPECT_TRUE(near(pixel(s, 41, 1), kDimRed));  // a rounded corner shows what lies below
    EXPECT_TRUE(near(pixel(s, 158, 98), kDimRed));
    EXPECT_TRUE(near(pixel(s, 20, 50), kDimRed));               // the veil beside the card
    EXPECT_TRUE(near(pixel(s, 55, 55), {255, 255, 255, 255}));  // the speck
    EXPECT_TRUE(near(pixel(s, 45, 45), kGreen));
    // No seam where the unblended inside meets the blended rim.
    for (int y : {1, 30, 50, 70, 98})
        EXPECT_EQ(countPixels(s, {66, y, 70, 1}, true, [](Rgba p) { return !near(p, kGreen); }), 0)
            << "row " << y;
    const auto& drawn = renderer.sdlRenderer().lastFrame();
    EXPECT_EQ(drawn.sprites, 4);
    // Blended: the veil but where the card's inside covers it, the card's rim and the speck's
    // few pixels; not the whole veil and the card's 0.6 screens.
    EXPECT_LT(drawn.blendedScreens, 1.0);
    EXPECT_GT(drawn.blendedScreens, 0.4);
    EXPECT_LT(drawn.drawnScreens, 2.3);

    // The software renderer draws each picture whole, but skips the hidden one all the same.
    renderer.sdlRenderer().sprites().setDrawsInParts(false);
    content.write("UI/Card2.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="100">)"
                  R"(<rect width="120" height="100" rx="24" fill="#00ff00"/></svg>)");
    renderer.render(frame(200, 100,
                          {DrawSprite{"UI/Red", {0, 0, 200, 100}, Color::white()},
                           DrawSprite{"UI/White", {60, 20, 40, 40}, Color::white()},
                           DrawSprite{"UI/Card2", {40, 0, 120, 100}, Color::white()}}));
    EXPECT_EQ(renderer.sdlRenderer().lastFrame().sprites, 2);
    EXPECT_TRUE(near(pixel(s, 41, 1), kRed));
    EXPECT_TRUE(near(pixel(s, 80, 40), kGreen));
}

// A prepared picture waits for its upload as its inked part alone, and an SVG's raster is
// uploaded in its own channel order: drawn, it is the same pixels as one made at its draw.
TEST_F(HeadlessRendererTest, APreparedPictureDrawsAsOneMadeAtItsDraw) {
    const std::string speck =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
        R"(<rect x="60" y="20" width="16" height="10" fill="#ff8000"/>)"
        R"(<rect x="10" y="70" width="8" height="8" fill="#0040ff" fill-opacity="0.5"/></svg>)";
    content.write("UI/Prepared.svg", speck);
    content.write("UI/Drawn.svg", speck);
    SpriteCache& sprites = renderer.sdlRenderer().sprites();
    sprites.setDrawsInParts(true);
    sprites.prepare({{"UI/Red", {200, 100}}, {"UI/Prepared", {100, 100}}});
    sprites.finishPrepared();
    size_t made = sprites.rasterised();
    auto shown = [&](const char* path) {
        renderer.render(frame(200, 100,
                              {DrawSprite{"UI/Red", {0, 0, 200, 100}, Color::white()},
                               DrawSprite{path, {50, 0, 100, 100}, Color::white()}}));
        std::vector<Rgba> pixels;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) pixels.push_back(pixel(renderer.surface(), x, y));
        return pixels;
    };
    std::vector<Rgba> prepared = shown("UI/Prepared");
    EXPECT_EQ(sprites.rasterised(), made);  // nothing made at the draw
    const SDL_Surface* s = renderer.surface();
    EXPECT_TRUE(near(pixel(s, 50 + 68, 25), {255, 128, 0, 255}));
    EXPECT_TRUE(near(pixel(s, 50 + 14, 74), {128, 32, 128, 255}, 6));
    EXPECT_TRUE(near(pixel(s, 50 + 40, 50), {255, 0, 0, 255}));
    auto found = sprites.get("UI/Prepared", 100, 100);
    EXPECT_LT(static_cast<long long>(found.ink.w) * found.ink.h,
              static_cast<long long>(found.w) * found.h / 2);
    std::vector<Rgba> drawn = shown("UI/Drawn");
    int differing = 0;
    for (size_t i = 0; i < drawn.size(); ++i) differing += !near(drawn[i], prepared[i], 0);
    EXPECT_EQ(differing, 0);
}

// A picture rasterised once and stretched would blur its edge; rasterised at each drawn size,
// every pixel away from the circle's rim is fully in or fully out.
TEST_F(HeadlessRendererTest, RasterisesSvgAtEachDrawnSize) {
    renderer.render(frame(300, 300,
                          {DrawSprite{"UI/Disc", {0, 0, 32, 32}, Color::white()},
                           DrawSprite{"UI/Disc", {40, 40, 256, 256}, Color::white()}}));
    const SDL_Surface* s = renderer.surface();
    for (SDL_Rect r : {SDL_Rect{0, 0, 32, 32}, SDL_Rect{40, 40, 256, 256}}) {
        float radius = r.w / 2.f;
        int wrong = 0;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                float d = std::hypot(x + 0.5f - (r.x + radius), y + 0.5f - (r.y + radius));
                Rgba p = pixel(s, x, y);
                if (d < radius - 1.5f && !near(p, {255, 255, 255, 255}, 8)) ++wrong;
                if (d > radius + 1.5f && !near(p, kBlue, 8)) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "disc drawn at " << r.w << " px";
    }
}

TEST_F(HeadlessRendererTest, UnusableSpriteDrawsNothingAndIsLoggedOnce) {
    for (const char* path : {"UI/Nowhere", "UI/Broken"}) {
        test::LogCatcher log;
        for (int i = 0; i < 3; ++i)
            renderer.render(frame(200, 100, {DrawSprite{path, {0, 0, 200, 100}, Color::white()}}));
        EXPECT_EQ(log.count(path), 1) << path;
        EXPECT_EQ(countPixels(renderer.surface(), {0, 0, 200, 100}, true,
                              [](Rgba p) { return !near(p, kBlue, 0); }),
                  0)
            << path;
    }
}

// The frame's size is the picture's size, and both ways of saving give the same picture.
TEST_F(HeadlessRendererTest, SavesTheExactFrameAsPng) {
    renderer.render(frame(64, 48, {DrawFill{{0, 0, 32, 48}, Color{1, 0, 0, 1}}}));
    ASSERT_EQ(renderer.width(), 64);
    ASSERT_EQ(renderer.height(), 48);
    for (bool direct : {true, false}) {
        auto file = (content.root() / (direct ? "direct.png" : "read-back.png")).string();
        ASSERT_TRUE(direct ? renderer.savePng(file) : renderer.sdlRenderer().savePng(file));
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        EXPECT_EQ(loaded->w, 64);
        EXPECT_EQ(loaded->h, 48);
        EXPECT_TRUE(near(pixel(loaded, 10, 10), {255, 0, 0, 255}));
        EXPECT_TRUE(near(pixel(loaded, 50, 40), kBlue));
        SDL_FreeSurface(loaded);
    }
    EXPECT_FALSE(renderer.savePng((content.root() / "no-such-dir" / "x.png").string()));
}

}  // namespace
}  // namespace bellacove::engine::sdl
