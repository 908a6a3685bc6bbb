// With no display the window backend fails with a clear error, and nothing crashes.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <stdexcept>
#include <string>

#include "SdlTestSupport.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlWindow.h"

namespace bellacove::engine::sdl {
namespace {

TEST(SdlWindowTest, WithoutADisplayConstructionThrowsAClearError) {
    for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* v = getenv(var); v && *v) GTEST_SKIP() << var << " is set";
    test::TempContent content;
    Resources resources(content.root());
    try {
        SdlWindow window(resources);
        GTEST_SKIP() << "a display device is available here";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("cannot open a window"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace bellacove::engine::sdl
