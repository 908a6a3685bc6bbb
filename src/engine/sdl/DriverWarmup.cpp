#include "engine/sdl/DriverWarmup.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/StartTrace.h"

namespace bellacove::engine::sdl {
namespace {

// EGL's own names for what is called here, as its registry numbers them.
constexpr unsigned kPlatformSurfacelessMesa = 0x31DD;
using GetPlatformDisplay = void* (*)(unsigned platform, void* native, const intptr_t* attributes);
using Initialize = unsigned (*)(void* display, int* major, int* minor);
using Terminate = unsigned (*)(void* display);

bool named(const char* hint, const char* value) {
    const char* v = SDL_GetHint(hint);
    return v && std::strcmp(v, value) == 0;
}

}  // namespace

bool DriverWarmup::wanted() {
    if (named(SDL_HINT_RENDER_DRIVER, "software")) return false;
    if (named(SDL_HINT_VIDEODRIVER, "dummy") || named(SDL_HINT_VIDEODRIVER, "offscreen"))
        return false;
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(display); v && *v) return true;
    return false;
}

DriverWarmup::DriverWarmup() {
    if (!wanted()) return;
    thread_ = std::thread([this] {
        egl_ = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
        auto getDisplay =
            egl_ ? reinterpret_cast<GetPlatformDisplay>(dlsym(egl_, "eglGetPlatformDisplay"))
                 : nullptr;
        auto initialize =
            egl_ ? reinterpret_cast<Initialize>(dlsym(egl_, "eglInitialize")) : nullptr;
        void* display = getDisplay && initialize
                            ? getDisplay(kPlatformSurfacelessMesa, nullptr, nullptr)
                            : nullptr;
        if (display && initialize(display, nullptr, nullptr)) display_ = display;
        // The library SDL's GL renderer opens first: found loaded, it takes no time there.
        gl_ = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
        markStart("graphics driver loaded");
    });
}

void DriverWarmup::wait() {
    if (thread_.joinable()) thread_.join();
}

DriverWarmup::~DriverWarmup() {
    wait();
    // The renderer's context holds the driver's libraries by now; this display's own state
    // goes. The EGL and GL libraries stay loaded, as unloading a GL dispatcher is not safe.
    if (display_)
        if (auto terminate = reinterpret_cast<Terminate>(dlsym(egl_, "eglTerminate")))
            terminate(display_);
}

}  // namespace bellacove::engine::sdl
