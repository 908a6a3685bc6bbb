#pragma once
// Draws DrawText commands into an SDL_Renderer. A text is laid out (TextLayout), composed
// once into one texture clipped to its rectangle, and the texture is kept by everything that
// shapes it, so a static screen only copies textures. Opacity and position are not part of
// the key: a fading or moving text is not composed again.

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"
#include "engine/sdl/FontSet.h"
#include "engine/sdl/TextLayout.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace bellacove::engine::sdl {

class TextDrawer {
public:
    static constexpr size_t kMaxEntries = 256;
    /// A screen's texts take a few MB; more would only keep texts of screens long gone.
    static constexpr size_t kMaxBytes = size_t{16} << 20;
    static constexpr float kOutlineRatio = 0.06f;  ///< outline width per font pixel

    TextDrawer(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts);
    ~TextDrawer();
    TextDrawer(const TextDrawer&) = delete;
    TextDrawer& operator=(const TextDrawer&) = delete;

    void draw(const engine::DrawText& text);
    /// Composes these texts, as draw() will be handed them, on a thread of their own while
    /// the drawing thread is busy elsewhere (a window's renderer starting): their first draw
    /// only uploads them. Every other call waits for that thread first.
    void prepare(std::vector<engine::DrawText> texts);
    /// The size the text is drawn at once shrunk to fit its rectangle (its fontPx when it
    /// does not shrink); remembered, like the textures.
    float fittedPx(const engine::DrawText& text);
    /// fittedPx() within the frame's time for texts: none once that is spent and the size is
    /// not known yet. The frame leaves the text (and its size group) out, as deferredAny()
    /// then tells, and a later frame fits it.
    std::optional<float> fittedPxInFrame(const engine::DrawText& text);
    /// The text laid out as draw() lays it out; null fonts when nothing would be drawn.
    TextLayout layoutOf(const engine::DrawText& text);

    /// The time in ms one frame may spend composing texts (0, the default: no limit). Past
    /// it, a text not composed yet is left out of that frame and composed in the next: a list
    /// of fifty labels comes in over a few frames instead of freezing one.
    void setFrameBudget(double ms) { frameBudgetMs_ = ms; }
    /// Starts a frame's budget.
    void beginFrame() {
        spentMs_ = 0;
        deferred_ = false;
    }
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
    struct Composed {
        SDL_Surface* canvas = nullptr;  ///< null: nothing visible
        int x = 0;
        int y = 0;
    };
    Entry make(const engine::DrawText& text, int width, int height);
    Composed compose(const engine::DrawText& text, int width, int height);
    Entry upload(Composed composed);
    void awaitPrepared();
    /// layoutOf() without waiting: the preparing thread's own.
    TextLayout layout(const engine::DrawText& text);
    /// The text as it lies with no tween's scale, when a tween scales it.
    static std::optional<engine::DrawText> atRest(const engine::DrawText& text);
    void drawScaled(const engine::DrawText& rest, float k);
    static bool boxOf(const engine::DrawText& text, int& width, int& height);
    /// Whether fittedPx() knows the text's size without laying it out.
    bool fitKnown(const engine::DrawText& text);
    void evict();

    SDL_Renderer* renderer_;
    std::shared_ptr<FontSet> fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::list<const std::string*> lru_;  ///< keys of entries_, most recently drawn first
    size_t bytes_ = 0;
    std::unordered_map<std::string, float> fitted_;
    std::thread preparing_;
    std::unordered_map<std::string, Composed> prepared_;  ///< written by preparing_ only
    double frameBudgetMs_ = 0;
    double spentMs_ = 0;
    bool deferred_ = false;
};

}  // namespace bellacove::engine::sdl
