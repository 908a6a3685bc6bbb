/*
 * Turns resource paths into files under the content root and reads texts and picture sizes from
 * them. Lookups go through findFile, which refuses paths that fail isSafePath and then tries the
 * known extensions; what it cannot find goes to reportMissing. Texts and sizes stay in their maps
 * once stored. One non-recursive mutex guards both maps and the missing set, so it is held only
 * around access to them and released before a file search, because reportMissing locks it again.
 */
#include "engine/Resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace bellacove::engine {
namespace {

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return std::move(s).str();
}

// Reads a length attribute such as width="512" or width="512px" from an SVG root tag.
std::optional<float> svgLength(std::string_view tag, std::string_view attr) {
    size_t at = 0;
    while ((at = tag.find(attr, at)) != std::string_view::npos) {
        // The name must start the tag text or follow white space. In stroke-width="2" width="512"
        // the first match follows a hyphen and is skipped, and the second gives 512.
        bool boundary = at == 0 || tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t';
        size_t q = at + attr.size();
        if (boundary && q + 1 < tag.size() && tag[q] == '=' &&
            (tag[q + 1] == '"' || tag[q + 1] == '\'')) {
            std::string value(tag.substr(q + 2, tag.find(tag[q + 1], q + 2) - (q + 2)));
            char* end = nullptr;
            float v = std::strtof(value.c_str(), &end);
            // strtof stops at the first character that is not part of the number, so a unit is
            // ignored. A value with no leading number, or one that is not above zero, gives no
            // length.
            if (end != value.c_str() && v > 0) return v;
            return std::nullopt;
        }
        at = q;
    }
    return std::nullopt;
}

// Width and height count only as a pair; if either is absent, the last two numbers of the viewBox
// are used, so "0 0 200 100" gives 200 by 100.
std::optional<Vec2> svgSize(const std::string& text) {
    size_t start = text.find("<svg");
    if (start == std::string::npos) return std::nullopt;
    size_t end = text.find('>', start);
    std::string_view tag(text.data() + start,
                         (end == std::string::npos ? text.size() : end) - start);
    auto w = svgLength(tag, "width");
    auto h = svgLength(tag, "height");
    if (w && h) return Vec2{*w, *h};
    size_t vb = tag.find("viewBox=\"");
    if (vb != std::string_view::npos) {
        std::istringstream in(std::string(tag.substr(vb + 9, tag.find('"', vb + 9) - vb - 9)));
        float x, y, vw, vh;
        if (in >> x >> y >> vw >> vh) return Vec2{vw, vh};
    }
    return std::nullopt;
}

// A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte type,
// which puts the width at byte 16 and the height at byte 20, both big-endian. Bytes 00 00 02 00
// read as 512.
std::optional<Vec2> pngSize(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return std::nullopt;
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
               (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
    };
    return Vec2{float(be32(16)), float(be32(20))};
}

}  // namespace

Resources::Resources(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {}

bool Resources::isSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    for (char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == 0x7f) return false;
    size_t start = 0;
    // The bound includes path.size() so that a trailing slash is caught: for "UI/" the second pass
    // starts at 3, finds an empty part and refuses the path.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string_view part =
            path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

void Resources::reportMissing(std::string_view kind, std::string_view path) {
    std::string key = std::string(kind) + ":" + std::string(path);
    bool first;
    {
        std::lock_guard lock(mutex_);
        // The insert tells whether this kind and path are new. The warning is logged after the
        // lock is released, so a log sink may call missing() without blocking on this mutex.
        first = missing_.insert(key).second;
    }
    if (first)
        logWarning("missing " + std::string(kind) + " resource \"" + std::string(path) + "\"");
}

std::set<std::string> Resources::missing() const {
    std::lock_guard lock(mutex_);
    return missing_;
}

std::optional<std::filesystem::path> Resources::findFile(
    std::string_view path, std::initializer_list<const char*> extensions, std::string_view kind) {
    if (!isSafePath(path)) {
        reportMissing(kind, path);
        return std::nullopt;
    }
    // The order of the extensions is the order of preference: a picture present as both .svg and
    // .png resolves to the .svg.
    for (const char* ext : extensions) {
        auto file = root_ / (std::string(path) + ext);
        std::error_code ec;
        // The error_code overload does not throw on a file system error; such a file counts as not
        // found.
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    reportMissing(kind, path);
    return std::nullopt;
}

std::shared_ptr<const std::string> Resources::loadText(std::string_view path) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = texts_.find(path); it != texts_.end()) return it->second;
    }
    auto file = findFile(path, {".csv", ".txt"}, "text");
    if (!file) return nullptr;
    auto text = readFile(*file);
    if (!text) {
        reportMissing("text", path);
        return nullptr;
    }
    auto shared = std::make_shared<const std::string>(std::move(*text));
    std::lock_guard lock(mutex_);
    // Two threads may both miss the cache and read the same file. emplace keeps the first entry,
    // and the later caller still gets the text it read itself. Failed loads are not stored, so
    // they search the disk again on the next call.
    texts_.emplace(std::string(path), shared);
    return shared;
}

std::optional<std::filesystem::path> Resources::imageFile(std::string_view path) {
    return findFile(path, {".svg", ".png"}, "image");
}

std::optional<std::filesystem::path> Resources::soundFile(std::string_view path) {
    return findFile(path, {".ogg", ".wav"}, "sound");
}

std::optional<Vec2> Resources::imageSize(std::string_view path) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = sizes_.find(path); it != sizes_.end()) return it->second;
    }
    std::optional<Vec2> size;
    if (auto file = imageFile(path)) {
        if (auto bytes = readFile(*file))
            size = file->extension() == ".svg" ? svgSize(*bytes) : pngSize(*bytes);
    }
    std::lock_guard lock(mutex_);
    // An empty result is stored too, so a picture that is missing or has no readable size is
    // looked up on disk once rather than at each layout.
    sizes_.emplace(std::string(path), size);
    return size;
}

}  // namespace bellacove::engine
