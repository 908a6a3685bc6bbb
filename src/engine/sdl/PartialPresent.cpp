#include "engine/sdl/PartialPresent.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace bellacove::engine::sdl {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // glGetString's name for the rasteriser

// A GPU swaps a whole frame for next to nothing and may tear a copied part: only a
// rasteriser that fills every pixel on the CPU gains from copying fewer.
bool softwareRasteriser(std::string_view name) {
    return name.find("llvmpipe") != std::string_view::npos ||
           name.find("softpipe") != std::string_view::npos ||
           name.find("swrast") != std::string_view::npos;
}

}  // namespace

std::unique_ptr<PartialPresent> PartialPresent::open(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    const char* video = SDL_GetCurrentVideoDriver();
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::strcmp(info.name, "opengl") != 0 || !video || std::strcmp(video, "x11") != 0)
        return nullptr;
    // The renderer's context must be the current one for its drawable to be found.
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (!window || SDL_GL_GetCurrentWindow() != window) return nullptr;
    using GetString = const unsigned char* (*)(unsigned);
    using QueryExtensions = const char* (*)(void*, int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    auto query =
        reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto display = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    auto drawable =
        reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    auto flush = reinterpret_cast<Flush>(SDL_GL_GetProcAddress("glFlush"));
    if (!getString || !query || !display || !drawable || !copy || !flush) return nullptr;
    const unsigned char* name = getString(kGlRenderer);
    if (!name || !softwareRasteriser(reinterpret_cast<const char*>(name))) return nullptr;
    void* x = display();
    // The extension's name is looked for whole, not as the start of a longer one.
    const char* extensions = x ? query(x, 0) : nullptr;
    std::string_view list = extensions ? extensions : "";
    constexpr std::string_view kCopy = "GLX_MESA_copy_sub_buffer";
    bool found = false;
    for (size_t at = list.find(kCopy); at != std::string_view::npos && !found;
         at = list.find(kCopy, at + 1)) {
        size_t end = at + kCopy.size();
        found = (at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ');
    }
    if (!found || !drawable()) return nullptr;
    return std::unique_ptr<PartialPresent>(new PartialPresent(display, drawable, copy, flush));
}

void PartialPresent::start(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (SDL_RenderFlush(renderer) == 0 && window && SDL_GL_GetCurrentWindow() == window) flush_();
}

bool PartialPresent::present(SDL_Renderer* renderer, const std::vector<Pixels>& parts) {
    if (SDL_RenderFlush(renderer) != 0) return false;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    void* display = display_();
    unsigned long drawable = drawable_();
    if (!window || SDL_GL_GetCurrentWindow() != window || !display || !drawable) return false;
    int outW = 0;
    int outH = 0;
    if (SDL_GetRendererOutputSize(renderer, &outW, &outH) != 0) return false;
    for (const Pixels& p : parts) {
        int x0 = std::max(0, p.x), y0 = std::max(0, p.y);
        int x1 = std::min(outW, p.x + p.w), y1 = std::min(outH, p.y + p.h);
        // GL counts rows from the bottom.
        if (x1 > x0 && y1 > y0) copy_(display, drawable, x0, outH - y1, x1 - x0, y1 - y0);
    }
    return true;
}

}  // namespace bellacove::engine::sdl
