#pragma once
// engine::Renderer over an SDL_Renderer (a window's, or the software one of the headless
// renderer): clears with the frame's background and draws its commands in order. The SDL
// renderer is not owned and must outlive this object.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TextDrawer.h"

struct SDL_Renderer;

namespace bellacove::engine::sdl {

class SdlRenderer final : public engine::Renderer {
public:
    /// present: show each frame (a window); otherwise frames stay in the target for reading.
    /// fonts: shared between renderers; null opens the system's fallback chain.
    /// renderer may be null until attach(): until then only sprites().prepare() may be used,
    /// so a window can queue its first scene's pictures while its renderer starts.
    SdlRenderer(SDL_Renderer* renderer, engine::Resources& resources, bool present,
                std::shared_ptr<FontSet> fonts = nullptr);
    ~SdlRenderer() override;

    void attach(SDL_Renderer* renderer);

    /// A frame whose size differs from its area (a resize in flight) is scaled to fill it.
    void render(const engine::DrawList& frame) override;
    /// Draws frames into this part of the output (pixels), the rest in the frame's
    /// background; unset: the whole output.
    void setArea(std::optional<engine::RectF> area) { area_ = area; }
    bool savePng(const std::string& file) override;

    /// What the last frame drew, in screens (the frame's area): every sprite's visible area
    /// as drawn (its inked part; one wholly under an opaque picture is not drawn), and the
    /// part of it blended with what lay below.
    struct FrameStats {
        double drawnScreens = 0;
        double blendedScreens = 0;
        int sprites = 0;
        /// Where the frame's time went on this thread, in ms: finding its pictures (making or
        /// waiting for rasters included), drawing its texts, and presenting it.
        double planMs = 0;
        double textMs = 0;
        double presentMs = 0;
        SpriteCache::Cost pictures;  ///< of which pictures made, waited for and uploaded
    };
    const FrameStats& lastFrame() const { return stats_; }

    SpriteCache& sprites() { return sprites_; }
    TextDrawer& text() { return text_; }
    const std::shared_ptr<FontSet>& fonts() const { return fonts_; }
    /// The frame's texts that are on screen, as they are handed to the text drawer: a size
    /// group's texts at the group's size. Checks lay these out with text().layoutOf().
    std::vector<engine::DrawText> textsAsDrawn(const engine::DrawList& frame);

private:
    std::optional<engine::RectF> clip_;  ///< the clip now set on the renderer
    using GroupSizes = std::unordered_map<std::string_view, float>;
    GroupSizes groupSizes(const engine::DrawList& frame);
    static const engine::DrawText& asDrawn(const engine::DrawText& t, const GroupSizes& groups,
                                           engine::DrawText& scratch);
    void draw(const engine::DrawList& frame);
    struct Planned {
        bool covered = false;  ///< not drawn: hidden under an opaque picture, or nothing shows
        SpriteCache::Found found;
        /// Of a flat veil: the part an opaque picture above it covers, left undrawn.
        std::optional<engine::RectF> hole;
    };
    std::vector<Planned> planFrame(const engine::DrawList& frame, float viewW, float viewH);
    static bool drawable(const engine::DrawSprite& s, float viewW, float viewH);
    /// Drawn upright at full strength with an opaque core: the core covers what lies below.
    static bool solidDraw(const engine::DrawSprite& s, const SpriteCache::Found& found);
    /// Where the raster's opaque core lands on screen.
    static engine::RectF coreRect(const engine::DrawSprite& s, const SpriteCache::Found& found);
    void drawSprite(const engine::DrawSprite& s, const Planned& plan, float viewW, float viewH);
    /// The area of r that lands inside the frame and the current clip.
    double visibleArea(const engine::RectF& r, float viewW, float viewH) const;
    void drawText(const engine::DrawText& t, float viewW, float viewH);
    void drawFill(const engine::DrawFill& f);
    /// Sets the renderer's clip for the next command; false when the clip leaves nothing.
    bool clipTo(const std::optional<engine::RectF>& clip);

    SDL_Renderer* renderer_;
    bool present_;
    std::shared_ptr<FontSet> fonts_;
    SpriteCache sprites_;
    TextDrawer text_;
    std::optional<engine::DrawList> shown_;  ///< redrawn by savePng once presented
    std::optional<engine::RectF> area_;
    FrameStats stats_;
    double viewArea_ = 1;
};

}  // namespace bellacove::engine::sdl
