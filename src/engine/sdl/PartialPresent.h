#pragma once
// Shows only the part of a window's frame that changed, where that pays: Mesa's software
// rasteriser under X11, which copies a part of the back buffer to the window on request
// (GLX_MESA_copy_sub_buffer). Its back buffer is then never swapped, so it always holds the
// last frame drawn: a frame that changes in part is drawn again only there, straight into it,
// and only those pixels are copied out. Elsewhere (a GPU, another window system, the headless
// renderer) open() finds nothing and frames are swapped as usual.

#include <memory>
#include <vector>

struct SDL_Renderer;

namespace bellacove::engine::sdl {

class PartialPresent {
public:
    /// Null when the renderer cannot show its frames in part.
    static std::unique_ptr<PartialPresent> open(SDL_Renderer* renderer);

    /// A part of the output, in pixels from the top left.
    struct Pixels {
        int x = 0, y = 0, w = 0, h = 0;
    };
    /// Hands the frame drawn so far to the rasteriser's threads at once, so that they fill its
    /// pixels while this thread ends the frame (uploads pictures); else they would start only
    /// at the present.
    void start(SDL_Renderer* renderer);
    /// Flushes the renderer's queued drawing and shows these parts of the back buffer. False
    /// when it could not: the frame is still unshown.
    bool present(SDL_Renderer* renderer, const std::vector<Pixels>& parts);

    using CurrentDisplay = void* (*)();
    using CurrentDrawable = unsigned long (*)();
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int w,
                                   int h);
    using Flush = void (*)();

private:
    PartialPresent(CurrentDisplay display, CurrentDrawable drawable, CopySubBuffer copy,
                   Flush flush)
        : display_(display), drawable_(drawable), copy_(copy), flush_(flush) {}

    CurrentDisplay display_;
    CurrentDrawable drawable_;
    CopySubBuffer copy_;
    Flush flush_;
};

}  // namespace bellacove::engine::sdl
