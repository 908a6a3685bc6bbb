#include "engine/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <utility>

#include "engine/Log.h"
#include "engine/StartTrace.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SdlThreadLocals.h"
#include "engine/sdl/SvgStrips.h"

namespace bellacove::engine::sdl {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int bucket(float pixels) {
    int px = static_cast<int>(
        std::ceil(std::clamp(pixels, 1.f, static_cast<float>(SpriteCache::kMaxSide))));
    return std::min(SpriteCache::kMaxSide,
                    (px + SpriteCache::kBucket - 1) / SpriteCache::kBucket * SpriteCache::kBucket);
}

// 32-bit pixels with alpha in the top byte, whichever way red and blue lie: the renderer
// takes both as they are, so an SVG's raster (ABGR8888) is never copied into another.
bool alphaOnTop(const SDL_Surface* surface) {
    Uint32 f = surface->format->format;
    return f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_ABGR8888;
}

// Alpha on top (converted to ARGB8888 if need be), and whether every pixel has full alpha.
SDL_Surface* normalised(SDL_Surface* surface, bool& opaque) {
    opaque = false;
    if (!surface) return nullptr;
    if (!alphaOnTop(surface)) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = argb;
        if (!surface) return nullptr;
    }
    uint32_t all = 0xFF000000u;
    for (int y = 0; y < surface->h && all == 0xFF000000u; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                      y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) all &= row[x] | 0x00FFFFFFu;
    }
    opaque = all == 0xFF000000u;
    return surface;
}

uint32_t pixelAt(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                             y * s->pitch)[x];
}

// Strips for a raster of this many pixels: a full-screen picture is split four ways.
int stripsFor(long long pixels) {
    return static_cast<int>(std::clamp(pixels / SpriteCache::kStripPixels, 1LL, 4LL));
}

std::string readFile(const std::filesystem::path& file) {
    std::string text;
    if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
        Sint64 size = SDL_RWsize(rw);
        if (size > 0) {
            text.resize(static_cast<size_t>(size));
            if (SDL_RWread(rw, text.data(), 1, text.size()) != text.size()) text.clear();
        }
        SDL_RWclose(rw);
    }
    return text;
}

bool isFlat(const SDL_Surface* s) {
    uint32_t first = *static_cast<const uint32_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                      y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] != first) return false;
    }
    return true;
}

}  // namespace

int SpriteCache::defaultWorkers() {
    unsigned n = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(n > 1 ? n - 1 : 1u, 1u, 4u));
}

SpriteCache::Area SpriteCache::inkBox(const SDL_Surface* s) {
    constexpr int kRim = 2;
    if (!s || !alphaOnTop(s)) return {};
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                      y * s->pitch);
        int first = 0;
        while (first < s->w && (row[first] >> 24) == 0) ++first;
        if (first == s->w) continue;
        int last = s->w - 1;
        while ((row[last] >> 24) == 0) --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < 0) return {};
    x0 = std::max(0, x0 - kRim);
    y0 = std::max(0, y0 - kRim);
    x1 = std::min(s->w - 1, x1 + kRim);
    y1 = std::min(s->h - 1, y1 + kRim);
    return {x0, y0, x1 + 1 - x0, y1 + 1 - y0};
}

SpriteCache::Area SpriteCache::opaqueCore(const SDL_Surface* s) {
    // Texels this far inside the core's edge are opaque too, so filtering at the core's border
    // never mixes in a transparent one.
    constexpr int kMargin = 2;
    constexpr int kMinSide = 48;
    constexpr int kBands = 16;
    if (!s || !alphaOnTop(s) || s->w < kMinSide || s->h < kMinSide) return {};
    auto solid = [&](int x, int y) { return (pixelAt(s, x, y) >> 24) == 0xFF; };
    // Each row's opaque run through the middle column.
    int cx = s->w / 2;
    std::vector<int> left(s->h), right(s->h);
    for (int y = 0; y < s->h; ++y) {
        int l = cx, r = cx;
        if (solid(cx, y)) {
            while (l > 0 && solid(l - 1, y)) --l;
            while (r < s->w && solid(r, y)) ++r;
        }
        left[y] = l;
        right[y] = r;
    }
    // The widest-area band among a few starts and ends: enough for a card's rounded corners.
    Area best;
    long long bestArea = 0;
    for (int a = 0; a < kBands; ++a) {
        int y0 = s->h * a / (2 * kBands);
        int l = 0, r = s->w;
        for (int y = y0; y < s->h; ++y) {
            l = std::max(l, left[y]);
            r = std::min(r, right[y]);
            if (r - l <= 2 * kMargin) break;
            int h = y + 1 - y0;
            long long area = static_cast<long long>(r - l - 2 * kMargin) * (h - 2 * kMargin);
            if (h > 2 * kMargin && area > bestArea) {
                bestArea = area;
                best = {l + kMargin, y0 + kMargin, r - l - 2 * kMargin, h - 2 * kMargin};
            }
        }
    }
    // A small core is not worth splitting a draw for.
    if (bestArea * 4 < static_cast<long long>(s->w) * s->h) return {};
    return best;
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, engine::Resources& resources, size_t maxBytes,
                         int workers)
    : renderer_(renderer),
      resources_(resources),
      libraries_(SdlLibraries::acquire()),
      maxBytes_(maxBytes) {
    // The software renderer rounds each copy to whole pixels, so a picture drawn in parts
    // would not line up: there a raster is kept and drawn whole.
    SDL_RendererInfo info;
    cropToInk_ =
        !(SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE));
    cutsInsides_ = cropToInk_;  // its stretched copies would not line up either
    for (int i = 0; i < workers; ++i)
        workers_.emplace_back([this](std::stop_token stop) { work(stop); });
}

SpriteCache::~SpriteCache() {
    for (auto& w : workers_) w.request_stop();
    wake_.notify_all();
    workers_.clear();  // joins
    for (auto& u : uploads_) {
        if (u.texture) SDL_DestroyTexture(u.texture);
        if (u.job->surface) SDL_FreeSurface(u.job->surface);
    }
    for (auto& job : finished_)
        if (job->surface) SDL_FreeSurface(job->surface);
    for (SDL_Surface* s : spent_) SDL_FreeSurface(s);
    for (auto& [path, pic] : pictures_)
        for (auto& r : pic.rasters)
            if (r.texture) SDL_DestroyTexture(r.texture);
}

size_t SpriteCache::textures() const {
    size_t n = 0;
    for (const auto& [path, pic] : pictures_) n += pic.rasters.size();
    return n;
}

SpriteCache::Picture& SpriteCache::picture(const std::string& path) {
    if (auto it = pictures_.find(path); it != pictures_.end()) return it->second;
    Picture pic;
    pic.source.file = resources_.imageFile(path);  // logs a missing one once
    if (pic.source.file) {
        pic.source.svg = pic.source.file->extension() == ".svg";
        pic.source.size = resources_.imageSize(path);
    }
    return pictures_.emplace(path, std::move(pic)).first->second;
}

void SpriteCache::rasterSize(const Source& src, float width, float height, int& w, int& h) const {
    w = 0;
    h = 0;
    if (!src.svg) return;
    w = bucket(width);
    h = bucket(height);
    // SDL_image keeps the aspect ratio and fits inside the size asked for, so ask for the
    // uniform scale that covers the drawn rectangle; the copy then squeezes one axis.
    if (src.size && src.size->x > 0 && src.size->y > 0) {
        float scale = std::max(w / src.size->x, h / src.size->y);
        scale = std::min({scale, kMaxSide / src.size->x, kMaxSide / src.size->y});
        w = std::max(1, static_cast<int>(std::ceil(src.size->x * scale)));
        h = std::max(1, static_cast<int>(std::ceil(src.size->y * scale)));
    }
}

// A raster serves a size it covers and is at most twice as large as: a smaller one would blur,
// a much larger one would alias when the GPU shrinks it.
bool SpriteCache::fits(int haveW, int haveH, int wantW, int wantH) {
    if (wantW == 0) return haveW == 0;  // a picture at its own size
    return haveW >= wantW - kBucket && haveH >= wantH - kBucket && haveW <= 2 * wantW + kBucket &&
           haveH <= 2 * wantH + kBucket;
}

bool SpriteCache::rasterise(Job& job, const std::optional<RasterStore>& store) {
    // The whole raster is kept on disk; only then is it cut down to its ink for the wait.
    auto cropForWait = [&] {
        if (!job.crop || !job.surface || job.flat || job.ink.empty()) return;
        const Area& ink = job.ink;
        // A plain inside is kept as a few of its alike columns and rows, stretched when drawn.
        RasterCut cut =
            job.cutInside ? findCut(job.surface, ink.x, ink.y, ink.w, ink.h) : RasterCut{};
        // Inked nearly all over, with nothing to cut: a copy would only cost.
        if (cut.empty() && static_cast<long long>(ink.w) * ink.h * 10 >
                               static_cast<long long>(job.rasterW) * job.rasterH * 9)
            return;
        job.surface = shrunk(job.surface, ink.x, ink.y, ink.w, ink.h, cut, job.cropped);
        if (job.cropped) job.cut = cut;
    };
    if (!job.kept || !store || !job.svg) {
        make(job);
        cropForWait();
        return true;
    }
    std::string source = readFile(job.file);
    auto area = [](RasterStore::Rect r) { return Area{r.x, r.y, r.w, r.h}; };
    if (auto kept = store->load(job.path, source, job.w, job.h)) {
        job.surface = kept->surface;
        job.rasterW = job.surface->w;
        job.rasterH = job.surface->h;
        job.opaque = kept->opaque;
        job.flat = kept->flat;
        job.core = area(kept->core);
        job.ink = area(kept->ink);
        cropForWait();
        return false;
    }
    make(job);
    if (job.surface) {
        auto rect = [](Area a) { return RasterStore::Rect{a.x, a.y, a.w, a.h}; };
        store->save(job.path, source, job.w, job.h,
                    {job.surface, job.opaque, job.flat, rect(job.core), rect(job.ink)});
    }
    cropForWait();
    return true;
}

void SpriteCache::counted(bool made) {
    ++(made ? rasterised_ : restored_);
}

void SpriteCache::makeHere(Job& job, std::unique_lock<std::mutex>& lock,
                           Clock::time_point started) {
    std::erase_if(queue_, [&](const std::shared_ptr<Job>& queued) { return queued.get() == &job; });
    job.state = Job::State::Running;
    job.crop = false;  // uploaded at once: a cropped copy would only cost
    lock.unlock();
    bool made = rasterise(job, store_);
    counted(made);
    if (made) ++cost_.made;
    cost_.rasterMs += msSince(started);
}

void SpriteCache::make(Job& job) {
    SDL_Surface* surface = nullptr;
    if (job.svg) {
        auto load = [&](int w, int h) -> SDL_Surface* {
            SDL_RWops* rw = SDL_RWFromFile(job.file.c_str(), "rb");
            if (!rw) return nullptr;
            SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
            SDL_RWclose(rw);
            return s;
        };
        // A large picture of one flat colour (a dimming veil) is kept as a small raster that
        // the GPU stretches: the same pixels, at a fraction of the time and memory.
        if (static_cast<long long>(job.w) * job.h > kFlatProbe * kFlatProbe * 16) {
            bool opaque = false;
            SDL_Surface* probe = normalised(load(kFlatProbe, kFlatProbe), opaque);
            // The probe keeps the picture's shape: a phone-shaped veil comes back 9 x 16. A
            // probe with nothing in it is not a veil: small details (a character's lips on an
            // empty canvas) vanish at that size; a second, finer look catches thin lines.
            auto flat = [](SDL_Surface* p) {
                return p && p->w > 0 && p->h > 0 && isFlat(p) &&
                       (*static_cast<const uint32_t*>(p->pixels) >> 24) != 0;
            };
            if (!flat(probe)) {
                if (probe) SDL_FreeSurface(probe);
                probe = nullptr;
            } else {
                bool fine = false;
                SDL_Surface* closer = normalised(load(kFlatProbe * 5, kFlatProbe * 5), fine);
                if (!flat(closer) || *static_cast<const uint32_t*>(closer->pixels) !=
                                         *static_cast<const uint32_t*>(probe->pixels)) {
                    SDL_FreeSurface(probe);
                    probe = nullptr;
                }
                if (closer) SDL_FreeSurface(closer);
            }
            if (probe) {
                job.surface = probe;
                job.rasterW = probe->w;
                job.rasterH = probe->h;
                job.opaque = opaque;
                job.core = opaque ? Area{0, 0, probe->w, probe->h} : Area{};
                job.ink = {0, 0, probe->w, probe->h};
                job.flat = true;
                return;
            }
        }
        if (int strips = stripsFor(static_cast<long long>(job.w) * job.h); strips > 1)
            surface = rasteriseSvgInStrips(readFile(job.file), job.w, job.h, strips);
        if (!surface) surface = load(job.w, job.h);
    } else {
        surface = IMG_Load(job.file.c_str());
    }
    job.surface = normalised(surface, job.opaque);
    if (job.surface) {
        job.rasterW = job.surface->w;
        job.rasterH = job.surface->h;
        Area whole{0, 0, job.rasterW, job.rasterH};
        job.core = job.opaque ? whole : opaqueCore(job.surface);
        job.ink = job.opaque ? whole : inkBox(job.surface);
    }
}

SpriteCache::Area SpriteCache::inkOf(const Job& job) const {
    if (!job.surface) return {};
    // Only the inked part is kept: a character's layer is mostly empty canvas.
    if (job.cropped) return job.ink;
    return job.ink.empty() || !cropToInk_ ? Area{0, 0, job.rasterW, job.rasterH} : job.ink;
}

SpriteCache::Area SpriteCache::textureArea(const Job& job) const {
    if (job.cropped && job.surface) return {0, 0, job.surface->w, job.surface->h};
    return inkOf(job);
}

SpriteCache::Found SpriteCache::upload(Picture& pic, const Job& job) {
    auto started = Clock::now();
    SDL_Surface* surface = job.surface;
    Area ink = inkOf(job);
    Area area = textureArea(job);
    SDL_Texture* texture = nullptr;
    if (surface) {
        SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(
            static_cast<uint8_t*>(surface->pixels) + area.y * surface->pitch + area.x * 4, area.w,
            area.h, 32, surface->pitch, surface->format->format);
        if (part) {
            texture = SDL_CreateTextureFromSurface(renderer_, part);
            SDL_FreeSurface(part);
        }
    }
    Found f = keep(pic, job, texture, ink, static_cast<size_t>(area.w) * area.h * 4);
    cost_.uploadMs += msSince(started);
    return f;
}

SpriteCache::Found SpriteCache::keep(Picture& pic, const Job& job, SDL_Texture* texture,
                                     const Area& ink, size_t bytes) {
    SDL_Surface* surface = job.surface;
    int texW = surface ? job.rasterW : 0;
    int texH = surface ? job.rasterH : 0;
    release(surface);  // freeing a large raster here would cost the drawing thread
    if (!texture) {
        if (pic.source.file)
            logWarning("cannot load image \"" + job.path + "\" (" + pic.source.file->string() +
                       "): " + IMG_GetError());
        pic.source.file.reset();  // never tried again, so logged once
        return {};
    }
    SDL_SetTextureBlendMode(texture, job.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Known by the size it serves: a flat picture's small raster stands for the large one.
    Raster r;
    r.texture = texture;
    r.w = job.w;
    r.h = job.h;
    r.bytes = bytes;
    r.lastUsed = frame_;
    r.opaque = job.opaque;
    r.texW = texW;
    r.texH = texH;
    r.core = job.core;
    r.ink = ink;
    r.cut = job.cropped ? job.cut : RasterCut{};
    r.flat = job.flat;
    r.standIn = job.standIn;
    pic.rasters.push_back(r);
    bytes_ += r.bytes;
    return {texture, job.opaque, texW, texH, job.core, ink, job.flat, r.cut};
}

// A finished job's raster into the cache (null when it failed).
std::optional<SpriteCache::Found> SpriteCache::adopt(Picture& pic, Job& job) {
    settle(job);
    if (std::erase_if(pic.pending, [&](const auto& p) { return p.get() == &job; }))
        pendingBytes_ -= job.bytes;
    if (!pic.source.file) {
        release(job.surface);
        return std::nullopt;
    }
    Found f = upload(pic, job);
    job.surface = nullptr;
    if (!f.texture) return std::nullopt;
    return f;
}

SpriteCache::Found SpriteCache::get(const std::string& path, float width, float height,
                                    engine::Vec2 rest) {
    if (!(width > 0) || !(height > 0)) return {};
    if (!(rest.x > 0) || !(rest.y > 0)) rest = {width, height};
    Picture& pic = picture(path);
    if (!pic.source.file) return {};
    int w = 0;
    int h = 0;
    rasterSize(pic.source, rest.x, rest.y, w, h);
    Raster* best = nullptr;
    for (Raster& r : pic.rasters)
        if (fits(r.w, r.h, w, h) && (!best || r.w < best->w)) best = &r;
    if (best) {
        best->lastUsed = frame_;
        best->lastDrawn = frame_;
        return {best->texture, best->opaque, best->texW, best->texH,
                best->core,    best->ink,    best->flat, best->cut};
    }
    auto drawn = [&](Found f) {
        if (f.texture) pic.rasters.back().lastDrawn = frame_;
        return f;
    };
    if (frameBudgetMs_ > 0 && !workers_.empty()) return budgeted(pic, path, w, h);
    // Prepared but not uploaded yet: wait for it, or take it from the queue.
    for (auto pending : pic.pending) {
        if (!fits(pending->w, pending->h, w, h)) continue;
        if (pending->uploading) {
            uploadBands(Clock::now(), -1);
            return get(path, width, height, rest);
        }
        {
            auto started = Clock::now();
            std::unique_lock lock(mutex_);
            if (pending->state == Job::State::Queued) {
                makeHere(*pending, lock, started);
            } else {
                markStart("waiting for a prepared picture");
                done_.wait(lock, [&] { return pending->state == Job::State::Done; });
                markStart("the prepared picture is ready");
                std::erase(finished_, pending);
                cost_.waitMs += msSince(started);
            }
        }
        if (auto f = adopt(pic, *pending)) return drawn(*f);
        return {};
    }
    // Room first: a scene's first frame would otherwise hold the old scene's pictures beside
    // all of its own until the frame ends.
    evict(w > 0 ? static_cast<size_t>(w) * h * 4 : 0);
    Job job;
    job.path = path;
    job.file = *pic.source.file;
    job.svg = pic.source.svg;
    job.w = w;
    job.h = h;
    markStart("a picture made while drawing: start");
    auto started = Clock::now();
    make(job);
    ++rasterised_;
    ++cost_.made;
    cost_.rasterMs += msSince(started);
    markStart("a picture made while drawing: end");
    return drawn(upload(pic, job));
}

SpriteCache::Found SpriteCache::budgeted(Picture& pic, const std::string& path, int w, int h) {
    std::shared_ptr<Job> job;
    for (const auto& p : pic.pending)
        if (!p->standIn && fits(p->w, p->h, w, h)) job = p;
    if (job && !job->uploading) {
        // Wanted now: ahead of what is only prepared.
        {
            std::lock_guard lock(mutex_);
            job->wanted = true;
            if (job->state == Job::State::Queued && queue_.front() != job) {
                std::erase(queue_, job);
                queue_.push_front(job);
            }
        }
        wake_.notify_one();
    }
    if (!job) {
        // Made on a worker, ahead of what is only prepared.
        job = newJob(pic, path, w, h,
                     w > 0 ? static_cast<size_t>(w) * h * 4
                     : pic.source.size
                         ? static_cast<size_t>(pic.source.size->x * pic.source.size->y * 4)
                         : 0);
        job->wanted = true;
        {
            std::lock_guard lock(mutex_);
            queue_.push_front(job);
        }
        wake_.notify_one();
    }
    bool big = pic.source.svg && large(w, h);
    // A card's first frames draw its stand-in, which covers what lies under the card as
    // its full raster would.
    if (big) readyStandIn(pic, path, w, h);
    if (job->uploading) return standIn(pic, w);
    {
        auto started = Clock::now();
        std::unique_lock lock(mutex_);
        // A small picture is waited for while the frame's time for pictures lasts; a large
        // one could not be uploaded in it anyway.
        double left = big ? 0 : frameBudgetMs_ - spentMs();
        bool done =
            job->state == Job::State::Done ||
            (left > 0 && done_.wait_for(lock, std::chrono::duration<double, std::milli>(left),
                                        [&] { return job->state == Job::State::Done; }));
        cost_.waitMs += msSince(started);
        // Uploads past the frame's time are left to the frames that follow.
        if (!done || (!big && spentMs() >= frameBudgetMs_)) {
            lock.unlock();
            return standIn(pic, w);
        }
        std::erase(finished_, job);
        if (big && job->surface) {
            job->uploading = true;
            uploads_.push_back({job, nullptr, {}, 0, 0});
            lock.unlock();
            return standIn(pic, w);
        }
    }
    auto f = adopt(pic, *job);
    if (!f) return {};
    pic.rasters.back().lastDrawn = frame_;
    return *f;
}

SpriteCache::Found SpriteCache::standIn(Picture& pic, int w) {
    // Another size of the picture (a card's raster before a resize, or its small stand-in)
    // is the nearest look; with none the picture is left out until its raster is ready.
    Raster* near = nullptr;
    for (Raster& r : pic.rasters)
        if (!near || std::abs(r.w - w) < std::abs(near->w - w)) near = &r;
    if (!near) return {};
    near->lastUsed = frame_;
    near->lastDrawn = frame_;
    return {near->texture, near->opaque, near->texW, near->texH,
            near->core,    near->ink,    near->flat, near->cut};
}

bool SpriteCache::hasStandIn(const Picture& pic) {
    return std::any_of(pic.pending.begin(), pic.pending.end(),
                       [](const auto& p) { return p->standIn; }) ||
           std::any_of(pic.rasters.begin(), pic.rasters.end(),
                       [](const Raster& r) { return r.standIn; });
}

std::shared_ptr<SpriteCache::Job> SpriteCache::newStandIn(Picture& pic, const std::string& path,
                                                          int w, int h) {
    int sw = std::max(kBucket, w / kStandInDivisor);
    int sh = std::max(kBucket, h / kStandInDivisor);
    auto job = newJob(pic, path, sw, sh, static_cast<size_t>(sw) * sh * 4);
    job->standIn = true;
    return job;
}

void SpriteCache::readyStandIn(Picture& pic, const std::string& path, int w, int h) {
    if (!pic.rasters.empty()) return;  // another size of it is drawn meanwhile
    std::shared_ptr<Job> job;
    for (const auto& p : pic.pending)
        if (p->standIn) job = p;
    if (job && job->uploading) return;  // on its way in bands already
    auto started = Clock::now();
    std::unique_lock lock(mutex_);
    if (!job) {
        job = newStandIn(pic, path, w, h);
        queue_.push_front(job);
    }
    double left = frameBudgetMs_ - spentMs();
    if (job->state == Job::State::Queued && left > 0) {
        // Small, and every worker may be busy with a large raster: made here, within the
        // frame's time for pictures, so the card is on screen from its first frame.
        makeHere(*job, lock, started);
        adopt(pic, *job);
        return;
    }
    // On a worker already: worth the wait while the frame's time for pictures lasts.
    bool done = job->state == Job::State::Done ||
                (left > 0 && done_.wait_for(lock, std::chrono::duration<double, std::milli>(left),
                                            [&] { return job->state == Job::State::Done; }));
    cost_.waitMs += msSince(started);
    if (!done) return;
    std::erase(finished_, job);
    lock.unlock();
    adopt(pic, *job);
}

std::shared_ptr<SpriteCache::Job> SpriteCache::newJob(Picture& pic, const std::string& path, int w,
                                                      int h, size_t bytes) {
    auto job = std::make_shared<Job>();
    job->path = path;
    job->file = *pic.source.file;
    job->svg = pic.source.svg;
    job->crop = cropToInk_;
    job->cutInside = cropToInk_ && cutsInsides_;
    job->w = w;
    job->h = h;
    job->bytes = bytes;
    pendingBytes_ += bytes;
    pic.pending.push_back(job);
    return job;
}

void SpriteCache::touch(const std::string& path, float width, float height, engine::Vec2 rest) {
    auto it = pictures_.find(path);
    if (it == pictures_.end() || !(width > 0) || !(height > 0)) return;
    if (!(rest.x > 0) || !(rest.y > 0)) rest = {width, height};
    int w = 0;
    int h = 0;
    rasterSize(it->second.source, rest.x, rest.y, w, h);
    for (Raster& r : it->second.rasters)
        if (fits(r.w, r.h, w, h)) r.lastUsed = frame_;
}

bool SpriteCache::holds(const std::string& path, float width, float height, engine::Vec2 rest) {
    if (!(width > 0) || !(height > 0)) return false;
    if (!(rest.x > 0) || !(rest.y > 0)) rest = {width, height};
    Picture& pic = picture(path);
    if (!pic.source.file) return true;  // nothing to make
    int w = 0;
    int h = 0;
    rasterSize(pic.source, rest.x, rest.y, w, h);
    return std::any_of(pic.rasters.begin(), pic.rasters.end(),
                       [&](const Raster& r) { return fits(r.w, r.h, w, h); }) ||
           std::any_of(pic.pending.begin(), pic.pending.end(),
                       [&](const auto& p) { return fits(p->w, p->h, w, h); });
}

void SpriteCache::hurry(const std::vector<engine::PictureRequest>& pictures) {
    if (workers_.empty()) return;
    std::vector<std::shared_ptr<Job>> jobs;
    for (const auto& request : pictures) {
        if (holds(request.path, request.size.x, request.size.y)) continue;
        Picture& pic = picture(request.path);
        int w = 0;
        int h = 0;
        rasterSize(pic.source, request.size.x, request.size.y, w, h);
        jobs.push_back(newJob(pic, request.path, w, h,
                              w > 0 ? static_cast<size_t>(w) * h * 4
                                    : static_cast<size_t>(request.size.x * request.size.y * 4)));
    }
    if (jobs.empty()) return;
    {
        // The first listed ends up last in line: the drawing thread takes those itself as it
        // reaches them, the workers start from the other end.
        std::lock_guard lock(mutex_);
        for (auto& j : jobs) {
            j->wanted = true;
            queue_.push_front(std::move(j));
        }
    }
    wake_.notify_all();
}

void SpriteCache::prepare(const std::vector<engine::PictureRequest>& pictures, Keep keep) {
    if (workers_.empty()) return;
    // What the last frame drew is drawn again next frame: it keeps its room.
    size_t kept = 0;
    for (const auto& [path, pic] : pictures_)
        for (const Raster& r : pic.rasters)
            if (r.lastUsed + 1 >= frame_) kept += r.bytes;
    std::vector<std::shared_ptr<Job>> standIns;
    std::vector<std::shared_ptr<Job>> jobs;
    for (const auto& request : pictures) {
        if (!(request.size.x > 0) || !(request.size.y > 0)) continue;
        Picture& pic = picture(request.path);
        if (!pic.source.file) continue;
        int w = 0;
        int h = 0;
        rasterSize(pic.source, request.size.x, request.size.y, w, h);
        // A budgeted frame draws a large picture's stand-in until its raster is ready.
        if (frameBudgetMs_ > 0 && pic.source.svg && large(w, h) && !hasStandIn(pic))
            standIns.push_back(newStandIn(pic, request.path, w, h));
        bool held = false;
        for (Raster& r : pic.rasters)
            if (fits(r.w, r.h, w, h)) {
                if (r.lastUsed + 1 < frame_) kept += r.bytes;
                r.lastUsed = frame_;
                held = true;
            }
        for (const auto& p : pic.pending) held = held || fits(p->w, p->h, w, h);
        if (held) continue;
        // What would not fit the budget beside what is drawn now is left to its first draw.
        size_t bytes = w > 0 ? static_cast<size_t>(w) * h * 4
                             : static_cast<size_t>(request.size.x * request.size.y * 4);
        if (kept + pendingBytes_ + bytes > maxBytes_) continue;
        auto job = newJob(pic, request.path, w, h, bytes);
        job->kept = keep == Keep::OnDisk;
        jobs.push_back(std::move(job));
    }
    if (jobs.empty() && standIns.empty()) return;
    {
        std::lock_guard lock(mutex_);
        for (auto& j : standIns) queue_.push_back(std::move(j));
        for (auto& j : jobs) queue_.push_back(std::move(j));
    }
    wake_.notify_all();
}

void SpriteCache::work(std::stop_token stop) {
    SdlThreadLocals locals;
    while (true) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            // A prepared raster waits while those made and not uploaded yet and those in the
            // making fill kRasterisingBytes; what a frame draws now only for the ones in the
            // making, and a stand-in never (small, and what a card's first frames draw).
            auto next = [&] {
                if (queue_.empty()) return false;
                const Job& front = *queue_.front();
                size_t held = rasterisingBytes_ + (front.wanted ? 0 : madeBytes_);
                return front.standIn || held == 0 || held + front.bytes <= kRasterisingBytes;
            };
            if (!wake_.wait(lock, stop, [&] { return next() || !spent_.empty(); })) return;
            if (!spent_.empty()) {
                std::vector<SDL_Surface*> spent = std::exchange(spent_, {});
                lock.unlock();
                for (SDL_Surface* s : spent) SDL_FreeSurface(s);
                continue;
            }
            job = std::move(queue_.front());
            queue_.pop_front();
            job->state = Job::State::Running;
            ++rasterising_;
            rasterisingBytes_ += job->bytes;
        }
        bool made = rasterise(*job, store_);
        markStart(made ? "a prepared picture made" : "a prepared picture read from disk");
        counted(made);
        {
            std::lock_guard lock(mutex_);
            job->state = Job::State::Done;
            --rasterising_;
            rasterisingBytes_ -= job->bytes;
            if (job->surface) {
                job->made = true;
                madeBytes_ += job->bytes;
            }
            finished_.push_back(std::move(job));
        }
        done_.notify_all();
        wake_.notify_all();  // a job that waited for room may start
    }
}

void SpriteCache::release(SDL_Surface* surface) {
    if (!surface) return;
    if (workers_.empty()) {
        SDL_FreeSurface(surface);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        spent_.push_back(surface);
    }
    wake_.notify_one();
}

void SpriteCache::settle(Job& job) {
    {
        std::lock_guard lock(mutex_);
        if (!std::exchange(job.made, false)) return;
        madeBytes_ -= job.bytes;
    }
    wake_.notify_all();  // room for the next raster
}

void SpriteCache::finishPrepared() {
    uploadBands(Clock::now(), -1);
    // Whatever is finished first is taken first: a queued job may be waiting for the room a
    // finished one holds until it is uploaded.
    auto waiting = [&] {
        return std::any_of(pictures_.begin(), pictures_.end(),
                           [](const auto& entry) { return !entry.second.pending.empty(); });
    };
    while (waiting()) {
        std::vector<std::shared_ptr<Job>> ready;
        {
            std::unique_lock lock(mutex_);
            done_.wait(lock, [&] { return !finished_.empty(); });
            ready = std::exchange(finished_, {});
        }
        for (auto& job : ready) adopt(picture(job->path), *job);
    }
}

void SpriteCache::endFrame() {
    auto start = Clock::now();
    uploadBands(start, kUploadMs);
    while (uploads_.empty() && msSince(start) <= kUploadMs) {
        std::shared_ptr<Job> job;
        {
            std::lock_guard lock(mutex_);
            if (finished_.empty()) break;
            job = std::move(finished_.front());
            finished_.erase(finished_.begin());
        }
        if (frameBudgetMs_ > 0 && job->surface && job->svg && large(job->w, job->h)) {
            job->uploading = true;
            uploads_.push_back({std::move(job), nullptr, {}, 0, 0});
            uploadBands(start, kUploadMs);
            continue;
        }
        adopt(picture(job->path), *job);
    }
    evict();
    ++frame_;
}

void SpriteCache::uploadBands(Clock::time_point start, double untilMs) {
    auto started = Clock::now();
    while (!uploads_.empty()) {
        Upload& u = uploads_.front();
        Job& job = *u.job;
        Picture& pic = picture(job.path);
        // Making a large texture is the driver allocating its storage (5-35 ms for a
        // full-screen one on Mesa's software renderer, busy machine): it starts a frame that has
        // spent little on pictures, not on top of one that waited for them, unless it has
        // waited a few frames already.
        if (!u.texture && pic.source.file && untilMs >= 0 && spentMs() > kUploadMs &&
            ++u.putOff <= kMaxPutOff)
            break;
        if (!u.texture && pic.source.file) {
            u.area = textureArea(job);
            u.texture = SDL_CreateTexture(renderer_, job.surface->format->format,
                                          SDL_TEXTUREACCESS_STATIC, u.area.w, u.area.h);
        }
        if (u.texture) {
            const SDL_Surface* surface = job.surface;
            int x0 = u.area.x;
            int y0 = u.area.y;
            int band = static_cast<int>(std::max(1LL, kBandPixels / std::max(1, u.area.w)));
            while (u.rows < u.area.h && (untilMs < 0 || msSince(start) <= untilMs)) {
                int rows = std::min(band, u.area.h - u.rows);
                SDL_Rect rect{0, u.rows, u.area.w, rows};
                SDL_UpdateTexture(u.texture, &rect,
                                  static_cast<const uint8_t*>(surface->pixels) +
                                      (y0 + u.rows) * surface->pitch + x0 * 4,
                                  surface->pitch);
                // Rows uploaded are not held twice while the rest goes up.
                giveBackRows(job.surface, y0 + u.rows, y0 + u.rows + rows);
                u.rows += rows;
            }
            if (u.rows < u.area.h) break;  // the next frame goes on
        }
        if (std::erase_if(pic.pending, [&](const auto& p) { return p.get() == &job; }))
            pendingBytes_ -= job.bytes;
        job.uploading = false;
        settle(job);
        if (pic.source.file) {
            keep(pic, job, u.texture, inkOf(job), static_cast<size_t>(u.area.w) * u.area.h * 4);
        } else {
            if (u.texture) SDL_DestroyTexture(u.texture);
            release(job.surface);
        }
        job.surface = nullptr;
        uploads_.erase(uploads_.begin());
    }
    cost_.uploadMs += msSince(started);
}

void SpriteCache::evict(size_t room) {
    if (bytes_ + pendingBytes_ + room <= maxBytes_) return;
    struct Victim {
        long long used;
        bool standIn;
        Picture* pic;
        SDL_Texture* texture;
    };
    // What this frame drew stays, even over the budget, or the next frame would make it again;
    // what prepare() only asked for goes last, but goes when the budget needs it. Stand-ins
    // go after everything else: small, and what a panel's first frames draw.
    std::vector<Victim> byAge;
    // A stand-in stays while its picture's raster is on its way: it is what the frames draw
    // until then, and a thirty-sixth of that raster's room.
    for (auto& [path, pic] : pictures_) {
        bool coming = std::any_of(pic.pending.begin(), pic.pending.end(),
                                  [](const auto& p) { return !p->standIn; });
        for (auto& r : pic.rasters)
            if (r.lastDrawn < frame_ && !(r.standIn && coming))
                byAge.push_back({r.lastUsed, r.standIn, &pic, r.texture});
    }
    std::sort(byAge.begin(), byAge.end(), [](const Victim& a, const Victim& b) {
        return std::tie(a.standIn, a.used) < std::tie(b.standIn, b.used);
    });
    for (const Victim& v : byAge) {
        if (bytes_ + pendingBytes_ + room <= maxBytes_) break;
        auto it = std::find_if(v.pic->rasters.begin(), v.pic->rasters.end(),
                               [&](const Raster& r) { return r.texture == v.texture; });
        bytes_ -= it->bytes;
        SDL_DestroyTexture(it->texture);
        v.pic->rasters.erase(it);
    }
}

}  // namespace bellacove::engine::sdl
