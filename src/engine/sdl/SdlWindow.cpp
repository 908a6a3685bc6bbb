#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SdlRenderer.h"

namespace bellacove::engine::sdl {
namespace {

std::runtime_error sdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

SdlWindow::SdlWindow(engine::Resources& resources, int width, int height)
    : libraries_(SdlLibraries::acquire()) {
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");  // long Japanese compositions
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw sdlFailure("cannot open a window (is there a display?)");
    // With no display SDL falls back to drivers that show nothing; a window nobody can see
    // is an error unless someone asked for it by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            "cannot open a window: no display found (set DISPLAY or WAYLAND_DISPLAY, "
            "or SDL_VIDEODRIVER=" +
            driver + " to run without one)");
    }

    // A tall phone-shaped window must fit a laptop screen: shrink it, keeping its shape.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && height > usable.h * 0.95) {
        double k = usable.h * 0.95 / height;
        width = static_cast<int>(std::lround(width * k));
        height = static_cast<int>(std::lround(height * k));
    }
    window_ = SDL_CreateWindow("Bellacove", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        auto error = sdlFailure("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    sdlRenderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_) {
        logWarning(std::string("no accelerated renderer (") + SDL_GetError() +
                   "), drawing in software");
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer_) {
        auto error = sdlFailure("cannot create a renderer for the window");
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0)
        logInfo(std::string("renderer: ") + info.name);
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, resources, true);
    // SDL starts text input with the video subsystem; it waits for a focused field here.
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() {
    renderer_.reset();
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::Renderer& SdlWindow::renderer() {
    return *renderer_;
}

engine::Vec2 SdlWindow::drawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

engine::Vec2 SdlWindow::toDrawable(float windowX, float windowY) const {
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    engine::Vec2 d = drawableSize();
    return {ww > 0 ? windowX * d.x / ww : windowX, wh > 0 ? windowY * d.y / wh : windowY};
}

bool SdlWindow::pumpEvents(engine::Host& host) {
    bool running = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, host, running);
    if (engine::Vec2 size = drawableSize(); size != sentSize_ && size.x > 0 && size.y > 0) {
        sentSize_ = size;
        host.setScreenSize(size);
    }
    syncTextInput(host);
    return running && !host.quitRequested();
}

void SdlWindow::handle(const SDL_Event& e, engine::Host& host, bool& running) {
    switch (e.type) {
        case SDL_QUIT:
            running = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as finger events too; their mouse copies are ignored.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                finger_)
                break;
            mouseDown_ = true;
            host.pointerDown(toDrawable(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_)
                host.pointerMove(toDrawable(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_)
                break;
            mouseDown_ = false;
            host.pointerUp(toDrawable(e.button.x, e.button.y));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            int mx = 0;
            int my = 0;
            SDL_GetMouseState(&mx, &my);
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            host.pointerWheel(toDrawable(mx, my),
                              {e.wheel.preciseX * flip, e.wheel.preciseY * flip});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // One finger drives the pointer; others are ignored until it lifts.
            if (e.type == SDL_FINGERDOWN) {
                if (finger_ || mouseDown_) break;
                finger_ = e.tfinger.fingerId;
            } else if (finger_ != e.tfinger.fingerId) {
                break;
            }
            engine::Vec2 d = drawableSize();
            engine::Vec2 p{e.tfinger.x * d.x, e.tfinger.y * d.y};
            if (e.type == SDL_FINGERDOWN)
                host.pointerDown(p);
            else if (e.type == SDL_FINGERMOTION)
                host.pointerMove(p);
            else {
                host.pointerUp(p);
                finger_.reset();
            }
            break;
        }
        case SDL_TEXTINPUT:
            composing_ = false;
            host.textInput(e.text.text);
            break;
        case SDL_TEXTEDITING:
            composing_ = e.edit.text[0] != '\0';
            host.textEditing(e.edit.text);
            break;
        case SDL_TEXTEDITING_EXT:
            composing_ = e.editExt.text && e.editExt.text[0] != '\0';
            host.textEditing(e.editExt.text ? e.editExt.text : "");
            SDL_free(e.editExt.text);
            break;
        case SDL_KEYDOWN:
            // While an IME composes, these keys edit the composition, not the field. The
            // host's own composition is only updated at its next step, so it is not asked.
            if (composing_) break;
            if (e.key.keysym.sym == SDLK_BACKSPACE)
                host.keyBackspace();
            else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
                host.keyReturn();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            minimized_ = true;
            setPaused(host);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            minimized_ = false;
            setPaused(host);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    minimized_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimized_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    break;
                default:
                    break;
            }
            setPaused(host);
            break;
        default:
            break;
    }
}

void SdlWindow::setPaused(engine::Host& host) {
    bool paused = minimized_ || !focused_;
    if (paused == paused_) return;
    paused_ = paused;
    host.notifyPause(paused);
}

void SdlWindow::syncTextInput(engine::Host& host) {
    const engine::Element* target = host.focusedInput();
    if (target == textTarget_) return;
    textTarget_ = target;
    composing_ = false;
    if (!target) {
        SDL_StopTextInput();
        return;
    }
    // The IME places its candidate window by this rectangle, in window units.
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    engine::Vec2 d = drawableSize();
    float kx = d.x > 0 ? ww / d.x : 1;
    float ky = d.y > 0 ? wh / d.y : 1;
    const engine::RectF& r = target->screenRect;
    SDL_Rect rect{static_cast<int>(r.x * kx), static_cast<int>(r.y * ky),
                  static_cast<int>(r.w * kx), static_cast<int>(r.h * ky)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

}  // namespace bellacove::engine::sdl
