#pragma once
// The graphics driver's libraries (Mesa's llvmpipe brings LLVM: a third of a window's start)
// are loaded and started on a thread of their own while SDL starts its video and opens the
// window, so the renderer's start finds them in memory. They are started through EGL without
// a display (surfaceless), which needs no window system and so cannot disturb SDL's, and
// finds the same driver the window's GL context then loads; the GL library SDL opens is
// loaded too. Where there is no EGL or no driver nothing happens: the renderer starts as it
// would have.

#include <thread>

namespace bellacove::engine::sdl {

class DriverWarmup {
public:
    /// Starts the thread, unless SDL is told to draw in software or without a display.
    DriverWarmup();
    /// Waits for the thread and lets go of the display it started.
    ~DriverWarmup();
    DriverWarmup(const DriverWarmup&) = delete;
    DriverWarmup& operator=(const DriverWarmup&) = delete;

    /// Whether a window opened now would load a graphics driver: not when SDL is told to draw
    /// in software or to show nothing, nor with no display to show on.
    static bool wanted();

    /// Waits until the driver is loaded (or found missing): two starts of it at once would
    /// only queue for the same locks.
    void wait();

private:
    std::thread thread_;
    void* egl_ = nullptr;      ///< the EGL library, kept loaded
    void* display_ = nullptr;  ///< the surfaceless display started, if any
    void* gl_ = nullptr;       ///< the GL library SDL opens next, kept loaded
};

}  // namespace bellacove::engine::sdl
