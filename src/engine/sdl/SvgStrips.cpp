/*
 * Rasterises one SVG in horizontal bands on several threads and joins them in a single pixel
 * buffer. rasteriseSvgInStrips() asks stripFrame() whether the text can be cut, works out the
 * raster's size and scale, then has each thread loop over its own rows: svgStrip() rewrites the
 * root tag, SDL_image draws that text, and the rows are copied into place. Threads write to
 * separate rows and share two atomics, a stop flag and the pixel format. A refusal or a failed
 * piece gives null.
 */
#include "engine/sdl/SvgStrips.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/sdl/SdlThreadLocals.h"

namespace bellacove::engine::sdl {
namespace {

struct Tag {
    size_t begin = 0;  ///< at '<'
    size_t end = 0;    ///< just past '>'
};

// The character after "<svg" must be a blank or '>', so a longer element name that begins the same
// way is passed over. Gives nullopt when no such tag is found or it has no '>'.
std::optional<Tag> rootTag(std::string_view svg) {
    size_t at = 0;
    while ((at = svg.find("<svg", at)) != std::string_view::npos) {
        char next = at + 4 < svg.size() ? svg[at + 4] : '\0';
        if (next == ' ' || next == '\t' || next == '\n' || next == '\r' || next == '>') break;
        at += 4;
    }
    if (at == std::string_view::npos) return std::nullopt;
    size_t close = svg.find('>', at);
    if (close == std::string_view::npos) return std::nullopt;
    return Tag{at, close + 1};
}

// The value of name="..." inside a tag's text, or nullopt.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
    size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // The name must follow white space, so a search for "width" skips the one inside
        // "stroke-width".
        bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t eq = at + name.size();
        while (eq < tag.size() && std::isspace(static_cast<unsigned char>(tag[eq]))) ++eq;
        if (starts && eq + 1 < tag.size() && tag[eq] == '=') {
            size_t q = eq + 1;
            while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q]))) ++q;
            if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
                size_t end = tag.find(tag[q], q + 1);
                if (end == std::string_view::npos) return std::nullopt;
                return tag.substr(q + 1, end - q - 1);
            }
        }
        at += name.size();
    }
    return std::nullopt;
}

// Erases name="..." from a tag's text.
void eraseAttribute(std::string& tag, std::string_view name) {
    auto value = attribute(tag, name);
    if (!value) return;
    // The value is a view into this same tag, so the pointer difference is its offset. In a tag
    // holding " width="24"" from offset 0, the value starts at 8 and the name at 1, and 8 + 2 + 1
    // - 1 = 10 characters go, closing quote included.
    size_t start = static_cast<size_t>(value->data() - tag.data());
    size_t nameAt = tag.rfind(name, start);
    tag.erase(nameAt, start + value->size() + 1 - nameAt);
}

// Reads count numbers parted by blanks or commas, as in "0,0 24,24". On false, out may be partly
// filled; text after the last number wanted is ignored.
bool parseNumbers(std::string_view text, float* out, int count) {
    std::string copy(text);
    for (char& c : copy)
        if (c == ',') c = ' ';
    const char* p = copy.c_str();
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        out[i] = std::strtof(p, &end);
        if (end == p) return false;
        p = end;
    }
    return true;
}

// Nine significant digits are enough for a float to parse back to the same value.
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

}  // namespace

std::optional<SvgFrame> stripFrame(std::string_view svg) {
    auto root = rootTag(svg);
    if (!root) return std::nullopt;
    std::string_view tag = svg.substr(root->begin, root->end - root->begin);
    auto box = attribute(tag, "viewBox");
    SvgFrame f;
    float v[4];
    // Written as !(x > 0) so that a NaN size is refused along with zero and negative ones.
    if (!box || !parseNumbers(*box, v, 4) || !(v[2] > 0) || !(v[3] > 0)) return std::nullopt;
    f = {v[0], v[1], v[2], v[3]};
    if (auto ratio = attribute(tag, "preserveAspectRatio");
        ratio && *ratio != "xMidYMid meet" && *ratio != "xMidYMid")
        return std::nullopt;
    // A percentage outside a gradient's own elements would be of the strip's view port.
    size_t at = root->end;
    // Looks inside the tags after the root's, not at the text between them. A rect with
    // width="50%" refuses the SVG; a stop with offset="50%" does not.
    while ((at = svg.find('<', at)) != std::string_view::npos) {
        size_t end = svg.find('>', at);
        if (end == std::string_view::npos) break;
        std::string_view inner = svg.substr(at + 1, end - at - 1);
        bool gradient = inner.starts_with("linearGradient") ||
                        inner.starts_with("radialGradient") || inner.starts_with("stop");
        if (!gradient && inner.find('%') != std::string_view::npos) return std::nullopt;
        at = end + 1;
    }
    return f;
}

// The text must have a root tag, which stripFrame() has established. With a view box of 0 0 100
// 50, k = 8, top = 64 and rows = 64, the root gets width 800, height 64 and view box 0 8 100 8.
std::string svgStrip(std::string_view svg, const SvgFrame& frame, int top, int rows, float k) {
    auto root = rootTag(svg);
    std::string tag(svg.substr(root->begin, root->end - root->begin));
    // The old attributes go first, since XML does not allow the same attribute twice in a tag.
    for (std::string_view name : {"width", "height", "viewBox"}) eraseAttribute(tag, name);
    // The size is the strip's in pixels, so SDL_image draws it at a scale of one.
    std::string added = " width=\"" + number(frame.w * k) + "\" height=\"" + std::to_string(rows) +
                        "\" viewBox=\"" + number(frame.x) + " " +
                        number(frame.y + static_cast<float>(top) / k) + " " + number(frame.w) +
                        " " + number(static_cast<float>(rows) / k) + "\"";
    tag.insert(4, added);
    std::string out(svg.substr(0, root->begin));
    out += tag;
    out += svg.substr(root->end);
    return out;
}

SDL_Surface* rasteriseSvgInStrips(const std::string& svg, int width, int height, int strips) {
    auto frame = stripFrame(svg);
    if (!frame || width <= 0 || height <= 0 || strips < 2) return nullptr;
    // As SDL_image: the picture's size is its width and height, else its view box; it is
    // scaled to fit width x height and the raster rounds up.
    auto root = rootTag(svg);
    std::string_view tag = std::string_view(svg).substr(root->begin, root->end - root->begin);
    float size[2] = {frame->w, frame->h};
    for (int i = 0; i < 2; ++i)
        if (auto v = attribute(tag, i == 0 ? "width" : "height")) {
            char* end = nullptr;
            std::string text(*v);
            float parsed = std::strtof(text.c_str(), &end);
            std::string_view unit(end);
            // A bare number or px is accepted; "100%" or "10mm" leaves a unit behind and returns
            // null.
            if (!(unit.empty() || unit == "px") || !(parsed > 0)) return nullptr;
            size[i] = parsed;
        }
    // A size whose shape differs from the view box's is letterboxed: not split.
    if (std::fabs(size[0] / size[1] - frame->w / frame->h) > 1e-4f) return nullptr;
    // A 100 x 50 picture asked for at 800 x 600 gets min(8, 12) = 8, so the raster is 800 x 400.
    // If its view box is 200 wide, k below is 4.
    float scale =
        std::min(static_cast<float>(width) / size[0], static_cast<float>(height) / size[1]);
    int w = static_cast<int>(std::ceil(size[0] * scale));
    int h = static_cast<int>(std::ceil(size[1] * scale));
    float k = size[0] * scale / frame->w;  // pixels per view unit
    // Gives a strip at least about 64 rows: 400 rows allow 6 strips, and fewer than 128 rows are
    // not split.
    strips = std::min(strips, std::max(1, h / 64));
    if (strips < 2) return nullptr;

    // Each thread draws its share a piece at a time, straight into the whole raster, so its
    // making holds the raster and a few pieces rather than the raster twice.
    const size_t pitch = static_cast<size_t>(w) * 4;
    // From SDL_malloc, because SDL releases the pixels itself once the surface owns them.
    auto* pixels = static_cast<uint8_t*>(SDL_malloc(pitch * static_cast<size_t>(h)));
    if (!pixels) return nullptr;
    // At a width of 1920 a piece is 136 rows; very wide rasters still get 64.
    const int pieceRows = std::max(64, static_cast<int>(kStripPiecePixels / w));
    std::atomic<bool> ok = true;
    // Zero until the first piece sets it. Later pieces must match, as the joined raster has one
    // format.
    std::atomic<Uint32> format = 0;
    auto draw = [&](int i) {
        // One strip's end is the same expression as the next one's start, so rounding leaves no
        // gap or overlap: 1000 rows in 3 strips split at 333 and 666.
        int end = h * (i + 1) / strips;
        for (int top = h * i / strips; top < end && ok; top += pieceRows) {
            int rows = std::min(pieceRows, end - top);
            std::string text = svgStrip(svg, *frame, top, rows, k);
            SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
            SDL_Surface* piece = rw ? IMG_LoadSizedSVG_RW(rw, w, rows) : nullptr;
            if (rw) SDL_RWclose(rw);
            Uint32 first = 0;
            if (piece) format.compare_exchange_strong(first, piece->format->format);
            // The size must match exactly, since the copy below takes a full raster row from each
            // piece row.
            if (!piece || piece->w != w || piece->h != rows || piece->format->BytesPerPixel != 4 ||
                piece->format->format != format) {
                ok = false;
            } else {
                for (int row = 0; row < rows; ++row)
                    std::memcpy(pixels + static_cast<size_t>(top + row) * pitch,
                                static_cast<const uint8_t*>(piece->pixels) +
                                    static_cast<size_t>(row) * piece->pitch,
                                pitch);
            }
            if (piece) SDL_FreeSurface(piece);
        }
    };
    {
        // A jthread joins when destroyed, so leaving this scope waits for the helpers before
        // pixels is read or freed.
        std::vector<std::jthread> helpers;
        for (int i = 1; i < strips; ++i)
            helpers.emplace_back([&draw, i] {
                SdlThreadLocals locals;
                draw(i);
            });
        draw(0);
    }
    SDL_Surface* out =
        ok ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, static_cast<int>(pitch), format)
           : nullptr;
    if (!out) {
        SDL_free(pixels);
        return nullptr;
    }
    // While this flag is set, SDL_FreeSurface() leaves the pixels alone; clearing it hands the
    // buffer to the surface.
    out->flags &= ~SDL_PREALLOC;  // its pixels are freed with it
    return out;
}

}  // namespace bellacove::engine::sdl
