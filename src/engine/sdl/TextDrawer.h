#pragma once
// Draws DrawText commands into an SDL_Renderer. A text is laid out (TextLayout), composed
// once into one texture clipped to its rectangle, and the texture is kept by everything that
// shapes it, so a static screen only copies textures. Opacity and position are not part of
// the key: a fading or moving text is not composed again.

#include <chrono>
#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/TextLayout.h"
#include "engine/sdl/TextWorker.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace bellacove::engine::sdl {

class TextDrawer {
public:
    static constexpr size_t kMaxEntries = 256;
    /// A screen's texts take a few MB; more would only keep texts of screens long gone.
    static constexpr size_t kMaxBytes = size_t{16} << 20;
    static constexpr float kOutlineRatio = 0.06f;  ///< outline width per font pixel
    /// A text of at most this many bytes (a label, a price) is composed on the drawing thread
    /// when the fonts are free: it takes a fraction of a ms, less than handing it over.
    static constexpr size_t kQuickBytes = 48;

    TextDrawer(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts);
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    void draw(const engine::DrawText& text);
    /// Composes these texts, as draw() will be handed them, on the drawer's thread while the
    /// drawing thread is busy elsewhere (a window's renderer starting, a scene loading): their
    /// first draw only uploads them. A call without the frame's time waits for them.
    void prepare(std::vector<engine::DrawText> texts);
    /// The size the text is drawn at once shrunk to fit its rectangle (its fontPx when it
    /// does not shrink); remembered, like the textures.
    float fittedPx(const engine::DrawText& text);
    /// fittedPx() within the frame's time for texts: the text is fitted on the drawer's
    /// thread and waited for while that time lasts; none when the size is not known by then.
    /// The frame leaves the text (and its size group) out, as deferredAny() then tells, and a
    /// later frame finds it fitted.
    std::optional<float> fittedPxInFrame(const engine::DrawText& text);
    /// Within a frame with a time for texts: the text, as draw() will be handed it later in
    /// the frame, starts composing on the drawer's thread now unless it is composed already,
    /// so the frame's other work runs meanwhile.
    void request(const engine::DrawText& text);
    /// The text laid out as draw() lays it out; null fonts when nothing would be drawn. Its
    /// fonts may be read until the next frame or prepare().
    TextLayout layoutOf(const engine::DrawText& text);

    /// The time in ms one frame may spend on texts (0, the default: no limit, every text
    /// composed on the drawing thread as it is drawn). With a limit texts are fitted and
    /// composed on the drawer's thread and the frame waits for them while its time lasts;
    /// one not ready by then is left out of that frame and comes in a later one, whole: a
    /// list of fifty labels or a long paragraph comes in over a few frames instead of
    /// freezing one.
    void setFrameBudget(double ms) { frameBudgetMs_ = ms; }
    /// Starts a frame's budget.
    void beginFrame();
    /// Counts time the frame spent waiting for something else (its pictures) against its
    /// time for texts, down to a little left, so that texts composed meanwhile still come in.
    void charge(double ms);
    /// Whether this frame left a text out for a later frame: the frame shows less than asked.
    bool deferredAny() const { return deferred_; }

    /// The SDL renderer textures are made with, for a drawer made before it (null).
    void attach(SDL_Renderer* renderer) { renderer_ = renderer; }

    size_t cachedTextures() const { return entries_.size(); }
    size_t cachedBytes() const { return bytes_; }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;  ///< null: nothing visible
        int x = 0;                       ///< offset inside the text's rectangle
        int y = 0;
        int w = 0;
        int h = 0;
        size_t bytes = 0;
        std::list<const std::string*>::iterator lru;
    };

    /// A text's pixels before they are a texture: its ink, placed in its rectangle.
    using Composed = TextWorker::Result;
    Entry make(const engine::DrawText& text, int width, int height);
    Composed compose(const engine::DrawText& text, int width, int height);
    void queueCompose(const std::string& key, const engine::DrawText& text, int width, int height,
                      bool forFrame);
    Entry upload(Composed composed);
    /// Waits while this much of the frame's time for texts is left for the worker's job;
    /// true when it is done. The wait counts against the frame's time.
    bool awaitInFrame(const std::string& key);
    /// Counts what a frame spent on texts since `started`.
    void spend(std::chrono::steady_clock::time_point started);
    /// layoutOf() without the fonts' lock: the caller holds it.
    TextLayout layout(const engine::DrawText& text);
    /// The text as it lies with no tween's scale, when a tween scales it.
    static std::optional<engine::DrawText> atRest(const engine::DrawText& text);
    void drawScaled(const engine::DrawText& rest, float k);
    static bool boxOf(const engine::DrawText& text, int& width, int& height);
    static bool quick(const engine::DrawText& text);
    /// Whether fittedPx() knows the text's size without laying it out.
    bool fitKnown(const engine::DrawText& text);
    void evict();

    SDL_Renderer* renderer_;
    std::shared_ptr<FontSet> fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::list<const std::string*> lru_;  ///< keys of entries_, most recently drawn first
    size_t bytes_ = 0;
    std::unordered_map<std::string, float> fitted_;
    double frameBudgetMs_ = 0;
    double spentMs_ = 0;
    bool deferred_ = false;
    /// Last, so it stops before what its jobs use goes.
    TextWorker worker_;
};

}  // namespace bellacove::engine::sdl
