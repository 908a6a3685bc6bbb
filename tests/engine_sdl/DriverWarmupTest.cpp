// The graphics driver is loaded ahead only for a window that will load one: never for the
// software renderer, SDL's windowless drivers or a machine with no display (tests, CI).

#include "engine/sdl/DriverWarmup.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace bellacove::engine::sdl {
namespace {

// Tests set the four variables that describe a display and a driver, then check what
// DriverWarmup::wanted() answers. Each guard notes its variable's value when built and puts it
// back, or unsets it, when destroyed, so the environment is restored even if an ASSERT returns
// early. The guard keeps the name's pointer, not a copy, so the name must outlive it.
class SavedEnv {
public:
    explicit SavedEnv(const char* name) : name_(name) {
        if (const char* v = getenv(name)) value_ = v;
    }
    ~SavedEnv() {
        if (value_)
            setenv(name_, value_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // Null removes the variable while "" leaves it set but empty; the table below uses both.
    void set(const char* value) const {
        if (value)
            setenv(name_, value, 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> value_;
};

TEST(DriverWarmupTest, OnlyAWindowThatLoadsADriverWarmsOneUp) {
    SavedEnv display("DISPLAY");
    SavedEnv wayland("WAYLAND_DISPLAY");
    SavedEnv video("SDL_VIDEODRIVER");
    SavedEnv render("SDL_RENDER_DRIVER");
    struct Case {
        const char* display;
        const char* wayland;
        const char* video;
        const char* render;
        bool wanted;
    };
    for (const Case& c : {
             // Either kind of display is enough for true, but a software renderer or a windowless
             // video driver gives false even with ":0" set.
             Case{":0", nullptr, nullptr, nullptr, true},
             Case{nullptr, "wayland-0", nullptr, nullptr, true},
             Case{":0", nullptr, "x11", "opengl", true},
             Case{nullptr, nullptr, nullptr, nullptr, false},  // no display at all
             Case{"", "", nullptr, nullptr, false},
             Case{":0", nullptr, nullptr, "software", false},
             Case{":0", nullptr, "dummy", nullptr, false},
             Case{":0", nullptr, "offscreen", nullptr, false},
         }) {
        // All four are set in every round, so nothing carries over from the previous row or the
        // machine.
        display.set(c.display);
        wayland.set(c.wayland);
        video.set(c.video);
        render.set(c.render);
        EXPECT_EQ(DriverWarmup::wanted(), c.wanted)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " "
            << (c.video ? c.video : "-") << " " << (c.render ? c.render : "-");
    }
}

TEST(DriverWarmupTest, AHintSetInCodeCountsLikeTheEnvironment) {
    SavedEnv display("DISPLAY");
    // With a display present, only the hint can turn the answer to false.
    display.set(":0");
    ASSERT_TRUE(SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software"));
    EXPECT_FALSE(DriverWarmup::wanted());
    // Hints belong to the whole process, so this one is cleared for later tests.
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

}  // namespace
}  // namespace bellacove::engine::sdl
