#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/StartTrace.h"
#include "engine/sdl/DirtyParts.h"

namespace bellacove::engine::sdl {
namespace {

/// Drawing a frame in part on the kept canvas costs this much more, in screens drawn: the
/// canvas's copy to the window and the wait for the canvas to be finished before it.
constexpr double kCanvasCost = 1.5;
/// Parts drawn again at most in one frame: each is one more pass over the frame's commands.
constexpr size_t kMostParts = 6;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, engine::Resources& resources, bool present,
                         std::shared_ptr<FontSet> fonts)
    : renderer_(renderer),
      present_(present),
      fonts_(fonts ? std::move(fonts) : std::make_shared<FontSet>()),
      sprites_(renderer, resources),
      text_(renderer, fonts_) {
    if (present_ && renderer_) partial_ = PartialPresent::open(renderer_);
}

SdlRenderer::~SdlRenderer() {
    if (canvas_) SDL_DestroyTexture(canvas_);
}

void SdlRenderer::attach(SDL_Renderer* renderer) {
    if (canvas_) SDL_DestroyTexture(canvas_);
    canvas_ = nullptr;
    renderer_ = renderer;
    partial_ = present_ && renderer_ ? PartialPresent::open(renderer_) : nullptr;
    if (partial_) logInfo("frames shown in part: only what changed is drawn and copied");
    backHolds_ = false;
    sprites_.attach(renderer);
    text_.attach(renderer);
}

void SdlRenderer::render(const engine::DrawList& frame) {
    sprites_.resetCost();
    text_.beginFrame();
    View view = viewOf(frame);
    auto planning = Clock::now();
    std::vector<Planned> plan = planFrame(frame, view.w, view.h);
    const double planMs = msSince(planning);
    // One time to wait in a frame: what it waited for pictures leaves less to wait for texts,
    // which their thread composed meanwhile.
    text_.charge(sprites_.cost().waitMs);
    markStart("frame planned, its pictures ready");
    // Where the frame's time went, once draw() has counted the rest of its figures.
    auto drawing = Clock::now();
    double drawMs = 0;
    double endMs = 0;
    auto costs = [&](double presentMs) {
        // Fitting size groups is planned but is the texts' time.
        stats_.planMs = std::max(0.0, planMs - fitMs_);
        stats_.drawMs = std::max(0.0, drawMs - stats_.textMs);
        stats_.textMs += fitMs_;
        stats_.endMs = endMs;
        stats_.presentMs = presentMs;
        stats_.pictures = sprites_.cost();
    };
    auto endFrame = [&] {
        drawMs = msSince(drawing);
        auto ending = Clock::now();
        sprites_.endFrame();
        endMs = msSince(ending);
    };
    if (!present_) {
        // A target's frame is read back after each draw: drawn whole, nothing kept.
        draw(frame, view, plan, nullptr);
        endFrame();
        costs(0);
        SDL_RenderFlush(renderer_);
        return;
    }
    std::vector<engine::RectF> parts;
    bool inParts = changedParts(frame, view, plan, parts);
    // The software renderer rounds clipped copies its own way: there the frame is drawn whole.
    if (inParts && !parts.empty() && !sprites_.drawsInParts()) inParts = false;
    if (inParts && parts.empty()) {
        stats_ = {};
        stats_.kept = true;
        endFrame();
        costs(0);
        return;
    }
    // Shown in part: drawn again only where it changed, straight into the back buffer that
    // holds the frame on screen, and only that part copied to the window.
    const bool inPlace = partial_ != nullptr;
    if (inPlace && !backHolds_) inParts = false;
    // Drawn again in part on the canvas and then copied whole, or drawn whole straight to the
    // window: whichever costs less. The copy is one screen more, and finishing the canvas
    // before it is copied costs about half a screen's drawing on Mesa's software renderer.
    bool viaCanvas = false;
    if (inParts && !inPlace) {
        double whole = paintedScreens(frame, view, plan);
        double share = partsArea(parts) / viewArea(view);
        viaCanvas = share * whole + kCanvasCost < whole;
    }
    if (viaCanvas && (!canvas_ || canvasSize_ != output_)) {
        if (canvas_) SDL_DestroyTexture(canvas_);
        canvasSize_ = output_;
        canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    static_cast<int>(output_.x), static_cast<int>(output_.y));
        if (canvas_) SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
        canvasHolds_ = false;
    }
    // A canvas that does not hold the last frame is drawn whole once.
    if (viaCanvas && !canvasHolds_) inParts = false;
    canvasHolds_ = false;
    if (viaCanvas && canvas_ && SDL_SetRenderTarget(renderer_, canvas_) == 0) {
        canvasHolds_ = true;
        draw(frame, view, plan, inParts ? &parts : nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        // The whole frame once, without blending; the clear first is cheaper than not
        // clearing on Mesa's software renderer, which then reads the old frame back.
        SDL_RenderSetScale(renderer_, 1, 1);
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
        SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
        stats_.drawnScreens += output_.x * output_.y / viewArea_ / view.sx / view.sy;
    } else {
        draw(frame, view, plan, inPlace && inParts ? &parts : nullptr);
    }
    markStart("frame drawn");
    if (partial_) partial_->start(renderer_);
    endFrame();
    auto presenting = Clock::now();
    presentDrawn(view, inPlace && inParts ? &parts : nullptr);
    costs(msSince(presenting));
    markStart("frame presented");
    shown_ = frame;
    shownPlan_ = std::move(plan);
    shownOutput_ = output_;
    shownArea_ = area_;
    // A frame that left texts for later is not what the next, same frame must show.
    stale_ = text_.deferredAny();
}

void SdlRenderer::presentDrawn(const View& view, const std::vector<engine::RectF>* parts) {
    if (partial_) {
        std::vector<PartialPresent::Pixels> shown;
        if (parts) {
            // Each part in output pixels, grown to whole ones.
            for (const engine::RectF& part : *parts) {
                int x0 = static_cast<int>(std::floor(view.area.x + part.x * view.sx));
                int y0 = static_cast<int>(std::floor(view.area.y + part.y * view.sy));
                int x1 = static_cast<int>(std::ceil(view.area.x + (part.x + part.w) * view.sx));
                int y1 = static_cast<int>(std::ceil(view.area.y + (part.y + part.h) * view.sy));
                shown.push_back({x0, y0, x1 - x0, y1 - y0});
            }
        } else {
            shown.push_back({0, 0, static_cast<int>(output_.x), static_cast<int>(output_.y)});
        }
        backHolds_ = partial_->present(renderer_, shown);
        if (backHolds_) return;
        // Swapped from now on: the back buffer it leaves holds nothing known.
        logWarning("the window's frames are swapped whole from now on: " +
                   std::string(SDL_GetError()));
        partial_.reset();
    }
    SDL_RenderPresent(renderer_);
}

double SdlRenderer::viewArea(const View& view) {
    return std::max(1.0, static_cast<double>(view.w) * view.h);
}

double SdlRenderer::paintedScreens(const engine::DrawList& frame, const View& view,
                                   const std::vector<Planned>& plan) {
    double painted = 0;
    for (size_t i = 0; i < frame.commands.size(); ++i) {
        if (plan[i].covered) continue;
        engine::RectF r = reachOf(frame.commands[i], view);
        painted += static_cast<double>(r.w) * r.h;
    }
    return painted / viewArea(view);
}

SdlRenderer::View SdlRenderer::viewOf(const engine::DrawList& frame) {
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    output_ = {static_cast<float>(outW), static_cast<float>(outH)};
    View v;
    v.area = area_.value_or(engine::RectF{0, 0, output_.x, output_.y});
    if (frame.width > 0 && frame.height > 0 &&
        (frame.width != v.area.w || frame.height != v.area.h)) {
        v.sx = v.area.w / frame.width;
        v.sy = v.area.h / frame.height;
    }
    v.w = frame.width > 0 ? frame.width : v.area.w;
    v.h = frame.height > 0 ? frame.height : v.area.h;
    return v;
}

void SdlRenderer::draw(const engine::DrawList& frame, const View& view,
                       const std::vector<Planned>& plan, const std::vector<engine::RectF>* parts) {
    stats_ = {};
    viewArea_ = viewArea(view);
    const engine::Color& bg = frame.background;
    SDL_SetRenderDrawColor(renderer_, toByte(bg.r), toByte(bg.g), toByte(bg.b), toByte(bg.a));
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    dirty_.reset();
    if (!parts && !coversOutput(frame, view, plan)) {
        // The clear covers the whole output, the margins beside the area included; under an
        // opaque backdrop that fills it, it would only be painted over.
        SDL_RenderSetScale(renderer_, 1, 1);
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderSetScale(renderer_, view.sx, view.sy);
    if (area_) {
        // SDL takes the viewport in scaled units.
        const engine::RectF& a = view.area;
        SDL_Rect viewport{static_cast<int>(std::lround(a.x / view.sx)),
                          static_cast<int>(std::lround(a.y / view.sy)),
                          static_cast<int>(std::lround(a.w / view.sx)),
                          static_cast<int>(std::lround(a.h / view.sy))};
        SDL_RenderSetViewport(renderer_, &viewport);
    } else {
        SDL_RenderSetViewport(renderer_, nullptr);
    }
    if (!parts) {
        drawPart(frame, view, plan, std::nullopt);
    } else {
        for (const engine::RectF& part : *parts) drawPart(frame, view, plan, part);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
}

void SdlRenderer::drawPart(const engine::DrawList& frame, const View& view,
                           const std::vector<Planned>& plan, std::optional<engine::RectF> part) {
    if (part) {
        // Only what changed is drawn again, over the frame kept: the part is filled with the
        // background (unless an opaque picture fills it) and everything that reaches into it
        // drawn, clipped.
        dirty_ = part;
        clipTo(std::nullopt);
    }
    if (part && !opaqueOver(*part, frame, plan)) {
        const engine::Color& bg = frame.background;
        SDL_SetRenderDrawColor(renderer_, toByte(bg.r), toByte(bg.g), toByte(bg.b), toByte(bg.a));
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_FRect fill{part->x, part->y, part->w, part->h};
        SDL_RenderFillRectF(renderer_, &fill);
    }

    engine::DrawText scratch;
    for (size_t i = 0; i < frame.commands.size(); ++i) {
        if (plan[i].covered) continue;
        const auto& command = frame.commands[i];
        if (part && reachOf(command, view).intersection(*part).w <= 0) continue;
        if (auto* s = std::get_if<engine::DrawSprite>(&command)) {
            if (clipTo(s->clip)) drawSprite(*s, plan[i], view.w, view.h);
        } else if (auto* t = std::get_if<engine::DrawText>(&command)) {
            if (!clipTo(t->clip)) continue;
            if (plan[i].textPx < t->fontPx) {
                scratch = *t;
                scratch.fontPx = plan[i].textPx;
                drawText(scratch, view.w, view.h);
            } else {
                drawText(*t, view.w, view.h);
            }
        } else if (auto* f = std::get_if<engine::DrawFill>(&command)) {
            if (clipTo(f->clip)) drawFill(*f);
        }
    }
    dirty_.reset();
}

bool SdlRenderer::clipTo(const std::optional<engine::RectF>& wanted) {
    std::optional<engine::RectF> clip = wanted;
    if (dirty_) clip = clip ? clip->intersection(*dirty_) : *dirty_;
    if (clip == clip_) return !clip || (clip->w > 0 && clip->h > 0);
    clip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return true;
    }
    if (!(clip->w > 0) || !(clip->h > 0)) return false;
    // Whole pixels that cover the clip, so a list's edge rows are cut, never dropped.
    int x0 = static_cast<int>(std::floor(clip->x)), y0 = static_cast<int>(std::floor(clip->y));
    int x1 = static_cast<int>(std::ceil(clip->x + clip->w));
    int y1 = static_cast<int>(std::ceil(clip->y + clip->h));
    SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(renderer_, &rect);
    return true;
}

// Texts of one size group share the smallest size any of them is fitted at.
SdlRenderer::GroupSizes SdlRenderer::groupSizes(const engine::DrawList& frame, bool inFrame) {
    constexpr float kUnfitted = std::numeric_limits<float>::quiet_NaN();
    GroupSizes groups;
    for (const auto& command : frame.commands)
        if (auto* t = std::get_if<engine::DrawText>(&command); t && !t->sizeGroup.empty()) {
            auto [it, added] = groups.emplace(t->sizeGroup, kUnfitted);
            // A group left for a later frame still has its other texts fitted meanwhile.
            std::optional<float> px =
                inFrame ? text_.fittedPxInFrame(*t) : std::optional(text_.fittedPx(*t));
            if (!added && std::isnan(it->second)) continue;
            it->second = !px ? kUnfitted : added ? *px : std::min(it->second, *px);
        }
    return groups;
}

const engine::DrawText& SdlRenderer::asDrawn(const engine::DrawText& t, const GroupSizes& groups,
                                             engine::DrawText& scratch) {
    auto it = t.sizeGroup.empty() ? groups.end() : groups.find(t.sizeGroup);
    if (it == groups.end() || !(it->second < t.fontPx)) return t;
    scratch = t;
    scratch.fontPx = it->second;
    return scratch;
}

std::vector<engine::DrawText> SdlRenderer::textsAsDrawn(const engine::DrawList& frame) {
    GroupSizes groups = groupSizes(frame);
    engine::DrawText scratch;
    std::vector<engine::DrawText> out;
    for (const auto& command : frame.commands)
        if (auto* t = std::get_if<engine::DrawText>(&command)) {
            const engine::RectF& r = t->rect;
            if (t->opacity > 0 && !t->runs.empty() && r.x < frame.width && r.y < frame.height &&
                r.x + r.w > 0 && r.y + r.h > 0)
                out.push_back(asDrawn(*t, groups, scratch));
        }
    return out;
}

namespace {

constexpr int kRimOverlap = 2;  ///< texels the blended rim reaches into the opaque core

// The pixels a clip lets through: the whole pixels that cover it, as clipTo sets them.
engine::RectF clipPixels(const engine::RectF& clip) {
    float x0 = std::floor(clip.x), y0 = std::floor(clip.y);
    return {x0, y0, std::ceil(clip.x + clip.w) - x0, std::ceil(clip.y + clip.h) - y0};
}

bool finiteRect(const engine::RectF& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

bool inside(const engine::RectF& in, const engine::RectF& out) {
    constexpr float kSlack = 0.01f;
    return in.x >= out.x - kSlack && in.y >= out.y - kSlack &&
           in.x + in.w <= out.x + out.w + kSlack && in.y + in.h <= out.y + out.h + kSlack;
}

// A rotation that is not a number is drawn as none.
bool upright(const engine::DrawSprite& s) {
    return s.rotation == 0 || !std::isfinite(s.rotation);
}

engine::RectF boundsOf(const engine::DrawSprite& s) {
    if (upright(s)) return s.rect;
    float reach = std::hypot(s.rect.w, s.rect.h) / 2;
    engine::Vec2 c = s.rect.center();
    return engine::RectF{c.x - reach, c.y - reach, 2 * reach, 2 * reach};
}

// A label's glyphs and outline may reach past its rectangle; a size that is not a number
// reaches as far as unknown.
engine::RectF textReach(const engine::DrawText& t, float unknown) {
    const engine::RectF& r = t.rect;
    float m = std::isfinite(t.fontPx) ? std::max(0.f, t.fontPx) : unknown;
    return {r.x - m, r.y - m, r.w + 2 * m, r.h + 2 * m};
}

}  // namespace

bool SdlRenderer::coversOutput(const engine::DrawList& frame, const View& view,
                               const std::vector<Planned>& plan) const {
    // Margins beside the frame's area are the clear's alone.
    if (view.area.x > 0 || view.area.y > 0 || view.area.x + view.area.w < output_.x ||
        view.area.y + view.area.h < output_.y)
        return false;
    return opaqueOver({0, 0, view.w, view.h}, frame, plan);
}

bool SdlRenderer::opaqueOver(const engine::RectF& region, const engine::DrawList& frame,
                             const std::vector<Planned>& plan) {
    for (size_t i = 0; i < frame.commands.size(); ++i) {
        auto* s = std::get_if<engine::DrawSprite>(&frame.commands[i]);
        if (!s || plan[i].covered || !plan[i].found.texture || !solidDraw(*s, plan[i].found))
            continue;
        engine::RectF core = coreRect(*s, plan[i].found);
        if (s->clip) core = core.intersection(*s->clip);
        if (inside(region, core)) return true;
    }
    return false;
}

bool SdlRenderer::drawable(const engine::DrawSprite& s, float viewW, float viewH) {
    const engine::RectF& r = s.rect;
    if (!(s.tint.a > 0) || !(r.w > 0) || !(r.h > 0) || !finiteRect(r)) return false;
    // Off screen (allowing for any rotation): not even loaded.
    float reach = std::hypot(r.w, r.h) / 2;
    engine::Vec2 c = r.center();
    return !(c.x + reach < 0 || c.y + reach < 0 || c.x - reach > viewW || c.y - reach > viewH);
}

bool SdlRenderer::solidDraw(const engine::DrawSprite& s, const SpriteCache::Found& found) {
    return !found.core.empty() && found.w > 0 && found.h > 0 && toByte(s.tint.a) == 255 &&
           upright(s);
}

engine::RectF SdlRenderer::coreRect(const engine::DrawSprite& s, const SpriteCache::Found& found) {
    const engine::RectF& r = s.rect;
    float kx = r.w / static_cast<float>(found.w);
    float ky = r.h / static_cast<float>(found.h);
    const SpriteCache::Area& c = found.core;
    return {r.x + c.x * kx, r.y + c.y * ky, c.w * kx, c.h * ky};
}

// Walks the frame from the top down: what lies wholly under an opaque picture drawn before it
// in this walk (so above it on screen) is covered and never drawn. A sprite's texture is found
// here, so only what shows is rasterised.
std::vector<SdlRenderer::Planned> SdlRenderer::planFrame(const engine::DrawList& frame, float viewW,
                                                         float viewH) {
    std::vector<Planned> plan(frame.commands.size());
    const engine::RectF view{0, 0, viewW, viewH};
    // Only large covers are kept: a full-screen backdrop or a card, not a button.
    const double minCover = static_cast<double>(viewW) * viewH / 64;
    std::vector<engine::RectF> covers;
    auto isCovered = [&](const engine::RectF& reach, const std::optional<engine::RectF>& clip) {
        engine::RectF seen = reach.intersection(view);
        if (clip) seen = seen.intersection(clipPixels(*clip));
        if (!(seen.w > 0) || !(seen.h > 0)) return false;  // drawn as before: nothing shows
        return std::any_of(covers.begin(), covers.end(),
                           [&](const engine::RectF& c) { return inside(seen, c); });
    };
    auto fitting = Clock::now();
    GroupSizes groups = groupSizes(frame, true);
    fitMs_ = msSince(fitting);
    engine::DrawText scratch;
    bool hurried = false;
    for (size_t i = frame.commands.size(); i-- > 0;) {
        const auto& command = frame.commands[i];
        Planned& p = plan[i];
        if (auto* s = std::get_if<engine::DrawSprite>(&command)) {
            if (!drawable(*s, viewW, viewH)) {
                p.covered = true;
                continue;
            }
            bool isUpright = upright(*s);
            if ((p.covered = isCovered(boundsOf(*s), s->clip))) {
                sprites_.touch(s->path, s->rect.w, s->rect.h, s->restSize);
                continue;
            }
            if (!hurried && !sprites_.holds(s->path, s->rect.w, s->rect.h, s->restSize)) {
                // The first picture this frame must make: every one it will need below is
                // started on the workers now, beside it.
                hurried = true;
                std::vector<engine::PictureRequest> needed;
                for (size_t j = i + 1; j-- > 0;) {
                    auto* o = std::get_if<engine::DrawSprite>(&frame.commands[j]);
                    if (!o || !drawable(*o, viewW, viewH)) continue;
                    if (j != i && isCovered(boundsOf(*o), o->clip)) continue;
                    bool atRest = o->restSize.x > 0 && o->restSize.y > 0;
                    needed.push_back(
                        {o->path, atRest ? o->restSize : engine::Vec2{o->rect.w, o->rect.h}});
                }
                sprites_.hurry(needed);
            }
            p.found = sprites_.get(s->path, s->rect.w, s->rect.h, s->restSize);
            if (p.found.flat && isUpright && !s->clip && sprites_.drawsInParts()) {
                // A veil under a card: the card's inside is left out of it.
                double most = 0;
                for (const engine::RectF& c : covers) {
                    engine::RectF in = c.intersection(s->rect);
                    double a = in.w > 0 && in.h > 0 ? static_cast<double>(in.w) * in.h : 0;
                    if (a > most) {
                        most = a;
                        p.hole = in;
                    }
                }
            }
            if (!p.found.texture || !solidDraw(*s, p.found)) continue;
            engine::RectF cover = coreRect(*s, p.found).intersection(view);
            if (s->clip) cover = cover.intersection(*s->clip);
            if (cover.w > 0 && cover.h > 0 && static_cast<double>(cover.w) * cover.h >= minCover)
                covers.push_back(cover);
        } else if (auto* t = std::get_if<engine::DrawText>(&command)) {
            const engine::RectF& r = t->rect;
            if (finiteRect(r)) p.covered = isCovered(textReach(*t, viewW + viewH), t->clip);
            // A size group not fitted within the frame's time comes whole in a later frame.
            auto group = t->sizeGroup.empty() ? groups.end() : groups.find(t->sizeGroup);
            if (group != groups.end() && std::isnan(group->second)) p.covered = true;
            const engine::DrawText& drawn = asDrawn(*t, groups, scratch);
            p.textPx = drawn.fontPx;
            // Composed on the text drawer's thread while the rest of the frame is planned.
            if (!p.covered && r.x < viewW && r.y < viewH && r.x + r.w > 0 && r.y + r.h > 0)
                text_.request(drawn);
        } else if (auto* f = std::get_if<engine::DrawFill>(&command)) {
            if (finiteRect(f->rect)) p.covered = isCovered(f->rect, f->clip);
        }
    }
    return plan;
}

engine::RectF SdlRenderer::reachOf(const engine::DrawCommand& command, const View& view) {
    const engine::RectF all{0, 0, view.w, view.h};
    engine::RectF r = all;
    const std::optional<engine::RectF>* clip = nullptr;
    if (auto* s = std::get_if<engine::DrawSprite>(&command)) {
        r = boundsOf(*s);
        clip = &s->clip;
    } else if (auto* t = std::get_if<engine::DrawText>(&command)) {
        r = textReach(*t, view.w + view.h);
        clip = &t->clip;
    } else if (auto* f = std::get_if<engine::DrawFill>(&command)) {
        r = f->rect;
        clip = &f->clip;
    }
    if (!finiteRect(r)) r = all;
    if (clip && *clip && finiteRect(**clip)) r = r.intersection(clipPixels(**clip));
    return r.intersection(all);
}

bool SdlRenderer::changedParts(const engine::DrawList& frame, const View& view,
                               const std::vector<Planned>& plan,
                               std::vector<engine::RectF>& parts) {
    parts.clear();
    if (stale_ || !shown_ || output_ != shownOutput_ || area_ != shownArea_) return false;
    const engine::DrawList& last = *shown_;
    if (frame.width != last.width || frame.height != last.height ||
        frame.background != last.background || frame.commands.size() != last.commands.size())
        return false;
    // Whole pixels and a margin for the filtering at edges.
    constexpr float kMargin = 2;
    std::vector<engine::RectF> changed;
    auto add = [&](const engine::RectF& r) {
        if (!(r.w > 0) || !(r.h > 0)) return;
        float x0 = std::max(0.f, std::floor(r.x) - kMargin);
        float y0 = std::max(0.f, std::floor(r.y) - kMargin);
        float x1 = std::min(std::ceil(view.w), std::ceil(r.x + r.w) + kMargin);
        float y1 = std::min(std::ceil(view.h), std::ceil(r.y + r.h) + kMargin);
        if (x1 > x0 && y1 > y0) changed.push_back({x0, y0, x1 - x0, y1 - y0});
    };
    for (size_t i = 0; i < frame.commands.size(); ++i) {
        if (plan[i] == shownPlan_[i] && frame.commands[i] == last.commands[i]) continue;
        // What was not drawn then, or is not now, changed no pixel where it lies then, or now.
        if (!plan[i].covered) add(reachOf(frame.commands[i], view));
        if (!shownPlan_[i].covered) add(reachOf(last.commands[i], view));
    }
    parts = joinParts(std::move(changed), kMostParts);
    // Beyond half the view the whole frame is drawn anyway.
    if (partsArea(parts) <= 0.5 * view.w * view.h) return true;
    parts.clear();
    return false;
}

void SdlRenderer::drawSprite(const engine::DrawSprite& s, const Planned& plan, float viewW,
                             float viewH) {
    const SpriteCache::Found& found = plan.found;
    const engine::RectF& r = s.rect;
    SDL_Texture* texture = found.texture;
    // Only the part of the raster with any ink is drawn: the rest would blend to nothing.
    const SpriteCache::Area& box = found.ink;
    if (!texture || box.empty() || found.w <= 0 || found.h <= 0) return;
    SDL_SetTextureColorMod(texture, toByte(s.tint.r), toByte(s.tint.g), toByte(s.tint.b));
    SDL_SetTextureAlphaMod(texture, toByte(s.tint.a));
    if (!sprites_.drawsInParts()) {
        // An opaque picture drawn whole and upright covers what lies below: no blending.
        bool isUpright = upright(s);
        bool blend = !found.opaque || toByte(s.tint.a) < 255 || !isUpright;
        SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        double area = visibleArea(r, viewW, viewH) / viewArea_;
        stats_.drawnScreens += area;
        if (blend) stats_.blendedScreens += area;
        ++stats_.sprites;
        SDL_FRect dst{r.x, r.y, r.w, r.h};
        if (isUpright)
            SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
        else
            SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, s.rotation, nullptr,
                              SDL_FLIP_NONE);
        return;
    }
    float kx = r.w / static_cast<float>(found.w);
    float ky = r.h / static_cast<float>(found.h);
    auto onScreen = [&](int x, int y, int w, int h) {
        return SDL_FRect{r.x + x * kx, r.y + y * ky, w * kx, h * ky};
    };
    // A raster's area (x, y, w, h) in up to nine copies where the texture leaves out a
    // plain inside; rotated about the sprite's centre when it is not upright.
    const RasterCut& cut = found.cut;
    auto copy = [&](int x, int y, int w, int h, double rotation = 0) {
        if (w <= 0 || h <= 0) return;
        CutSpan xs[3], ys[3];
        int nx = cutSpans(x, x + w, box.x, cut.x, cut.w, xs);
        int ny = cutSpans(y, y + h, box.y, cut.y, cut.h, ys);
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const CutSpan& a = xs[i];
                const CutSpan& b = ys[j];
                SDL_Rect src{a.texFrom, b.texFrom, a.texTo - a.texFrom, b.texTo - b.texFrom};
                SDL_FRect dst = onScreen(a.from, b.from, a.to - a.from, b.to - b.from);
                if (rotation == 0) {
                    SDL_RenderCopyF(renderer_, texture, &src, &dst);
                    continue;
                }
                SDL_FPoint centre{r.x + r.w / 2 - dst.x, r.y + r.h / 2 - dst.y};
                SDL_RenderCopyExF(renderer_, texture, &src, &dst, rotation, &centre, SDL_FLIP_NONE);
            }
    };
    if (plan.hole) {
        // One colour all over: each part around the hole is the whole raster stretched.
        const engine::RectF& h = *plan.hole;
        float x1 = h.x + h.w, y1 = h.y + h.h;
        const SDL_FRect parts[] = {{r.x, r.y, r.w, h.y - r.y},
                                   {r.x, y1, r.w, r.y + r.h - y1},
                                   {r.x, h.y, h.x - r.x, h.h},
                                   {x1, h.y, r.x + r.w - x1, h.h}};
        bool blend = !found.opaque || toByte(s.tint.a) < 255;
        SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        ++stats_.sprites;
        for (const SDL_FRect& part : parts) {
            if (!(part.w > 0) || !(part.h > 0)) continue;
            double area = visibleArea({part.x, part.y, part.w, part.h}, viewW, viewH) / viewArea_;
            stats_.drawnScreens += area;
            if (blend) stats_.blendedScreens += area;
            SDL_RenderCopyF(renderer_, texture, nullptr, &part);
        }
        return;
    }
    SDL_FRect inked = onScreen(box.x, box.y, box.w, box.h);
    double area = visibleArea({inked.x, inked.y, inked.w, inked.h}, viewW, viewH) / viewArea_;
    stats_.drawnScreens += area;
    ++stats_.sprites;
    if (!upright(s)) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        stats_.blendedScreens += area;
        copy(box.x, box.y, box.w, box.h, s.rotation);
        return;
    }
    if (!solidDraw(s, found)) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        stats_.blendedScreens += area;
        copy(box.x, box.y, box.w, box.h);
        return;
    }
    // The opaque core without blending (it covers what lies below), the soft rim around it
    // blended: the same pixels as one blended copy. The rim reaches a little into the core, so
    // no renderer's rounding leaves a seam between them; there it redraws opaque texels.
    const SpriteCache::Area& c = found.core;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    copy(c.x, c.y, c.w, c.h);
    int bx1 = box.x + box.w, by1 = box.y + box.h, cx1 = c.x + c.w, cy1 = c.y + c.h;
    if (c.x == box.x && c.y == box.y && cx1 == bx1 && cy1 == by1) return;
    int o = std::min({kRimOverlap, c.w / 2, c.h / 2});
    SDL_FRect solid = onScreen(c.x + o, c.y + o, c.w - 2 * o, c.h - 2 * o);
    double blended =
        area - visibleArea({solid.x, solid.y, solid.w, solid.h}, viewW, viewH) / viewArea_;
    stats_.blendedScreens += std::max(0.0, blended);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    copy(box.x, box.y, box.w, c.y + o - box.y);
    copy(box.x, cy1 - o, box.w, by1 - cy1 + o);
    copy(box.x, c.y, c.x + o - box.x, c.h);
    copy(cx1 - o, c.y, bx1 - cx1 + o, c.h);
}

double SdlRenderer::visibleArea(const engine::RectF& r, float viewW, float viewH) const {
    engine::RectF seen = r.intersection({0, 0, viewW, viewH});
    if (clip_) seen = seen.intersection(*clip_);
    return seen.w > 0 && seen.h > 0 ? static_cast<double>(seen.w) * seen.h : 0;
}

void SdlRenderer::drawText(const engine::DrawText& t, float viewW, float viewH) {
    // Text off screen (a scrolled list) is not even laid out.
    const engine::RectF& r = t.rect;
    if (r.x < viewW && r.y < viewH && r.x + r.w > 0 && r.y + r.h > 0) {
        auto started = Clock::now();
        text_.draw(t);
        stats_.textMs += msSince(started);
    }
}

void SdlRenderer::drawFill(const engine::DrawFill& f) {
    if (!(f.color.a > 0) || !(f.rect.w > 0) || !(f.rect.h > 0) || !std::isfinite(f.rect.x) ||
        !std::isfinite(f.rect.y) || !std::isfinite(f.rect.w) || !std::isfinite(f.rect.h))
        return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, toByte(f.color.r), toByte(f.color.g), toByte(f.color.b),
                           toByte(f.color.a));
    SDL_FRect rect{f.rect.x, f.rect.y, f.rect.w, f.rect.h};
    SDL_RenderFillRectF(renderer_, &rect);
}

bool SdlRenderer::savePng(const std::string& file) {
    // A presented back buffer is undefined, so the last frame is drawn again to be read.
    if (present_) {
        if (!shown_) {
            logWarning("cannot save \"" + file + "\": no frame has been drawn");
            return false;
        }
        View view = viewOf(*shown_);
        draw(*shown_, view, planFrame(*shown_, view.w, view.h), nullptr);
    }
    SDL_RenderSetScale(renderer_, 1, 1);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                           shot->pitch) == 0;
    ok = ok && IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) logWarning("cannot save \"" + file + "\": " + std::string(SDL_GetError()));
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace bellacove::engine::sdl
