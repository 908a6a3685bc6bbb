#include "SoakWindow.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <exception>

#include "engine/Host.h"
#include "engine/sdl/SdlRenderer.h"

namespace bellacove::qa {

SoakWindow::~SoakWindow() {
    close();
}

std::string SoakWindow::open(engine::Host& host) {
    // Without a display the window still runs its code on the driver that shows nothing;
    // the window refuses that driver unless it is asked for by name.
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (display)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // Frames come as fast as the virtual clock runs, not at the screen's refresh.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    try {
        window_ = std::make_unique<engine::sdl::SdlWindow>(resources_, kWidth, kHeight);
    } catch (const std::exception& e) {
        return e.what();
    }
    host_ = &host;
    host.setPicturePreparer([this](std::vector<engine::PictureRequest> pictures) {
        window_->sdlRenderer().sprites().prepare(pictures);
    });
    const char* video = SDL_GetCurrentVideoDriver();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(SDL_GetRenderer(window_->window()), &info);
    driver_ = std::string(video ? video : "?") + ", " + (info.name ? info.name : "?");
    window_->pumpEvents(host);  // the host takes the window's screen
    return {};
}

void SoakWindow::close() {
    if (!window_) return;
    host_->setPicturePreparer({});
    window_.reset();
    host_ = nullptr;
}

void SoakWindow::beforeFrame() {
    window_->pumpEvents(*host_);
}

void SoakWindow::afterFrame() {
    if (frame_++ % kDrawEvery == 0) window_->renderer().render(host_->buildDrawList());
}

void SoakWindow::pointer(Pointer kind, engine::Vec2 p) {
    // From the game's area in drawable pixels to the window's units, as the mouse reports.
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_->window(), &ww, &wh);
    const engine::Vec2 drawable = window_->drawableSize();
    const engine::RectF area = window_->gameArea();
    const int x = static_cast<int>(std::lround((p.x + area.x) * ww / drawable.x));
    const int y = static_cast<int>(std::lround((p.y + area.y) * wh / drawable.y));
    SDL_Event e{};
    if (kind == Pointer::Move) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window_->window());
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.type = kind == Pointer::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(window_->window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = kind == Pointer::Down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

void SoakWindow::backKey() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(window_->window());
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&e);
}

}  // namespace bellacove::qa
