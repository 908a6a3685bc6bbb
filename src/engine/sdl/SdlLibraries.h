#pragma once
// SDL_image and SDL_ttf are process-wide: every backend that uses them holds this guard, so
// they are initialised once and shut down after the last font and texture is gone.

#include <memory>

namespace bellacove::engine::sdl {

class SdlLibraries {
public:
    /// The shared guard; initialises the libraries on first use. Throws std::runtime_error
    /// when SDL_ttf cannot start.
    static std::shared_ptr<SdlLibraries> acquire();
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

private:
    SdlLibraries();
};

}  // namespace bellacove::engine::sdl
