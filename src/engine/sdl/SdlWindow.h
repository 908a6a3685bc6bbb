#pragma once
// The window app's backend: a resizable, HiDPI-aware window with a renderer, and the
// translation of SDL events into the host's input and application notifications.
// Host coordinates are drawable pixels of the game's area (GameArea.h), so on a HiDPI screen
// they are not window units. F11 toggles full screen; Escape is the host's back key.

#include <cstdint>
#include <functional>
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

/// Where the window is and how it shows, to remember between runs. The rectangle is the
/// window's own while it is neither full screen nor maximised, in window units.
struct WindowPlacement {
    std::optional<int> x;  ///< unset: centred
    std::optional<int> y;
    int width = 540;  ///< a phone held upright
    int height = 960;
    bool fullScreen = false;
    bool maximized = false;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

class SdlWindow {
public:
    static constexpr int kDefaultWidth = 540;  ///< logical size: a phone held upright
    static constexpr int kDefaultHeight = 960;

    /// Called once the window's size is known, before its renderer starts (the graphics
    /// driver's start is most of a window's opening): work that needs only the game area,
    /// such as building the first scene and queueing its pictures with
    /// sdlRenderer().sprites().prepare(), runs meanwhile. Nothing may be drawn yet.
    using WhileRendererStarts = std::function<void(SdlWindow& window, engine::RectF gameArea)>;

    /// Throws std::runtime_error with SDL's reason when no window can be opened (no display).
    explicit SdlWindow(engine::Resources& resources, int width = kDefaultWidth,
                       int height = kDefaultHeight);
    /// Opens where it was; a place on no display any more is centred instead, and a size
    /// larger than the screen shrinks to fit, keeping its shape.
    SdlWindow(engine::Resources& resources, const WindowPlacement& placement,
              const WhileRendererStarts& whileRendererStarts = {});
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Hands pending events to the host; false once the app should end (window closed, or
    /// the host asked to quit). Also keeps the host's screen size and SDL's text input in
    /// step with the host.
    bool pumpEvents(engine::Host& host);

    engine::Renderer& renderer();
    SdlRenderer& sdlRenderer() { return *renderer_; }
    engine::Vec2 drawableSize() const;
    /// The part of the drawable the game is drawn in; the host's screen is its size.
    engine::RectF gameArea() const;
    SDL_Window* window() { return window_; }

    /// Now: the windowed rectangle last seen and whether it is full screen or maximised.
    WindowPlacement placement() const;
    void toggleFullScreen();
    bool fullScreen() const;

private:
    void handle(const SDL_Event& e, engine::Host& host, bool& running);
    void setPaused(engine::Host& host);
    void syncTextInput(engine::Host& host);
    /// Ctrl+V in a text field: the clipboard's text, typed.
    void paste(engine::Host& host);
    engine::Vec2 toDrawable(float windowX, float windowY) const;
    void rememberWindowed();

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
    WindowPlacement windowed_;  ///< x, y, width, height as last seen windowed
};

}  // namespace bellacove::engine::sdl
