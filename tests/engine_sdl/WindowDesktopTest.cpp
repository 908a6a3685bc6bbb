// The window on SDL's dummy video driver, driven by pushed events: F11, Escape and closing, the
// remembered placement, the game's area in a window of any shape, and what is queued while the
// renderer starts.

#include <SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/Host.h"
#include "engine/sdl/GameArea.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindow.h"

namespace bellacove::engine::sdl {
namespace {

// Runs a window and host on SDL's dummy driver and feeds them through SDL's own event queue. key
// and click only push events; nothing reaches the game until pump has the window read the queue
// and then steps the host once, so the tests push, pump, and then check the host, the window or
// the recorded presses and escapes. The shape rule is checked without a window: width to height
// stays between 1242:2688 and 3:4, with the game centred in the drawable.
TEST(GameAreaTest, PhoneToTabletShapesFillTheWindowOthersKeepTheNearestShape) {
    struct Case {
        Vec2 drawable;
        RectF area;
    };
    // 1920x1080 is too wide, so the height is kept and the width becomes 1080 * 3 / 4 = 810, set
    // in by (1920 - 810) / 2 = 555. 1000x3000 is too tall: the height becomes 1000 * 2688 / 1242,
    // about 2164, which leaves 418 above and below.
    for (auto c : {
             Case{{1080, 1920}, {0, 0, 1080, 1920}},    // 9:16
             Case{{1242, 2688}, {0, 0, 1242, 2688}},    // the tallest phone
             Case{{1536, 2048}, {0, 0, 1536, 2048}},    // 3:4
             Case{{1920, 1080}, {555, 0, 810, 1080}},   // a landscape monitor
             Case{{800, 600}, {175, 0, 450, 600}},      //
             Case{{1000, 3000}, {0, 418, 1000, 2164}},  // taller than any phone
             Case{{0, 0}, {0, 0, 0, 0}},
         })
        EXPECT_EQ(gameArea(c.drawable), c.area) << c.drawable.x << "x" << c.drawable.y;
}

class WindowDesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both hints must be set before the window opens, since SDL reads them when it starts
        // video and creates a renderer.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");  // no GL driver to load
        try {
            window = std::make_unique<SdlWindow>(resources, WindowPlacement{120, 80, 800, 600});
        } catch (const std::exception& e) {
            // A skip leaves window null and the test body unrun. TearDown still runs, and reset
            // accepts the null pointer.
            GTEST_SKIP() << "no dummy window here: " << e.what();
        }
        host.registerScene("S", [&](Scene& s) {
            // The button is stretched over the canvas, so a click that records no press fell
            // outside the game's area.
            auto& b = s.canvas().child("Button").stretched();
            b.button().onPress = [&] { presses.push_back(host.screenSize()); };
        });
        host.boot("S");
        host.setEscapeHandler([&] { ++escapes; });
    }
    void TearDown() override {
        window.reset();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }
    void key(SDL_Keycode sym, bool repeat = false, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        e.key.windowID = SDL_GetWindowID(window->window());
        SDL_PushEvent(&e);
    }
    void click(int x, int y) {
        // Down and up are queued together, so a single pump delivers the whole click.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            e.button.windowID = SDL_GetWindowID(window->window());
            SDL_PushEvent(&e);
        }
    }
    // Returns false once the window has read a quit event; the host is stepped a sixtieth of a
    // second either way.
    bool pump() {
        bool running = window->pumpEvents(host);
        host.step(1.0 / 60);
        return running;
    }

    test::TempContent content;
    Resources resources{content.root()};
    RecordingAudio audio;
    Host host{resources, audio};
    std::unique_ptr<SdlWindow> window;
    std::vector<Vec2> presses;
    int escapes = 0;
};

TEST_F(WindowDesktopTest, TheGameKeepsItsShapeInAWideWindowAndTakesPressesThere) {
    // The first pump gives the host its size: 800x600 leaves a 450x600 area from x 175 to 625. So
    // x 100 misses it, and x 400 lands in its middle, at 225 of 450.
    pump();
    EXPECT_EQ(host.screenSize(), (Vec2{450, 600}));
    click(100, 300);  // beside the game
    pump();
    EXPECT_TRUE(presses.empty());
    click(400, 300);
    pump();
    EXPECT_EQ(presses.size(), 1u);
}

TEST_F(WindowDesktopTest, F11TogglesFullScreenAndThePlacementRemembersTheWindowedOne) {
    pump();
    WindowPlacement before = window->placement();
    EXPECT_EQ(before.width, 800);
    EXPECT_EQ(before.height, 600);
    EXPECT_FALSE(before.fullScreen);
    key(SDLK_F11);
    pump();
    ASSERT_TRUE(window->fullScreen());
    WindowPlacement during = window->placement();
    EXPECT_TRUE(during.fullScreen);
    EXPECT_EQ(during.width, 800) << "the windowed size, to come back to";
    key(SDLK_F11, true);  // a held key toggles once
    pump();
    EXPECT_TRUE(window->fullScreen());
    key(SDLK_F11);
    pump();
    EXPECT_FALSE(window->fullScreen());
    EXPECT_EQ(window->placement(), before);
}

TEST_F(WindowDesktopTest, EscapeReachesTheHostOncePerPressAndClosingEnds) {
    key(SDLK_ESCAPE);
    // Both key events are read in the same pump; the second is marked as a repeat, so the count
    // stays at 1.
    key(SDLK_ESCAPE, true);
    EXPECT_TRUE(pump());
    EXPECT_EQ(escapes, 1);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(pump());
}

TEST_F(WindowDesktopTest, CtrlVPastesIntoTheFocusedFieldByItsRules) {
    pump();
    Element* field = host.scene()->canvas().find("Button");
    ASSERT_NE(field, nullptr);
    field->text();
    // The limit counts characters, not bytes: the two Korean letters, which take six bytes in
    // UTF-8, and the three of the tag fill it, so Rose is cut off.
    field->textInput().characterLimit = 5;
    if (SDL_SetClipboardText("벨라\t<b>Rose") != 0)
        GTEST_SKIP() << "no clipboard here: " << SDL_GetError();
    key(SDLK_v, false, KMOD_LCTRL);  // no field has the focus yet
    pump();
    EXPECT_EQ(field->textInput().text, "");
    click(400, 300);
    pump();
    ASSERT_EQ(host.focusedInput(), field);
    key(SDLK_v, false, KMOD_LCTRL);
    pump();
    // The tab is dropped as if typed, the tag stays letters, the limit holds.
    EXPECT_EQ(field->textInput().text, "벨라<b>");
}

TEST_F(WindowDesktopTest, APlaceOnNoDisplayIsCentredAndAFullScreenOneReopensFullScreen) {
    window.reset();
    window = std::make_unique<SdlWindow>(resources, WindowPlacement{-30000, -30000, 500, 400});
    WindowPlacement p = window->placement();
    EXPECT_NE(p.x, -30000);
    EXPECT_EQ(p.width, 500);
    window.reset();
    window =
        std::make_unique<SdlWindow>(resources, WindowPlacement{120, 80, 500, 400, true, false});
    EXPECT_TRUE(window->fullScreen());
    // Leaving full screen must lead to the 500 wide window given at opening, not to one of the
    // display's size.
    key(SDLK_F11);
    pump();
    EXPECT_EQ(window->placement().width, 500);
}

TEST_F(WindowDesktopTest, PicturesQueuedWhileTheRendererStartsAreTheFirstFramesOwn) {
    window.reset();
    test::TempContent content;
    content.write("UI/Card.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                  R"(<rect width="10" height="10" fill="#ff8000"/></svg>)");
    Resources pictures(content.root());
    std::vector<RectF> seen;
    window = std::make_unique<SdlWindow>(
        pictures, WindowPlacement{120, 80, 900, 1600}, [&](SdlWindow& w, RectF area) {
            seen.push_back(area);
            // The member window is still null while the constructor runs, so the callback must
            // work through the w it is handed.
            w.sdlRenderer().sprites().prepare({{"UI/Card", {300, 300}}});
        });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], window->gameArea());
    DrawList frame;
    frame.width = static_cast<int>(seen[0].w);
    frame.height = static_cast<int>(seen[0].h);
    // The path and the 300 by 300 size match what was prepared, so the frame can use that picture.
    frame.commands.push_back(DrawSprite{"UI/Card", {0, 0, 300, 300}, Color::white()});
    window->renderer().render(frame);
    EXPECT_EQ(window->sdlRenderer().sprites().rasterised(), 1u);  // the queued one, not again
    EXPECT_EQ(window->sdlRenderer().sprites().textures(), 1u);

    // What fails in there fails the window's opening with its own reason.
    window.reset();
    // The exception must leave the constructor with its type unchanged, and another window must
    // still open after it.
    EXPECT_THROW(SdlWindow(pictures, WindowPlacement{120, 80, 900, 1600},
                           [](SdlWindow&, RectF) { throw std::logic_error("the game failed"); }),
                 std::logic_error);
    window = std::make_unique<SdlWindow>(resources, WindowPlacement{120, 80, 800, 600});
}

}  // namespace
}  // namespace bellacove::engine::sdl
