/*
 * Caches finished pixel surfaces as one binary file each, a fixed header followed by bare pixel
 * rows. save() and load() build the file name through the same fileFor(), so a change to picture,
 * source bytes or requested size leads to another name, while the rasteriser version is checked
 * inside the header. load() treats every mismatch as a miss, and the caller can then draw the
 * picture anew. The store holds no state but its directory; an empty one turns both calls into
 * misses.
 */
#include "engine/sdl/RasterStore.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>

namespace bellacove::engine::sdl {
namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 8> kMagic = {'B', 'C', 'R', 'A', 'S', 'T', 'E', 'R'};
// The pixel layouts a raster may come in: SDL_image's SVG rasters are ABGR, others ARGB.
constexpr uint32_t kArgb = 1;
constexpr uint32_t kAbgr = 2;

// 0 is no layout's code; save() refuses a surface that gets it.
uint32_t formatCode(uint32_t sdlFormat) {
    if (sdlFormat == SDL_PIXELFORMAT_ARGB8888) return kArgb;
    if (sdlFormat == SDL_PIXELFORMAT_ABGR8888) return kAbgr;
    return 0;
}
// Checked before load() allocates, so a damaged header can ask for at most 8192 x 8192 x 4 bytes,
// 256 MiB.
constexpr int kMaxSide = 8192;

// Written and read as raw bytes, so field order and sizes are the file format. Change kMagic along
// with them, or files already on disk would be misread.
struct Header {
    std::array<char, 8> magic = kMagic;
    uint32_t format = kArgb;
    uint32_t rasteriser = 0;  ///< SDL_image's version: another may draw other pixels
    int32_t w = 0;            ///< the surface's size
    int32_t h = 0;
    uint32_t flags = 0;
    int32_t core[4] = {};
    int32_t ink[4] = {};
};
constexpr uint32_t kOpaque = 1;
constexpr uint32_t kFlat = 2;

// Packs the version one byte per part: 1.2.3 becomes 0x010203.
uint32_t rasteriserVersion() {
    const SDL_version* v = IMG_Linked_Version();
    return static_cast<uint32_t>(v->major) << 16 | static_cast<uint32_t>(v->minor) << 8 | v->patch;
}

// File names outlive the process, so the hash must give the same value in each run, which
// std::hash does not promise.
uint64_t fnv1a(std::string_view bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string hex(uint64_t v, int digits) {
    char out[17];
    std::snprintf(out, sizeof out, "%0*llx", digits, static_cast<unsigned long long>(v));
    return out;
}

// In a 100 x 50 raster {10, 5, 90, 45} passes, since 10 + 90 <= 100 and 5 + 45 <= 50; a width of
// 91 fails. All zeros means no area, but a single zero side is refused.
bool within(const int32_t r[4], int w, int h) {
    if (r[2] == 0 && r[3] == 0) return r[0] == 0 && r[1] == 0;  // none
    return r[0] >= 0 && r[1] >= 0 && r[2] > 0 && r[3] > 0 && r[0] + r[2] <= w && r[1] + r[3] <= h;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

fs::path RasterStore::defaultDir() {
    // Relative XDG paths are invalid by the XDG rules and are ignored.
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && fs::path(cacheHome).is_absolute())
        return fs::path(cacheHome) / "bellacove" / "rasters";
    const char* home = std::getenv("HOME");
    // The empty path makes load() and save() give up at once.
    if (!home || !*home) return {};
    return fs::path(home) / ".cache" / "bellacove" / "rasters";
}

std::string RasterStore::prefixOf(std::string_view picture) {
    // Readable, and told apart by the hash where two paths read the same ("A/B", "A_B").
    std::string name;
    for (char c : picture)
        name += std::isalnum(static_cast<unsigned char>(c)) || c == '_' ? c : '_';
    // A '.' in the picture's path became '_', so the first dot ends the readable part and the
    // prefix of "A" cannot match files of "AB".
    return name + "." + hex(fnv1a(picture) >> 32, 8) + "-";
}

fs::path RasterStore::fileFor(std::string_view picture, std::string_view source, int w,
                              int h) const {
    // The size here is the one requested; the surface's own size is in the header and may differ.
    return dir_ / (prefixOf(picture) + hex(fnv1a(source), 16) + "-" + std::to_string(w) + "x" +
                   std::to_string(h) + ".raster");
}

std::optional<RasterStore::Raster> RasterStore::load(std::string_view picture,
                                                     std::string_view source, int w, int h) const {
    if (dir_.empty()) return std::nullopt;
    File in(std::fopen(fileFor(picture, source, w, h).c_str(), "rb"));
    if (!in) return std::nullopt;
    Header head;
    if (std::fread(&head, sizeof head, 1, in.get()) != 1 || head.magic != kMagic ||
        (head.format != kArgb && head.format != kAbgr) || head.rasteriser != rasteriserVersion() ||
        head.w <= 0 || head.h <= 0 || head.w > kMaxSide || head.h > kMaxSide ||
        !within(head.core, head.w, head.h) || !within(head.ink, head.w, head.h))
        return std::nullopt;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, head.w, head.h, 32,
        head.format == kAbgr ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return std::nullopt;
    bool whole = true;
    const size_t row = static_cast<size_t>(head.w) * 4;
    // The file holds rows of exactly w * 4 bytes, while a surface's pitch may be wider, so rows
    // are read one at a time.
    for (int y = 0; y < head.h && whole; ++y)
        whole = std::fread(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, 1, row,
                           in.get()) == row;
    // Anything past the pixels is not a file this wrote.
    if (!whole || std::fgetc(in.get()) != EOF) {
        // No Raster owns the surface yet, so it is freed here.
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    Raster r;
    r.surface = surface;
    r.opaque = head.flags & kOpaque;
    r.flat = head.flags & kFlat;
    r.core = {head.core[0], head.core[1], head.core[2], head.core[3]};
    r.ink = {head.ink[0], head.ink[1], head.ink[2], head.ink[3]};
    return r;
}

bool RasterStore::save(std::string_view picture, std::string_view source, int w, int h,
                       const Raster& raster) const {
    const SDL_Surface* s = raster.surface;
    if (dir_.empty() || !s || formatCode(s->format->format) == 0) return false;
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) return false;
    Header head;
    head.format = formatCode(s->format->format);
    head.rasteriser = rasteriserVersion();
    head.w = s->w;
    head.h = s->h;
    head.flags = (raster.opaque ? kOpaque : 0) | (raster.flat ? kFlat : 0);
    const Rect* rects[] = {&raster.core, &raster.ink};
    int32_t* into[] = {head.core, head.ink};
    for (int i = 0; i < 2; ++i) {
        into[i][0] = rects[i]->x;
        into[i][1] = rects[i]->y;
        into[i][2] = rects[i]->w;
        into[i][3] = rects[i]->h;
    }
    fs::path file = fileFor(picture, source, w, h);
    // Written aside and renamed into place: a start never reads half a file, and two
    // processes saving at once each rename a whole one.
    fs::path part = file;
    // Process and thread ids keep simultaneous writers apart, and staying in the same directory
    // keeps the rename within one filesystem.
    part += ".part" + std::to_string(::getpid()) + "-" +
            std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    bool ok = false;
    if (File out{std::fopen(part.c_str(), "wb")}) {
        ok = std::fwrite(&head, sizeof head, 1, out.get()) == 1;
        const size_t row = static_cast<size_t>(s->w) * 4;
        for (int y = 0; y < s->h && ok; ++y)
            ok = std::fwrite(static_cast<const uint8_t*>(s->pixels) + y * s->pitch, 1, row,
                             out.get()) == row;
        // Pushes out buffered bytes so that a full disk shows before the rename, not after it.
        ok = std::fflush(out.get()) == 0 && ok;
    }
    if (ok) fs::rename(part, file, ec);
    if (!ok || ec) {
        fs::remove(part, ec);
        return false;
    }
    // The picture's rasters at other sizes, or of an older source, are not needed again.
    const std::string prefix = prefixOf(picture);
    // Errors here are ignored: the new raster is already in place, so the save still counts.
    for (const auto& entry : fs::directory_iterator(dir_, ec)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && entry.path() != file) fs::remove(entry.path(), ec);
    }
    return true;
}

}  // namespace bellacove::engine::sdl
