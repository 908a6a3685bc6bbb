#pragma once
// The window app's backend: a resizable, HiDPI-aware window with a renderer, and the
// translation of SDL events into the host's input and application notifications.
// Host coordinates are drawable pixels, so on a HiDPI screen they are not window units.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Geometry.h"
#include "engine/Host.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace bellacove::engine::sdl {

class SdlLibraries;
class SdlRenderer;

class SdlWindow {
public:
    static constexpr int kDefaultWidth = 540;  ///< logical size: a phone held upright
    static constexpr int kDefaultHeight = 960;

    /// Throws std::runtime_error with SDL's reason when no window can be opened (no display).
    explicit SdlWindow(engine::Resources& resources, int width = kDefaultWidth,
                       int height = kDefaultHeight);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Hands pending events to the host; false once the app should end (window closed, or
    /// the host asked to quit). Also keeps the host's screen size and SDL's text input in
    /// step with the host.
    bool pumpEvents(engine::Host& host);

    engine::Renderer& renderer();
    engine::Vec2 drawableSize() const;
    SDL_Window* window() { return window_; }

private:
    void handle(const SDL_Event& e, engine::Host& host, bool& running);
    void setPaused(engine::Host& host);
    void syncTextInput(engine::Host& host);
    engine::Vec2 toDrawable(float windowX, float windowY) const;

    std::shared_ptr<SdlLibraries> libraries_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;

    bool minimized_ = false;
    bool focused_ = true;
    bool paused_ = false;  ///< last state told to the host
    bool mouseDown_ = false;
    bool composing_ = false;         ///< an IME composition is open
    std::optional<int64_t> finger_;  ///< the finger that drives the pointer
    const engine::Element* textTarget_ = nullptr;
    engine::Vec2 sentSize_{-1, -1};
};

}  // namespace bellacove::engine::sdl
