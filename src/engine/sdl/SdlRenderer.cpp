#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "engine/Log.h"

namespace bellacove::engine::sdl {
namespace {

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
      text_(renderer, fonts_) {}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    sprites_.attach(renderer);
    text_.attach(renderer);
}

void SdlRenderer::render(const engine::DrawList& frame) {
    draw(frame);
    sprites_.endFrame();
    if (present_) {
        SDL_RenderPresent(renderer_);
        shown_ = frame;
    } else {
        SDL_RenderFlush(renderer_);
    }
}

void SdlRenderer::draw(const engine::DrawList& frame) {
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // The clear covers the whole output, the margins beside the area included.
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    const engine::Color& bg = frame.background;
    SDL_SetRenderDrawColor(renderer_, toByte(bg.r), toByte(bg.g), toByte(bg.b), toByte(bg.a));
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    SDL_RenderClear(renderer_);

    engine::RectF area =
        area_.value_or(engine::RectF{0, 0, static_cast<float>(outW), static_cast<float>(outH)});
    float sx = 1;
    float sy = 1;
    if (frame.width > 0 && frame.height > 0 && (frame.width != area.w || frame.height != area.h)) {
        sx = area.w / frame.width;
        sy = area.h / frame.height;
    }
    SDL_RenderSetScale(renderer_, sx, sy);
    if (area_) {
        // SDL takes the viewport in scaled units.
        SDL_Rect viewport{
            static_cast<int>(std::lround(area.x / sx)), static_cast<int>(std::lround(area.y / sy)),
            static_cast<int>(std::lround(area.w / sx)), static_cast<int>(std::lround(area.h / sy))};
        SDL_RenderSetViewport(renderer_, &viewport);
    }
    float viewW = frame.width > 0 ? frame.width : area.w;
    float viewH = frame.height > 0 ? frame.height : area.h;
    stats_ = {};
    viewArea_ = std::max(1.0, static_cast<double>(viewW) * viewH);

    GroupSizes groups = groupSizes(frame);
    engine::DrawText scratch;
    for (const auto& command : frame.commands) {
        if (auto* s = std::get_if<engine::DrawSprite>(&command)) {
            if (clipTo(s->clip)) drawSprite(*s, viewW, viewH);
        } else if (auto* t = std::get_if<engine::DrawText>(&command)) {
            if (clipTo(t->clip)) drawText(asDrawn(*t, groups, scratch), viewW, viewH);
        } else if (auto* f = std::get_if<engine::DrawFill>(&command)) {
            if (clipTo(f->clip)) drawFill(*f);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
}

bool SdlRenderer::clipTo(const std::optional<engine::RectF>& clip) {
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
SdlRenderer::GroupSizes SdlRenderer::groupSizes(const engine::DrawList& frame) {
    GroupSizes groups;
    for (const auto& command : frame.commands)
        if (auto* t = std::get_if<engine::DrawText>(&command); t && !t->sizeGroup.empty()) {
            float px = text_.fittedPx(*t);
            auto [it, added] = groups.emplace(t->sizeGroup, px);
            if (!added) it->second = std::min(it->second, px);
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

void SdlRenderer::drawSprite(const engine::DrawSprite& s, float viewW, float viewH) {
    const engine::RectF& r = s.rect;
    if (!(s.tint.a > 0) || !(r.w > 0) || !(r.h > 0) || !std::isfinite(r.x) || !std::isfinite(r.y) ||
        !std::isfinite(r.w) || !std::isfinite(r.h))
        return;
    // Off screen (allowing for any rotation): not even loaded.
    float reach = std::hypot(r.w, r.h) / 2;
    engine::Vec2 c = r.center();
    if (c.x + reach < 0 || c.y + reach < 0 || c.x - reach > viewW || c.y - reach > viewH) return;
    auto [texture, opaque] = sprites_.get(s.path, r.w, r.h, s.restSize);
    if (!texture) return;
    SDL_SetTextureColorMod(texture, toByte(s.tint.r), toByte(s.tint.g), toByte(s.tint.b));
    SDL_SetTextureAlphaMod(texture, toByte(s.tint.a));
    // An opaque picture drawn whole and upright covers what lies below: no blending needed.
    bool blend =
        !opaque || toByte(s.tint.a) < 255 || (s.rotation != 0 && std::isfinite(s.rotation));
    SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_FRect dst{r.x, r.y, r.w, r.h};
    double area = visibleArea(r, viewW, viewH) / viewArea_;
    stats_.drawnScreens += area;
    if (blend) stats_.blendedScreens += area;
    ++stats_.sprites;
    if (s.rotation == 0 || !std::isfinite(s.rotation))
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, s.rotation, nullptr, SDL_FLIP_NONE);
}

double SdlRenderer::visibleArea(const engine::RectF& r, float viewW, float viewH) const {
    engine::RectF seen = r.intersection({0, 0, viewW, viewH});
    if (clip_) seen = seen.intersection(*clip_);
    return seen.w > 0 && seen.h > 0 ? static_cast<double>(seen.w) * seen.h : 0;
}

void SdlRenderer::drawText(const engine::DrawText& t, float viewW, float viewH) {
    // Text off screen (a scrolled list) is not even laid out.
    const engine::RectF& r = t.rect;
    if (r.x < viewW && r.y < viewH && r.x + r.w > 0 && r.y + r.h > 0) text_.draw(t);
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
        draw(*shown_);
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
