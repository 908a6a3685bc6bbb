#include "engine/sdl/RasterBands.h"

#include <SDL.h>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstring>
#include <vector>

namespace bellacove::engine::sdl {
namespace {

const uint32_t* row(const SDL_Surface* s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                             static_cast<size_t>(y) * s->pitch);
}

// The longest run of true in `alike` (alike[i]: items i and i + 1 are the same), as the
// items' range [first, end); what is left out of it keeps kRunKept at its start.
void longestRun(const std::vector<bool>& alike, int base, int& at, int& length) {
    at = 0;
    length = 0;
    int start = 0;
    for (int i = 0; i <= static_cast<int>(alike.size()); ++i) {
        if (i < static_cast<int>(alike.size()) && alike[static_cast<size_t>(i)]) continue;
        int items = i - start + 1;  // the pairs start..i-1 join items start..i
        if (items - kRunKept >= kMinCut && items - kRunKept > length) {
            at = base + start + kRunKept;
            length = items - kRunKept;
        }
        start = i + 1;
    }
}

}  // namespace

RasterCut findCut(const SDL_Surface* s, int x, int y, int w, int h) {
    RasterCut cut;
    if (!s || w < kMinCut + kRunKept || h < kMinCut + kRunKept || s->format->BytesPerPixel != 4)
        return cut;
    std::vector<bool> columns(static_cast<size_t>(w - 1), true);
    std::vector<bool> rows(static_cast<size_t>(h - 1), true);
    for (int j = 0; j < h; ++j) {
        const uint32_t* p = row(s, y + j) + x;
        for (int i = 0; i + 1 < w; ++i)
            if (p[i] != p[i + 1]) columns[static_cast<size_t>(i)] = false;
        if (j + 1 < h)
            rows[static_cast<size_t>(j)] =
                std::memcmp(p, row(s, y + j + 1) + x, static_cast<size_t>(w) * 4) == 0;
    }
    longestRun(columns, x, cut.x, cut.w);
    longestRun(rows, y, cut.y, cut.h);
    return cut;
}

SDL_Surface* withoutCut(const SDL_Surface* s, int x, int y, int w, int h, const RasterCut& cut) {
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, w - cut.w, h - cut.h, 32, s->format->format);
    if (!out) return nullptr;
    int left = cut.w > 0 ? cut.x - x : w;  // columns before the cut
    int outY = 0;
    for (int j = 0; j < h; ++j) {
        int rasterY = y + j;
        if (cut.h > 0 && rasterY >= cut.y && rasterY < cut.y + cut.h) continue;
        const uint32_t* from = row(s, rasterY) + x;
        auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                               static_cast<size_t>(outY) * out->pitch);
        std::memcpy(to, from, static_cast<size_t>(left) * 4);
        if (left < w)
            std::memcpy(to + left, from + left + cut.w, static_cast<size_t>(w - left - cut.w) * 4);
        ++outY;
    }
    return out;
}

SDL_Surface* shrunk(SDL_Surface* s, int x, int y, int w, int h, const RasterCut& cut, bool& done) {
    done = false;
    int outW = w - std::max(0, cut.w);
    int outH = h - std::max(0, cut.h);
    if (outW <= 0 || outH <= 0 || s->format->BytesPerPixel != 4) return s;
    if (s->flags & (SDL_PREALLOC | SDL_SIMD_ALIGNED)) {
        SDL_Surface* part = withoutCut(s, x, y, w, h, cut);
        if (!part) return s;
        SDL_FreeSurface(s);
        done = true;
        return part;
    }
    // Row by row towards the start: each row's pixels lie at or past where they go, and a row
    // ends before the next row's first pixel that is still to be read.
    auto* base = static_cast<uint8_t*>(s->pixels);
    const size_t outPitch = static_cast<size_t>(outW) * 4;
    int left = cut.w > 0 ? cut.x - x : w;
    int outY = 0;
    for (int j = 0; j < h; ++j) {
        int rasterY = y + j;
        if (cut.h > 0 && rasterY >= cut.y && rasterY < cut.y + cut.h) continue;
        uint8_t* from = base + static_cast<size_t>(rasterY) * s->pitch + static_cast<size_t>(x) * 4;
        uint8_t* to = base + static_cast<size_t>(outY) * outPitch;
        std::memmove(to, from, static_cast<size_t>(left) * 4);
        if (left < w)
            std::memmove(to + static_cast<size_t>(left) * 4,
                         from + static_cast<size_t>(left + cut.w) * 4,
                         static_cast<size_t>(w - left - cut.w) * 4);
        ++outY;
    }
    void* kept = SDL_realloc(base, outPitch * static_cast<size_t>(outH));
    if (!kept) kept = base;  // still holds the pixels, only larger than needed
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(
        kept, outW, outH, 32, static_cast<int>(outPitch), s->format->format);
    s->flags |= SDL_PREALLOC;  // the pixels are the part's now, or gone
    s->pixels = nullptr;
    SDL_FreeSurface(s);
    if (!part) {
        SDL_free(kept);
        return nullptr;
    }
    part->flags &= ~SDL_PREALLOC;
    done = true;
    return part;
}

void giveBackRows(SDL_Surface* s, int from, int to) {
#if defined(__linux__)
    static const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    if (!s || !s->pixels || from >= to || page == 0) return;
    auto start = reinterpret_cast<uintptr_t>(s->pixels);
    // Only pages of the pixels' own: the first and last may share the allocator's bookkeeping.
    uintptr_t first = (start + page - 1) / page * page;
    uintptr_t lo = std::max(first, (start + static_cast<uintptr_t>(from) * s->pitch) / page * page);
    uintptr_t hi = (start + static_cast<uintptr_t>(to) * s->pitch) / page * page;
    if (hi > lo) madvise(reinterpret_cast<void*>(lo), hi - lo, MADV_DONTNEED);
#else
    (void)s;
    (void)from;
    (void)to;
#endif
}

int cutSpans(int from, int to, int origin, int cutAt, int cutLength, CutSpan out[3]) {
    if (from >= to) return 0;
    if (cutLength <= 0) {
        out[0] = {from, to, from - origin, to - origin};
        return 1;
    }
    // The run is [a, b): its texels a .. a + kRunKept - 1 are in the texture. Its middle is
    // drawn from the two texels inside those, so filtering at either end reads the run.
    int a = cutAt - kRunKept;
    int b = cutAt + cutLength;
    int n = 0;
    auto add = [&](int f, int t, int texFrom, int texTo) {
        if (f < t) out[n++] = {f, t, texFrom - origin, texTo - origin};
    };
    add(from, std::min(to, a + 1), from, std::min(to, a + 1));
    add(std::max(from, a + 1), std::min(to, b - 1), a + 1, a + kRunKept - 1);
    add(std::max(from, b - 1), to, std::max(from, b - 1) - cutLength, to - cutLength);
    return n;
}

}  // namespace bellacove::engine::sdl
