// A window's renderer keeps its last frame: a frame that shows the same is not drawn again,
// and one that changes a part is drawn again there only. Either way the window must show
// exactly what drawing the frame whole shows.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/DrawList.h"
#include "engine/Resources.h"
#include "engine/sdl/HeadlessRenderer.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SdlRenderer.h"

namespace bellacove::engine::sdl {
namespace {

using test::pixel;
using test::Rgba;

std::string square(const char* fill) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)") +
           R"(<rect width="10" height="10" fill=")" + fill + R"("/></svg>)";
}

DrawText label(const std::string& words, RectF rect, const std::string& group = "") {
    DrawText t{};
    t.runs = {TextRun{words, Color{1, 1, 1, 1}}};
    t.rect = rect;
    t.fontPx = 20;
    t.align = Align::Center;
    t.shrinkToFit = true;
    t.outline = Color{0, 0, 0, 0};
    t.language = "en";
    t.sizeGroup = group;
    return t;
}

// An SdlRenderer presenting as a window's does, into a memory surface.
class WindowFramesTest : public ::testing::Test {
protected:
    static constexpr int kW = 200, kH = 100;
    WindowFramesTest() {
        content.write("UI/Red.svg", square("#ff0000"));
        content.write("UI/White.svg", square("#ffffff"));
        // Two colours, so not a flat one that a cover cuts a hole in. The software renderer
        // blurs a clipped copy's sharp edges a little, which a window's does not: the edge
        // lies beside every part drawn again.
        content.write("UI/Backdrop.svg",
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                      R"(<rect width="20" height="10" fill="#ff0000"/>)"
                      R"(<rect x="19" width="1" height="10" fill="#ffff00"/></svg>)");
        content.write("UI/Veil.svg",
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)"
                      R"(<rect width="200" height="100" fill="#000000" opacity="0.5"/></svg>)");
        content.write("UI/Card.svg",
                      R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="100">)"
                      R"(<rect width="120" height="100" rx="24" fill="#00ff00"/></svg>)");
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        software = SDL_CreateSoftwareRenderer(surface);
        window = std::make_unique<SdlRenderer>(software, resources, true);
        window->sprites().setDrawsInParts(true);
        whole.sdlRenderer().sprites().setDrawsInParts(true);
    }
    ~WindowFramesTest() override {
        window.reset();
        SDL_DestroyRenderer(software);
        SDL_FreeSurface(surface);
    }
    static DrawList frame(std::vector<DrawCommand> commands) {
        return DrawList{kW, kH, Color{0, 0, 1, 1}, std::move(commands)};
    }
    // Pixels of the window that differ from the frame drawn whole.
    int differing(const DrawList& f) {
        whole.render(f);
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                Rgba a = pixel(surface, x, y), b = pixel(whole.surface(), x, y);
                n += !test::near(a, b, 1);
            }
        return n;
    }

    // Renders the frame again, giving the drawer's thread a moment each time, until the
    // renderer keeps it: everything it was asked for is in.
    bool repeatUntilKept(const DrawList& f) {
        for (int frames = 0; frames < 500; ++frames) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            window->render(f);
            if (window->lastFrame().kept) return true;
        }
        return false;
    }

    std::shared_ptr<SdlLibraries> libraries = SdlLibraries::acquire();
    test::TempContent content;
    Resources resources{content.root()};
    HeadlessRenderer whole{resources, kW, kH};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* software = nullptr;
    std::unique_ptr<SdlRenderer> window;
};

TEST_F(WindowFramesTest, AFrameThatShowsTheSameIsKeptUntilTheWindowMayHaveLostIt) {
    DrawList still = frame({DrawSprite{"UI/Red", {20, 10, 50, 50}, Color::white()},
                            DrawFill{{100, 0, 50, 100}, Color{0, 1, 0, 0.5f}}});
    window->render(still);
    EXPECT_FALSE(window->lastFrame().kept);
    window->render(still);
    EXPECT_TRUE(window->lastFrame().kept);
    EXPECT_EQ(window->lastFrame().drawnScreens, 0);
    window->redrawNext();  // exposed or resized
    window->render(still);
    EXPECT_FALSE(window->lastFrame().kept);
    EXPECT_EQ(differing(still), 0);
    still.commands.push_back(DrawSprite{"UI/White", {0, 0, 10, 10}, Color::white()});
    window->render(still);
    EXPECT_FALSE(window->lastFrame().kept);
    EXPECT_EQ(differing(still), 0);
}

// A frame whose time for texts ran out showed less than it was asked: the same frame next
// is drawn again, not kept, until every text is in.
TEST_F(WindowFramesTest, TextsLeftForLaterComeInThoughTheFrameRepeats) {
    window->text().setFrameBudget(1e-6);  // spent by the first wait or upload
    const DrawList labels = frame({label("one", {0, 0, 60, 30}), label("two", {70, 0, 60, 30}),
                                   label("three", {140, 0, 60, 30})});
    window->render(labels);
    EXPECT_FALSE(window->lastFrame().kept);
    EXPECT_TRUE(repeatUntilKept(labels));
    EXPECT_EQ(differing(labels), 0);
}

// Fitting a size group's texts counts against the frame's time for texts too: a group not
// fitted in one frame is left out whole, never shown at a size it would change from.
TEST_F(WindowFramesTest, ASizeGroupNotFittedInTheFramesTimeComesLaterWhole) {
    window->text().setFrameBudget(1e-6);  // spent by the first wait for a fit
    const DrawList labels = frame({label("one", {0, 0, 60, 30}, "g"),
                                   label("a much longer label", {70, 0, 60, 30}, "g"),
                                   label("three", {140, 0, 60, 30}, "g")});
    // Until every text is in, each frame shows each of them at the group's size or not yet.
    for (int frames = 0; frames < 500 && !window->lastFrame().kept; ++frames) {
        if (frames > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        window->render(labels);
        EXPECT_TRUE(frames > 0 || !window->lastFrame().kept);
        whole.render(labels);
        for (int i = 0; i < 3; ++i) {
            int drawn = 0, empty = 0;
            for (int y = 0; y < 30; ++y)
                for (int x = 70 * i; x < 70 * i + 60; ++x) {
                    Rgba p = pixel(surface, x, y);
                    drawn += test::near(p, pixel(whole.surface(), x, y), 1);
                    empty += test::near(p, Rgba{0, 0, 255, 255}, 1);
                }
            EXPECT_TRUE(drawn == 60 * 30 || empty == 60 * 30)
                << "frame " << frames << " label " << i;
        }
    }
    EXPECT_TRUE(window->lastFrame().kept);
    EXPECT_EQ(differing(labels), 0);
}

// Each case: the frames shown one after another; the window then shows the last exactly.
TEST_F(WindowFramesTest, AChangedPartIsDrawnAgainAsTheWholeFrameWouldBe) {
    const DrawSprite backdrop{"UI/Backdrop", {0, 0, 200, 100}, Color::white()};
    const DrawSprite veil{"UI/Veil", {0, 0, 200, 100}, Color::white()};
    auto at = [](const char* path, RectF r) { return DrawSprite{path, r, Color::white()}; };
    struct Case {
        const char* name;
        std::vector<DrawList> frames;
        bool partial;  ///< the last frame is drawn again in part only
    };
    const RectF list{20, 20.5f, 100, 40};
    // Under two veils, so drawing a frame whole paints three screens, and drawing a small
    // part again on the kept frame pays.
    auto veiled = [&](std::vector<DrawCommand> commands) {
        commands.push_back(veil);
        commands.push_back(veil);
        return frame(std::move(commands));
    };
    std::vector<Case> cases = {
        {"a picture moves over another",
         {veiled({backdrop, at("UI/White", {10, 10, 20, 20}), at("UI/White", {150, 60, 20, 20})}),
          veiled(
              {backdrop, at("UI/White", {13.5f, 12, 20, 20}), at("UI/White", {150, 60, 20, 20})})},
         true},
        // Drawn again in two parts, one at each end, not in the bounds of both.
        {"pictures at opposite ends move",
         {veiled({backdrop, at("UI/White", {2, 2, 20, 20}), at("UI/Red", {60, 40, 20, 20}),
                  at("UI/White", {150, 76, 20, 20})}),
          veiled({backdrop, at("UI/White", {4.5f, 3, 20, 20}), at("UI/Red", {60, 40, 20, 20}),
                  at("UI/White", {147, 77.5f, 20, 20})})},
         true},
        {"a picture turns and fades",
         {veiled({backdrop, at("UI/White", {10, 10, 30, 10})}),
          veiled({backdrop, DrawSprite{"UI/White", {10, 10, 30, 10}, Color{1, 1, 1, 0.5f}, 30}})},
         true},
        {"a card over a picture moves away, showing it",
         {frame(
              {backdrop, at("UI/White", {60, 20, 40, 40}), veil, at("UI/Card", {40, 0, 120, 100})}),
          frame({backdrop, at("UI/White", {60, 20, 40, 40}), veil, at("UI/Card", {40, 0, 0, 0})})},
         false},
        {"a row scrolls inside its list",
         {veiled({backdrop, DrawSprite{"UI/White", {30, 10, 20, 30}, Color::white(), 0, list},
                  DrawFill{{150, 0, 10, 100}, Color{0, 1, 0, 1}}}),
          veiled({backdrop, DrawSprite{"UI/White", {30, 45, 20, 30}, Color::white(), 0, list},
                  DrawFill{{150, 0, 10, 100}, Color{0, 1, 0, 1}}})},
         true},
        {"a fill darkens",
         {veiled({backdrop, DrawFill{{10, 60, 30, 30}, Color{0, 0, 0, 0.2f}}}),
          veiled({backdrop, DrawFill{{10, 60, 30, 30}, Color{0, 0, 0, 0.6f}}})},
         true},
        {"a label of a size group grows, so its neighbour shrinks with it",
         {veiled({backdrop, label("ab", {0, 0, 50, 30}, "g"), label("cd", {110, 0, 50, 30}, "g")}),
          veiled({backdrop, label("ab", {0, 0, 50, 30}, "g"),
                  label("a much longer label", {110, 0, 50, 30}, "g")})},
         true},
        {"a picture leaves the frame",
         {veiled({backdrop, at("UI/White", {10, 10, 20, 20})}), veiled({backdrop})},
         false},
    };
    for (const Case& c : cases) {
        window->redrawNext();
        for (const DrawList& f : c.frames) window->render(f);
        // Back and forth once more: the first change after a frame drawn straight to the
        // window made the canvas whole, these draw in part on it.
        for (size_t i = c.frames.size() - 2; i < c.frames.size(); ++i) {
            const DrawList& f = c.frames[i];
            window->render(f);
            const auto drawn = window->lastFrame();
            EXPECT_FALSE(drawn.kept) << c.name;
            EXPECT_EQ(differing(f), 0) << c.name << ", frame " << i;
            // Drawn in part: the kept frame's one copy and the part, less than the whole.
            if (c.partial) {
                EXPECT_LT(drawn.drawnScreens, whole.sdlRenderer().lastFrame().drawnScreens)
                    << c.name;
            }
        }
    }
}

}  // namespace
}  // namespace bellacove::engine::sdl
