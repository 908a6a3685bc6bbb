#pragma once
// Draws frames into a memory surface with SDL's software renderer: no window, no display and
// no SDL video subsystem. Tests and the QA driver read its pixels and screenshots.

#include <memory>
#include <string>

#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/sdl/FontSet.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace bellacove::engine::sdl {

class SdlLibraries;
class SdlRenderer;

class HeadlessRenderer final : public engine::Renderer {
public:
    /// Throws std::runtime_error when the surface or the software renderer cannot be made.
    HeadlessRenderer(engine::Resources& resources, int width, int height,
                     std::shared_ptr<FontSet> fonts = nullptr);
    ~HeadlessRenderer() override;
    HeadlessRenderer(const HeadlessRenderer&) = delete;
    HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

    /// A frame of another size resizes the surface first, so the surface is the frame.
    void render(const engine::DrawList& frame) override;
    /// Writes the surface as it is: exactly the last frame.
    bool savePng(const std::string& file) override;

    /// A new, cleared surface; cached textures are dropped with the old software renderer.
    void resize(int width, int height);
    int width() const;
    int height() const;
    /// ARGB8888 pixels of the last frame.
    const SDL_Surface* surface() const { return surface_; }
    SdlRenderer& sdlRenderer() { return *renderer_; }

private:
    void create(int width, int height);
    void destroy();

    engine::Resources& resources_;
    std::shared_ptr<SdlLibraries> libraries_;
    std::shared_ptr<FontSet> fonts_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* software_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace bellacove::engine::sdl
