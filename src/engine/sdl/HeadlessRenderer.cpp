/*
 * Stacks an SdlRenderer on an SDL software renderer that draws into a memory surface. create()
 * builds the three together and destroy() takes them down, so a change of size replaces them all,
 * while the libraries and fonts stay. render() fits the surface to the frame before drawing, and
 * savePng() writes what the surface then holds.
 */
#include "engine/sdl/HeadlessRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SdlRenderer.h"

namespace bellacove::engine::sdl {
namespace {

constexpr int kMaxSide = 16384;

}  // namespace

HeadlessRenderer::HeadlessRenderer(engine::Resources& resources, int width, int height,
                                   std::shared_ptr<FontSet> fonts)
    : resources_(resources),
      libraries_(SdlLibraries::acquire()),
      fonts_(fonts ? std::move(fonts) : std::make_shared<FontSet>()) {
    create(std::clamp(width, 1, kMaxSide), std::clamp(height, 1, kMaxSide));
}

HeadlessRenderer::~HeadlessRenderer() {
    destroy();
}

void HeadlessRenderer::create(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) software_ = SDL_CreateSoftwareRenderer(surface_);
    if (!software_) {
        // Read before destroy(), whose SDL calls may replace the message. The cleanup is done here
        // because a constructor that throws never runs the destructor.
        std::string why = SDL_GetError();
        destroy();
        throw std::runtime_error("cannot create the headless renderer: " + why);
    }
    renderer_ = std::make_unique<SdlRenderer>(software_, resources_, false, fonts_);
}

void HeadlessRenderer::destroy() {
    renderer_.reset();  // its textures belong to the software renderer
    // The software renderer draws into the surface, so it goes first.
    if (software_) SDL_DestroyRenderer(software_);
    if (surface_) SDL_FreeSurface(surface_);
    software_ = nullptr;
    surface_ = nullptr;
}

void HeadlessRenderer::resize(int width, int height) {
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    // Frames of an unchanged size keep the renderer and its cached textures.
    if (surface_ && surface_->w == width && surface_->h == height) return;
    destroy();
    create(width, height);
}

int HeadlessRenderer::width() const {
    return surface_->w;
}
int HeadlessRenderer::height() const {
    return surface_->h;
}

void HeadlessRenderer::render(const engine::DrawList& frame) {
    // A frame without a size is drawn at the current one.
    if (frame.width > 0 && frame.height > 0) resize(frame.width, frame.height);
    renderer_->render(frame);
}

bool HeadlessRenderer::savePng(const std::string& file) {
    if (IMG_SavePNG(surface_, file.c_str()) == 0) return true;
    logWarning("cannot save \"" + file + "\": " + std::string(IMG_GetError()));
    return false;
}

}  // namespace bellacove::engine::sdl
