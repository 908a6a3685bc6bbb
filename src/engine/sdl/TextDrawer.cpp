/*
 * Draws labels by composing each on the CPU into an ARGB canvas, uploading that as a texture and
 * keeping the texture in a least-recently-used cache. draw() brings a scaled text back to its
 * resting size, and drawScaled() looks up its key, composing on a miss either at once or through
 * worker_. With a frame budget set, beginFrame() must start each frame: it resets the time that
 * composing, uploading and waiting add to, and work that does not fit sets deferred_. Composing
 * uses the shared fonts, so callers on the drawing side hold the worker's font lock around it;
 * uploading uses the renderer.
 */
#include "engine/sdl/TextDrawer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>

#include "engine/sdl/TextLayout.h"

namespace bellacove::engine::sdl {
namespace {

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

SDL_Color toSdl(engine::Color c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

// Appends the eight raw bytes, so numbers have a fixed width in the key and cannot run together.
void appendInt(std::string& key, int64_t v) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

void appendColor(std::string& key, engine::Color c) {
    SDL_Color s = toSdl(c);
    key.append(reinterpret_cast<const char*>(&s), sizeof s);
}

// Holds what changes the composed pixels. Position and opacity are left out because they are
// applied when the texture is drawn, so a moving or fading label keeps its entry. Callers pass
// texts already at rest, so motionScale is not needed either.
std::string cacheKey(const engine::DrawText& t, int width, int height) {
    std::string key;
    appendInt(key, width);
    appendInt(key, height);
    // Sizes are kept to hundredths of a pixel: 24.001 and 24.004 both give 2400. The finite check
    // comes first because rounding a NaN or infinity to an integer has no defined result.
    appendInt(key, std::isfinite(t.fontPx) ? std::lround(t.fontPx * 100) : 0);
    appendInt(key, std::isfinite(t.minFontPx) ? std::lround(t.minFontPx * 100) : 0);
    // A length goes before each string, so that "ab" then "c" cannot make the same key as "a" then
    // "bc".
    appendInt(key, static_cast<int64_t>(t.language.size()));
    key += t.language;
    // The alignment takes the low bits and the flags bits 8 to 10: alignment 4 with wrap and bold
    // is 4 + 256 + 1024 = 1284.
    appendInt(key, static_cast<int>(t.align) | t.wrap << 8 | t.shrinkToFit << 9 | t.bold << 10);
    appendColor(key, t.outline);
    for (const auto& run : t.runs) {
        appendColor(key, run.color);
        appendInt(key, static_cast<int64_t>(run.text.size()));
        key += run.text;
    }
    return key;
}

// Straight-alpha "over" for ARGB8888 surfaces; SDL's own blend darkens edges drawn onto a
// transparent surface.
void blitOver(const SDL_Surface* src, SDL_Surface* dst, int dx, int dy) {
    // Clips to both surfaces. With dx = -3 the first three source columns fall outside and x
    // starts at 3.
    int x0 = std::max(0, -dx);
    int y0 = std::max(0, -dy);
    int x1 = std::min(src->w, dst->w - dx);
    int y1 = std::min(src->h, dst->h - dy);
    for (int y = y0; y < y1; ++y) {
        auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                    y * src->pitch);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) +
                                              (y + dy) * dst->pitch) +
                  dx;
        for (int x = x0; x < x1; ++x) {
            uint32_t sp = s[x];
            uint32_t sa = sp >> 24;
            if (sa == 0) continue;
            uint32_t dp = d[x];
            uint32_t da = dp >> 24;
            // An opaque source hides the destination, and an empty destination has no colour worth
            // mixing, so the pixel is copied as it is.
            if (sa == 255 || da == 0) {
                d[x] = sp;
                continue;
            }
            // Half-opaque white (alpha 128) over opaque black: dw = 255 * 127 / 255 = 127, oa =
            // 255, and each channel is 255 * 128 / 255 = 128. The division by oa is what keeps the
            // result straight alpha; sa is above zero here, so oa is too.
            uint32_t dw = da * (255 - sa) / 255;  // what shows of the destination
            uint32_t oa = sa + dw;
            uint32_t out = oa << 24;
            for (int shift : {16, 8, 0}) {
                uint32_t sc = (sp >> shift) & 0xFF;
                uint32_t dc = (dp >> shift) & 0xFF;
                out |= ((sc * sa + dc * dw) / oa) << shift;
            }
            d[x] = out;
        }
    }
}

// Renders one piece and blends it onto the composition, centred on (x, y, w, h) so an
// outlined (larger) rendering lands around the plain one. A fixed-size (emoji) face is
// rendered at its strike and scaled to the text's size.
void drawPiece(TTF_Font* font, float scale, const TextLayout::Piece& piece, SDL_Color color,
               SDL_Surface* target, int x, int y, int w, int h) {
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, piece.utf8.c_str(), color);
    if (!rendered) return;  // e.g. a piece with no visible ink
    SDL_Surface* argb = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? rendered
                            : SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb && scale != 1.f) {
        int sw = std::max(1, static_cast<int>(std::lround(argb->w * scale)));
        int sh = std::max(1, static_cast<int>(std::lround(argb->h * scale)));
        SDL_Surface* scaled =
            SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_ARGB8888);
        if (scaled && SDL_SoftStretchLinear(argb, nullptr, scaled, nullptr) != 0) {
            SDL_FreeSurface(scaled);
            scaled = nullptr;
        }
        // A converted copy is freed before the scaled one takes its place; rendered itself is
        // freed at the end. If scaling failed, argb is now null and nothing is drawn.
        if (argb != rendered) SDL_FreeSurface(argb);
        argb = scaled;
    }
    // An outline of 2 makes the rendering 4 pixels wider and taller, so it moves 2 left and 2 up.
    if (argb) blitOver(argb, target, x - (argb->w - w) / 2, y - (argb->h - h) / 2);
    if (argb != rendered) SDL_FreeSurface(argb);
    SDL_FreeSurface(rendered);
}

}  // namespace

TextDrawer::TextDrawer(SDL_Renderer* renderer, std::shared_ptr<FontSet> fonts)
    : renderer_(renderer), fonts_(std::move(fonts)) {}

TextDrawer::~TextDrawer() {
    for (auto& [key, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

// Gives the box in whole pixels, rounded down: 120.7 x 30.2 becomes 120 x 30. A box under one
// pixel either way is refused, as is a non-finite one, which must be caught before the casts. The
// cap at 16384 bounds the canvas that can be asked for.
bool TextDrawer::boxOf(const engine::DrawText& text, int& width, int& height) {
    const engine::RectF& r = text.rect;
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h))
        return false;
    width = static_cast<int>(std::floor(std::min(r.w, 16384.f)));
    height = static_cast<int>(std::floor(std::min(r.h, 16384.f)));
    return width > 0 && height > 0;
}

// Queues texts ahead of their first drawing, whether or not there is a frame budget. The key is
// made from the resting text, as in draw(), so the later lookup finds the job. Nothing is uploaded
// here; drawScaled() does that when it takes the result.
void TextDrawer::prepare(std::vector<engine::DrawText> texts) {
    if (!fonts_ || fonts_->empty()) return;
    for (const engine::DrawText& t : texts) {
        auto rest = atRest(t);
        const engine::DrawText& drawn = rest ? *rest : t;
        int width = 0;
        int height = 0;
        if (drawn.runs.empty() || !(drawn.opacity > 0) || !boxOf(drawn, width, height)) continue;
        std::string key = cacheKey(drawn, width, height);
        if (!entries_.contains(key)) queueCompose(key, drawn, width, height, false);
    }
}

bool TextDrawer::quick(const engine::DrawText& text) {
    size_t bytes = 0;
    for (const auto& run : text.runs) bytes += run.text.size();
    return bytes <= kQuickBytes;
}

// Like prepare(), but for a text the current frame wants: it queues with forFrame set, and does
// nothing without a frame budget.
void TextDrawer::request(const engine::DrawText& text) {
    if (!(frameBudgetMs_ > 0) || !fonts_ || fonts_->empty()) return;
    auto rest = atRest(text);
    const engine::DrawText& drawn = rest ? *rest : text;
    int width = 0;
    int height = 0;
    if (quick(drawn) || drawn.runs.empty() || !(drawn.opacity > 0) || !boxOf(drawn, width, height))
        return;  // a quick one is composed as it is drawn
    std::string key = cacheKey(drawn, width, height);
    if (!entries_.contains(key)) queueCompose(key, drawn, width, height, true);
}

void TextDrawer::queueCompose(const std::string& key, const engine::DrawText& text, int width,
                              int height, bool forFrame) {
    // The job copies the text and captures this, since it may run after the caller's text is gone.
    worker_.queue(
        key, [this, text, width, height] { return compose(text, width, height); }, forFrame);
}

void TextDrawer::beginFrame() {
    spentMs_ = 0;
    deferred_ = false;
    worker_.newFrame();
}

void TextDrawer::charge(double ms) {
    // Enough to take in and upload a few labels composed on the thread.
    constexpr double kLeastMs = 2;
    // Outside time may use up the budget except for the last 2 ms. With a budget of 8 and 1 spent,
    // charging 10 gives min(11, 6) = 6; with 7 already spent, the outer max keeps 7, so time is
    // never handed back.
    if (ms > 0) spentMs_ = std::max(spentMs_, std::min(spentMs_ + ms, frameBudgetMs_ - kLeastMs));
}

void TextDrawer::spend(std::chrono::steady_clock::time_point started) {
    spentMs_ +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
}

bool TextDrawer::awaitInFrame(const std::string& key) {
    double left = frameBudgetMs_ - spentMs_;
    // With the budget gone, the job is asked about with a wait of zero; otherwise the wait is
    // limited to what is left and is itself counted as spent.
    if (!(left > 0)) return worker_.waitFor(key, 0);
    auto started = std::chrono::steady_clock::now();
    bool done = worker_.waitFor(key, left);
    spend(started);
    return done;
}

TextLayout TextDrawer::layoutOf(const engine::DrawText& text) {
    worker_.waitIdle();
    auto held = worker_.fonts();
    return layout(text);
}

// Takes no lock of its own: layoutOf(), fittedPx() and drawScaled() hold the font lock before
// getting here. An empty layout means no fonts or no room.
TextLayout TextDrawer::layout(const engine::DrawText& text) {
    int width = 0;
    int height = 0;
    if (!fonts_ || fonts_->empty() || !boxOf(text, width, height)) return {};
    // Room for the outline is kept on all four sides, measured at the requested size because the
    // fitted one is not known yet. An inset of 2 leaves 96 x 26 of a 100 x 30 box.
    int inset = text.outline.a > 0
                    ? std::max(1, static_cast<int>(std::lround(text.fontPx * kOutlineRatio)))
                    : 0;
    if (width - 2 * inset <= 0 || height - 2 * inset <= 0) return {};
    return TextLayout::make(
        *fonts_, text.runs,
        {text.fontPx, text.minFontPx, text.bold, text.wrap, text.shrinkToFit, text.language},
        {width - 2 * inset, height - 2 * inset});
}

// Undoes a motion scale so that frames of one tween can share a key. At k = 1.5, a 300 x 60 box
// with 36 px text becomes 200 x 40 with 24 px; the position stays. Nullopt means the text is to be
// used as it is, which covers a scale of 1 and also a zero, negative or non-finite one.
std::optional<engine::DrawText> TextDrawer::atRest(const engine::DrawText& text) {
    float k = text.motionScale;
    if (k == 1 || !(k > 0) || !std::isfinite(k)) return std::nullopt;
    engine::DrawText rest = text;
    rest.rect = {text.rect.x, text.rect.y, text.rect.w / k, text.rect.h / k};
    rest.fontPx = text.fontPx / k;
    rest.minFontPx = text.minFontPx / k;
    rest.motionScale = 1;
    return rest;
}

float TextDrawer::fittedPx(const engine::DrawText& text) {
    // Recurses once at most, since the resting text has a scale of 1. The size is fitted at rest
    // and scaled back up.
    if (auto rest = atRest(text)) return fittedPx(*rest) * text.motionScale;
    int width = 0;
    int height = 0;
    if (!fonts_ || fonts_->empty() || !text.shrinkToFit || !boxOf(text, width, height))
        return text.fontPx;
    std::string key = cacheKey(text, width, height);
    if (auto it = fitted_.find(key); it != fitted_.end()) return it->second;
    float px = 0;
    {
        // Blocks until the fonts are free, with no regard to the frame budget; fittedPxInFrame()
        // is the variant that can give up.
        auto held = worker_.fonts();
        TextLayout layout = this->layout(text);
        px = layout.px() > 0 ? static_cast<float>(layout.px()) : text.fontPx;
    }
    // The sizes have no order of use, so a full table is emptied whole and refilled as texts are
    // measured again.
    if (fitted_.size() >= kMaxEntries * 4) fitted_.clear();
    fitted_.emplace(std::move(key), px);
    return px;
}

// Also true when there is nothing to measure, because fittedPx() then returns the requested size
// without a layout.
bool TextDrawer::fitKnown(const engine::DrawText& text) {
    if (auto rest = atRest(text)) return fitKnown(*rest);
    int width = 0;
    int height = 0;
    if (!fonts_ || fonts_->empty() || !text.shrinkToFit || !boxOf(text, width, height)) return true;
    return fitted_.contains(cacheKey(text, width, height));
}

std::optional<float> TextDrawer::fittedPxInFrame(const engine::DrawText& text) {
    if (frameBudgetMs_ <= 0 || fitKnown(text)) return fittedPx(text);
    auto rest = atRest(text);
    const engine::DrawText& t = rest ? *rest : text;
    int width = 0;
    int height = 0;
    boxOf(t, width, height);  // known to fit otherwise
    std::string key = cacheKey(t, width, height);
    // A size and a composed text of the same text share the worker; a letter tells them apart.
    std::string job = "f" + key;
    // Captures t by value because the worker may run this after the function has returned. The
    // result carries just a size, in the same type as a composed text.
    auto fitted = [this, t] {
        TextLayout layout = this->layout(t);
        Composed out;
        out.px = layout.px() > 0 ? static_cast<float>(layout.px()) : t.fontPx;
        return out;
    };
    std::optional<Composed> known;
    // A short text is measured on this thread if time remains, but not when the worker already has
    // the job, which would do the work twice, and not when the fonts are in use, which would mean
    // waiting.
    if (quick(t) && spentMs_ < frameBudgetMs_ && !worker_.knows(job)) {
        if (auto held = TextWorker::fontsIfFree(); held.owns_lock()) {
            auto started = std::chrono::steady_clock::now();
            known = fitted();
            held.unlock();
            spend(started);
        }
    }
    if (!known) {
        worker_.queue(job, fitted, true);
        if (awaitInFrame(job)) known = worker_.take(job);
    }
    if (!known) {
        // The caller gets no size this time and can ask again in a later frame; the job stays
        // queued under the same key.
        deferred_ = true;
        return std::nullopt;
    }
    float px = known->px;
    if (fitted_.size() >= kMaxEntries * 4) fitted_.clear();
    fitted_.emplace(std::move(key), px);
    // The table keeps the resting size, so the motion scale is put back just for the caller.
    return px * (rest ? text.motionScale : 1);
}

void TextDrawer::draw(const engine::DrawText& text) {
    // A text under a tween is laid out at rest and stretched: one texture for the whole pop.
    if (auto rest = atRest(text)) {
        drawScaled(*rest, text.motionScale);
        return;
    }
    drawScaled(text, 1);
}

void TextDrawer::drawScaled(const engine::DrawText& text, float k) {
    if (!fonts_ || fonts_->empty() || text.runs.empty() || !(text.opacity > 0)) return;
    int width = 0;
    int height = 0;
    if (!boxOf(text, width, height)) return;

    std::string key = cacheKey(text, width, height);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        std::optional<Composed> composed;
        std::unique_lock<std::mutex> held;
        // The lock is tried last, after the cheaper tests. It is held from here until the entry is
        // made, so the worker cannot use the fonts in between.
        if (frameBudgetMs_ > 0 && quick(text) && spentMs_ < frameBudgetMs_ && !worker_.knows(key))
            held = TextWorker::fontsIfFree();
        if (held.owns_lock()) {
            // Composed here, below.
        } else if (frameBudgetMs_ > 0) {
            // Composed on the worker, waited for while the frame's time lasts; uploaded only
            // within that time too.
            queueCompose(key, text, width, height, true);
            // Time is checked before the wait, so even a finished text is not taken or uploaded
            // once the budget is spent. The label is then missing from this frame and deferred_
            // says so.
            if (!(spentMs_ < frameBudgetMs_) || !awaitInFrame(key)) {
                deferred_ = true;
                return;
            }
            composed = worker_.take(key);
        } else if (worker_.knows(key) && worker_.waitFor(key, -1)) {
            composed = worker_.take(key);  // prepared
        }
        // Timing starts after the wait, which awaitInFrame() has already charged, so no time is
        // counted twice.
        auto started = std::chrono::steady_clock::now();
        Entry made;
        if (composed) {
            made = upload(*composed);
        } else {
            // Reached without the lock when there is no budget and nothing prepared, or when the
            // worker gave no result; this call may block.
            if (!held.owns_lock()) held = TextWorker::fonts();
            made = make(text, width, height);
            held.unlock();
        }
        if (frameBudgetMs_ > 0) spend(started);
        // An entry without a texture is stored too, so a text that yields no ink is not composed
        // again at each draw.
        it = entries_.emplace(std::move(key), made).first;
        // The list points at the key stored in the map, and the entry keeps its place in the list,
        // so a hit can be moved to the front without a search.
        lru_.push_front(&it->first);
        it->second.lru = lru_.begin();
        bytes_ += it->second.bytes;
        evict();  // keeps the newest entry, so `it` stays valid
    } else {
        lru_.splice(lru_.begin(), lru_, it->second.lru);
    }
    const Entry& e = it->second;
    if (!e.texture) return;
    // Opacity is set before each copy because the texture is shared by draws that may differ in
    // it.
    SDL_SetTextureAlphaMod(e.texture, toByte(text.opacity));
    // Whole pixels, every one of them with its centre inside the rectangle.
    SDL_FRect dst{std::round(text.rect.x) + static_cast<float>(e.x) * k,
                  std::round(text.rect.y) + static_cast<float>(e.y) * k,
                  static_cast<float>(e.w) * k, static_cast<float>(e.h) * k};
    SDL_RenderCopyF(renderer_, e.texture, nullptr, &dst);
}

void TextDrawer::evict() {
    // The newest entry is never dropped: it is about to be drawn.
    while (lru_.size() > 1 && (entries_.size() > kMaxEntries || bytes_ > kMaxBytes)) {
        // The list's pointer leads into the entry being removed, so the lookup comes first and the
        // erase last.
        auto victim = entries_.find(*lru_.back());
        lru_.pop_back();
        bytes_ -= victim->second.bytes;
        if (victim->second.texture) SDL_DestroyTexture(victim->second.texture);
        entries_.erase(victim);
    }
}

TextDrawer::Entry TextDrawer::make(const engine::DrawText& text, int width, int height) {
    return upload(compose(text, width, height));
}

// Builds the canvas without touching the renderer, which is what lets the worker run it. An entry
// without a canvas means there was nothing to draw or no memory for it.
TextDrawer::Composed TextDrawer::compose(const engine::DrawText& text, int width, int height) {
    Composed entry;
    bool outlined = text.outline.a > 0;
    int inset =
        outlined ? std::max(1, static_cast<int>(std::lround(text.fontPx * kOutlineRatio))) : 0;
    TextLayout layout = this->layout(text);
    if (!layout.fonts() || layout.lines().empty()) return entry;
    FontSet::Sized& fonts = *layout.fonts();
    // Follows the fitted size, which can be smaller than the requested one, but stays within the
    // inset that the layout left free.
    int outline =
        outlined ? std::min(inset,
                            std::max(1, static_cast<int>(std::lround(layout.px() * kOutlineRatio))))
                 : 0;

    // Where each line starts inside the rectangle, and the part of it that has ink.
    int h = static_cast<int>(text.align) % 3;
    int v = static_cast<int>(text.align) / 3;
    int top = v == 0   ? inset
              : v == 1 ? (height - layout.height()) / 2
                       : height - inset - layout.height();
    auto lineX = [&](const TextLayout::Line& l) {
        return h == 0 ? inset : h == 1 ? (width - l.width) / 2 : width - inset - l.width;
    };
    int left = width;
    int right = 0;
    for (const auto& l : layout.lines()) {
        left = std::min(left, lineX(l) - outline);
        right = std::max(right, lineX(l) + l.width + outline);
    }
    // The canvas covers the inked part of the box, not all of it. In a box 200 wide, a centred
    // line of 80 with an outline of 2 runs from 58 to 142, so the canvas is 84 wide.
    SDL_Rect ink{std::max(0, left), std::max(0, top - outline), 0, 0};
    ink.w = std::min(width, right) - ink.x;
    ink.h = std::min(height, top + layout.height() + outline) - ink.y;
    if (ink.w <= 0 || ink.h <= 0) return entry;

    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, ink.w, ink.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) return entry;

    // Outlines first, all of them, so no outline covers a neighbouring glyph's fill. Metrics
    // are read before, since an outline changes them.
    std::map<size_t, std::pair<int, int>> metrics;  // face -> ascent, height
    // A face is measured once, as emplace() ignores one already present. A face with no font gets
    // no metrics, and its pieces are skipped below.
    for (const auto& l : layout.lines())
        for (const auto& p : l.pieces)
            if (TTF_Font* font = fonts.font(p.face)) {
                float k = fonts.scale(p.face);
                metrics.emplace(p.face,
                                std::pair{static_cast<int>(std::lround(TTF_FontAscent(font) * k)),
                                          static_cast<int>(std::lround(TTF_FontHeight(font) * k))});
            }
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        // The outline is a setting of the shared font, so the fill pass must set it back to 0.
        // That pass always runs, even without an outline, so the fonts are left plain for the next
        // layout.
        for (const auto& [f, m] : metrics)
            if (fonts.scale(f) == 1.f) TTF_SetFontOutline(fonts.font(f), pass == 0 ? outline : 0);
        int y = top;
        for (const auto& l : layout.lines()) {
            int x = lineX(l);
            // A line outside the canvas is skipped, but y still moves on by its height.
            bool lineVisible = y + l.height > ink.y - outline && y < ink.y + ink.h + outline;
            for (const auto& p : l.pieces) {
                int px = x + p.x;
                if (!lineVisible || px + p.width + outline <= ink.x ||
                    px - outline >= ink.x + ink.w)
                    continue;
                auto m = metrics.find(p.face);
                if (m == metrics.end()) continue;
                float scale = fonts.scale(p.face);
                if (pass == 0 && scale != 1.f) continue;  // a colour picture has no outline
                auto [ascent, glyphHeight] = m->second;
                SDL_Color color = pass == 0 ? toSdl(text.outline) : toSdl(text.runs[p.run].color);
                // Pieces of different faces share a baseline: with a line ascent of 20 and a face
                // ascent of 16, the glyph box starts 4 below the line's top. Taking off ink.x and
                // ink.y turns box positions into canvas ones.
                drawPiece(fonts.font(p.face), scale, p, color, canvas, px - ink.x,
                          y + l.ascent - ascent - ink.y, p.width, glyphHeight);
            }
            y += l.height;
        }
    }

    // The canvas now belongs to the result, and upload() frees it.
    entry.canvas = canvas;
    entry.x = ink.x;
    entry.y = ink.y;
    return entry;
}

// Frees the canvas whether or not the texture could be made. On failure the entry has no texture
// and adds nothing to the cache's byte count.
TextDrawer::Entry TextDrawer::upload(Composed composed) {
    Entry entry;
    SDL_Surface* canvas = composed.canvas;
    if (!canvas) return entry;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    entry.x = composed.x;
    entry.y = composed.y;
    entry.w = canvas->w;
    entry.h = canvas->h;
    SDL_FreeSurface(canvas);
    if (!entry.texture) return entry;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    // Four bytes a pixel, so 200 x 40 counts as 32000. The cast comes first to keep the product
    // out of int.
    entry.bytes = static_cast<size_t>(entry.w) * entry.h * 4;
    return entry;
}

}  // namespace bellacove::engine::sdl
