#include "engine/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <mutex>
#include <stdexcept>
#include <string>

namespace bellacove::engine::sdl {
namespace {

std::mutex& guardMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

std::shared_ptr<SdlLibraries> SdlLibraries::acquire() {
    static std::weak_ptr<SdlLibraries> current;
    std::lock_guard lock(guardMutex());
    if (auto live = current.lock()) return live;
    std::shared_ptr<SdlLibraries> made(new SdlLibraries());
    current = made;
    return made;
}

SdlLibraries::SdlLibraries() {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    // PNG and SVG are built into SDL_image; asking for PNG only loads libpng early.
    IMG_Init(IMG_INIT_PNG);
}

SdlLibraries::~SdlLibraries() {
    IMG_Quit();
    TTF_Quit();
}

}  // namespace bellacove::engine::sdl
