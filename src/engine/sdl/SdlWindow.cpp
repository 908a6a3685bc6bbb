/*
 * Opens the game's window through SDL, prepares a renderer for it, and turns SDL's events into
 * calls on an engine::Host. Construction goes from the video subsystem to the window to the SDL
 * renderer, with font matching and driver warm-up running alongside, and teardown goes the other
 * way. After that, pumpEvents() is the recurring entry point: it drains the event queue through
 * handle(), then passes on the game area and its size, then matches SDL's text input to the
 * focused field. Pointer positions are converted from window units or touch fractions into pixels
 * relative to the game area before the host sees them. Flags kept between events decide which
 * pointer is in charge, whether keys belong to an IME and whether the host is paused.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/Log.h"
#include "engine/StartTrace.h"
#include "engine/sdl/DriverWarmup.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/GameArea.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SdlRenderer.h"

namespace bellacove::engine::sdl {
namespace {

// Reads SDL's last error at the moment of the call, so it has to run before any cleanup that could
// replace that text.
std::runtime_error sdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

/// The display that shows enough of the rectangle to grab its title bar, or -1.
int displayShowing(int x, int y, int w, int h) {
    // At least 64 by 32 units must overlap one display: a window with 50 units left on screen does
    // not count, even if it is tall. If SDL reports no displays or an error, the loop does not run
    // and the result is -1.
    SDL_Rect window{x, y, w, h};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        SDL_Rect seen;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_IntersectRect(&window, &bounds, &seen) &&
            seen.w >= 64 && seen.h >= 32)
            return i;
    }
    return -1;
}

}  // namespace

SdlWindow::SdlWindow(engine::Resources& resources, int width, int height)
    : SdlWindow(resources, WindowPlacement{std::nullopt, std::nullopt, width, height}) {}

// When this constructor throws, the destructor does not run, so each failure path below undoes by
// hand what was opened so far.
SdlWindow::SdlWindow(engine::Resources& resources, const WindowPlacement& wanted,
                     const WhileRendererStarts& whileRendererStarts)
    : libraries_(SdlLibraries::acquire()) {
    markStart("SDL_ttf and SDL_image started");
    DriverWarmup graphicsDriver;
    // Fontconfig's start and the font matching take as long as SDL's video start: side by side.
    std::jthread fonts([] {
        // The jthread joins in its destructor, so an exception thrown further down still waits for
        // the matching to end.
        FontSet::systemChains();
        markStart("system fonts matched");
    });
    int width = wanted.width > 0 ? wanted.width : kDefaultWidth;
    int height = wanted.height > 0 ? wanted.height : kDefaultHeight;
    // Hints are set ahead of the video start and the window's creation, so that both find them in
    // place.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");  // long Japanese compositions
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw sdlFailure("cannot open a window (is there a display?)");
    markStart("video started");
    // With no display SDL falls back to drivers that show nothing; a window nobody can see
    // is an error unless someone asked for it by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // The driver's name alone cannot tell a fallback from a choice, so it is compared with the
    // requested one: "dummy" passes if "dummy" was asked for, and fails if nothing was.
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(
            "cannot open a window: no display found (set DISPLAY or WAYLAND_DISPLAY, "
            "or SDL_VIDEODRIVER=" +
            driver + " to run without one)");
    }

    // A remembered place on a display that is gone (a screen unplugged) is centred instead.
    int display = wanted.x && wanted.y ? displayShowing(*wanted.x, *wanted.y, width, height) : -1;
    bool placed = display >= 0;
    // A tall phone-shaped window must fit a laptop screen: shrink it, keeping its shape.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(placed ? display : 0, &usable) == 0 && usable.h > 0 &&
        usable.w > 0) {
        // One factor for both sides keeps the shape, and the 1.0 prevents enlarging. A 540x960
        // window on a usable 1366x728 gets k = 691.6 / 960, about 0.72, and becomes 389x692.
        double k = std::min({1.0, usable.h * 0.95 / height, usable.w * 0.95 / width});
        width = std::max(1, static_cast<int>(std::lround(width * k)));
        height = std::max(1, static_cast<int>(std::lround(height * k)));
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (wanted.fullScreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    else if (wanted.maximized)
        flags |= SDL_WINDOW_MAXIMIZED;
    window_ = SDL_CreateWindow("Bellacove", placed ? *wanted.x : SDL_WINDOWPOS_CENTERED,
                               placed ? *wanted.y : SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        // The error is built before the subsystem is closed, while SDL's text still describes the
        // failed creation.
        auto error = sdlFailure("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    markStart("window created");
    // The matching must be finished here, because SdlRenderer is given no FontSet and so opens the
    // system's fallback chain itself.
    fonts.join();
    // Starts without an SDL renderer; until attach() below, sprites().prepare() is the one thing
    // the callback may use on it.
    renderer_ = std::make_unique<SdlRenderer>(nullptr, resources, true);
    if (whileRendererStarts) {
        // The renderer draws to the window's pixels, which are known already.
        int pixelsW = 0;
        int pixelsH = 0;
        // Asked of the window, since drawableSize() and gameArea() go through sdlRenderer_, which
        // is created further down.
        SDL_GetWindowSizeInPixels(window_, &pixelsW, &pixelsH);
        std::exception_ptr failed;
        try {
            whileRendererStarts(
                *this, sdl::gameArea({static_cast<float>(pixelsW), static_cast<float>(pixelsH)}));
        } catch (...) {
            failed = std::current_exception();
        }
        if (failed) {
            renderer_.reset();
            SDL_DestroyWindow(window_);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            std::rethrow_exception(failed);
        }
    }
    markStart("first frame queued");
    // The warm-up has to be over before this thread creates the renderer.
    graphicsDriver.wait();
    sdlRenderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_) {
        logWarning(std::string("no accelerated renderer (") + SDL_GetError() +
                   "), drawing in software");
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdlRenderer_) {
        auto error = sdlFailure("cannot create a renderer for the window");
        // SdlRenderer is dropped before the window, and the video subsystem is closed last.
        renderer_.reset();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    markStart("renderer created");
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0)
        logInfo(std::string("renderer: ") + info.name);
    renderer_->attach(sdlRenderer_);
    // SDL starts text input with the video subsystem; it waits for a focused field here.
    SDL_StopTextInput();
    // Seeds the place to return to. If the window starts maximized or full screen,
    // rememberWindowed() returns early and these values stay; a position that was not used is left
    // unset, so the next start centres the window.
    windowed_ = {placed ? wanted.x : std::nullopt,
                 placed ? wanted.y : std::nullopt,
                 width,
                 height,
                 false,
                 false};
    rememberWindowed();
}

SdlWindow::~SdlWindow() {
    // SdlRenderer borrows sdlRenderer_, which must outlive it, so it goes first; the window
    // follows its renderer.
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

engine::RectF SdlWindow::gameArea() const {
    return sdl::gameArea(drawableSize());
}

// Scales window units to output pixels, then moves the origin to the game area. With a window 400
// wide, an output 800 wide and area.x at 100, windowX 150 becomes 300 - 100 = 200. Points left of
// or above the area come out negative.
engine::Vec2 SdlWindow::toDrawable(float windowX, float windowY) const {
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    engine::Vec2 d = drawableSize();
    engine::RectF area = gameArea();
    return {(ww > 0 ? windowX * d.x / ww : windowX) - area.x,
            (wh > 0 ? windowY * d.y / wh : windowY) - area.y};
}

bool SdlWindow::fullScreen() const {
    // The desktop full-screen flag contains this bit, so the test holds for both kinds of full
    // screen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlWindow::rememberWindowed() {
    Uint32 flags = SDL_GetWindowFlags(window_);
    // In these states the position and size are not those of the ordinary window, and storing them
    // would lose the place to return to.
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return;
    windowed_.x = x;
    windowed_.y = y;
    windowed_.width = w;
    windowed_.height = h;
}

WindowPlacement SdlWindow::placement() const {
    // Starts from the last ordinary geometry and adds the current state, so a maximized window is
    // saved with the size it had before.
    WindowPlacement p = windowed_;
    Uint32 flags = SDL_GetWindowFlags(window_);
    p.fullScreen = (flags & SDL_WINDOW_FULLSCREEN) != 0;
    p.maximized = !p.fullScreen && (flags & SDL_WINDOW_MAXIMIZED) != 0;
    return p;
}

void SdlWindow::toggleFullScreen() {
    bool leaving = fullScreen();
    // Has to come before the switch: once the window is full screen, rememberWindowed() stores
    // nothing.
    if (!leaving) rememberWindowed();
    if (SDL_SetWindowFullscreen(window_, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        logWarning(std::string("cannot change full screen: ") + SDL_GetError());
}

bool SdlWindow::pumpEvents(engine::Host& host) {
    bool running = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, host, running);
    engine::RectF area = gameArea();
    renderer_->setArea(area);
    // The host hears of a size when it differs from the last one sent and both sides are positive,
    // so an empty area does not reach it.
    if (engine::Vec2 size{area.w, area.h}; size != sentSize_ && size.x > 0 && size.y > 0) {
        sentSize_ = size;
        host.setScreenSize(size);
    }
    syncTextInput(host);
    return running && !host.quitRequested();
}

void SdlWindow::handle(const SDL_Event& e, engine::Host& host, bool& running) {
    // The window's contents may be gone (exposed, resized, shown again, textures lost), so
    // the next frame is presented even when it draws what was shown.
    if (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_TARGETS_RESET ||
        e.type == SDL_RENDER_DEVICE_RESET)
        renderer_->redrawNext();
    switch (e.type) {
        case SDL_QUIT:
            running = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as finger events too; their mouse copies are ignored.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                finger_)
                break;
            // Motion and release are passed on while this is set, so a release without an accepted
            // press is dropped.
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
            // Flipped (natural) scrolling reports reversed signs; multiplying by -1 gives the host
            // one direction for both settings.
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
                // Mouse and finger exclude each other until the one in charge is released, so the
                // host follows a single pointer.
                if (finger_ || mouseDown_) break;
                finger_ = e.tfinger.fingerId;
            } else if (finger_ != e.tfinger.fingerId) {
                // An empty finger_ differs from any id, so motion or lifting without an accepted
                // touch ends here too.
                break;
            }
            engine::Vec2 d = drawableSize();
            engine::RectF area = gameArea();
            // Touch positions are fractions of the window: 0.5 across an 800-pixel output with
            // area.x at 100 gives 300.
            engine::Vec2 p{e.tfinger.x * d.x - area.x, e.tfinger.y * d.y - area.y};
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
            // Committed text ends the composition, so the editing keys go to the field again.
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
            // SDL allocates the text of this extended event and leaves freeing it to the receiver.
            SDL_free(e.editExt.text);
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11) {
                // Holding the key toggles once. This sits above the composition check, so F11
                // works while an IME composes.
                if (!e.key.repeat) toggleFullScreen();
                break;
            }
            // While an IME composes, these keys edit the composition, not the field (Escape
            // cancels it). The host's own composition is only updated at its next step, so
            // it is not asked.
            if (composing_) break;
            if (e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) &&
                host.focusedInput()) {
                paste(host);
                break;
            }
            if (e.key.keysym.sym == SDLK_ESCAPE) {
                // Repeats are dropped, so one long press is one escape; a held backspace does
                // repeat and keeps deleting.
                if (!e.key.repeat) host.keyEscape();
            } else if (e.key.keysym.sym == SDLK_BACKSPACE)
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
                case SDL_WINDOWEVENT_MOVED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    rememberWindowed();
                    break;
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
            // Runs after each window event, whichever it was; setPaused() itself filters out those
            // that change nothing.
            setPaused(host);
            break;
        default:
            break;
    }
}

void SdlWindow::paste(engine::Host& host) {
    // The clipboard goes in as typed text, so the field's own rules apply: its length
    // limit, and no control characters.
    char* text = SDL_GetClipboardText();
    if (!text) return;
    if (text[0] != '\0') host.textInput(text);
    SDL_free(text);
}

void SdlWindow::setPaused(engine::Host& host) {
    // Either condition pauses, and both must clear to resume. A window that loses focus and is
    // then minimized notifies the host once.
    bool paused = minimized_ || !focused_;
    if (paused == paused_) return;
    paused_ = paused;
    host.notifyPause(paused);
}

void SdlWindow::syncTextInput(engine::Host& host) {
    const engine::Element* target = host.focusedInput();
    if (target == textTarget_) return;
    textTarget_ = target;
    // A composition belonged to the previous field; left set, the flag would keep swallowing keys
    // meant for the new one.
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
    // The inverse of toDrawable(): the area's offset is added first, then pixels are scaled to
    // window units. With a window 400 wide, an output 800 wide and area.x at 100, a field at 200
    // lands at (200 + 100) * 0.5 = 150.
    float kx = d.x > 0 ? ww / d.x : 1;
    float ky = d.y > 0 ? wh / d.y : 1;
    engine::RectF area = gameArea();
    engine::RectF r = target->screenRect;
    r.x += area.x;
    r.y += area.y;
    SDL_Rect rect{static_cast<int>(r.x * kx), static_cast<int>(r.y * ky),
                  static_cast<int>(r.w * kx), static_cast<int>(r.h * ky)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

}  // namespace bellacove::engine::sdl
