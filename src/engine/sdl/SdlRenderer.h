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
#include "engine/sdl/PartialPresent.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/TextDrawer.h"

struct SDL_Renderer;
struct SDL_Texture;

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
    /// A window's frame that would show the same pixels as the one on screen (the same
    /// commands and pictures, nothing animating) is neither drawn nor presented again.
    void render(const engine::DrawList& frame) override;
    /// The window's contents may be lost (exposed, resized, its renderer reset): the next
    /// frame is drawn and presented even if it equals the last.
    void redrawNext() { stale_ = true; }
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
        bool kept = false;  ///< it equals the frame on screen: nothing drawn or presented
        /// Where the frame's time went on this thread, in ms: finding its pictures (making or
        /// waiting for rasters included), fitting and drawing its texts, handing the rest of its
        /// draws to the renderer (a kept canvas's finish and copy among them), ending the frame
        /// (prepared rasters uploaded, pictures dropped), and presenting it.
        double planMs = 0;
        double textMs = 0;
        double drawMs = 0;
        double endMs = 0;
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
    std::optional<engine::RectF> clip_;   ///< the clip now set on the renderer
    std::optional<engine::RectF> dirty_;  ///< the part being drawn again: every clip within it
    using GroupSizes = std::unordered_map<std::string_view, float>;
    /// inFrame: within the frame's time for texts; a group not fitted in it has no size
    /// (NaN) and is left out of the frame.
    GroupSizes groupSizes(const engine::DrawList& frame, bool inFrame = false);
    static const engine::DrawText& asDrawn(const engine::DrawText& t, const GroupSizes& groups,
                                           engine::DrawText& scratch);
    struct Planned {
        bool covered = false;  ///< not drawn: hidden under an opaque picture, or nothing shows
        SpriteCache::Found found;
        /// Of a flat veil: the part an opaque picture above it covers, left undrawn.
        std::optional<engine::RectF> hole;
        float textPx = 0;  ///< of a text: the size it is drawn at (its size group's)
        friend bool operator==(const Planned&, const Planned&) = default;
    };
    /// Where a frame lands in the output: its area, the scale into it and its size.
    struct View {
        engine::RectF area;
        float sx = 1;
        float sy = 1;
        float w = 0;
        float h = 0;
    };
    View viewOf(const engine::DrawList& frame);
    /// Draws the frame as planned into the renderer's target: the whole of it (null), or
    /// only these parts over the frame the target holds.
    void draw(const engine::DrawList& frame, const View& view, const std::vector<Planned>& plan,
              const std::vector<engine::RectF>* parts);
    void drawPart(const engine::DrawList& frame, const View& view, const std::vector<Planned>& plan,
                  std::optional<engine::RectF> part);
    /// Where the frame differs from the one shown, in frame pixels: no part when nowhere;
    /// false when it is to be drawn whole (a new size, or most of it changed).
    bool changedParts(const engine::DrawList& frame, const View& view,
                      const std::vector<Planned>& plan, std::vector<engine::RectF>& parts);
    /// What a command may paint, its clip applied, inside the view.
    static engine::RectF reachOf(const engine::DrawCommand& command, const View& view);
    static double viewArea(const View& view);
    /// About how many screens drawing the frame whole paints (the parts not covered).
    static double paintedScreens(const engine::DrawList& frame, const View& view,
                                 const std::vector<Planned>& plan);
    /// Whether an opaque picture covers the whole output, so no clear is needed below it.
    bool coversOutput(const engine::DrawList& frame, const View& view,
                      const std::vector<Planned>& plan) const;
    /// Whether an opaque picture drawn in the frame covers the whole region (frame pixels).
    static bool opaqueOver(const engine::RectF& region, const engine::DrawList& frame,
                           const std::vector<Planned>& plan);
    /// Shows the frame drawn into the back buffer: only these parts of it (frame pixels), or
    /// the whole of it (null).
    void presentDrawn(const View& view, const std::vector<engine::RectF>* parts);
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
    std::vector<Planned> shownPlan_;         ///< the textures shown_ was drawn with
    /// A window's frame, kept between frames so only what changed is drawn again; then
    /// copied whole to the window.
    SDL_Texture* canvas_ = nullptr;
    engine::Vec2 canvasSize_;
    bool canvasHolds_ = false;  ///< the canvas holds shown_
    /// A window whose frames can be shown in part: each is drawn into the back buffer, in
    /// part when only a part changed, and only that part shown.
    std::unique_ptr<PartialPresent> partial_;
    bool backHolds_ = false;  ///< the back buffer holds shown_
    engine::Vec2 output_;     ///< the output's size, as the last draw found it
    engine::Vec2 shownOutput_;
    std::optional<engine::RectF> shownArea_;
    bool stale_ = true;  ///< the window may not show shown_
    std::optional<engine::RectF> area_;
    FrameStats stats_;
    double viewArea_ = 1;
    double fitMs_ = 0;  ///< of the last plan, fitting size groups
};

}  // namespace bellacove::engine::sdl
