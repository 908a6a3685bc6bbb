/*
 * Gives tests real files to load, captured log lines to search and decoded pixels to compare. A
 * test writes its pictures or sounds into a temporary folder and points the engine at that
 * folder's root. Pixel checks go through one decoder that turns any 32-bit surface format into
 * plain channel values, so expectations need not know the byte order.
 */
#pragma once
// Shared by the SDL backend suites: a throwaway content folder, pixel reads and a log catcher.

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace bellacove::engine::sdl::test {

/// A content folder under the temp directory, removed with the object.
class TempContent {
public:
    TempContent() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bellacove-sdl-XXXXXX").string();
        // mkdtemp creates the folder and writes its unique name over the X's, so it needs the
        // string's own writable buffer.
        root_ = mkdtemp(pattern.data());
    }
    ~TempContent() {
        // The error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::filesystem::path& root() const { return root_; }
    // Makes the parent folders, replaces a file of the same name and closes it before returning,
    // so it can be read at once.
    void write(const std::string& relative, const std::string& bytes) const {
        auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path root_;
};

/// Collects warnings and errors while alive.
class LogCatcher {
public:
    LogCatcher() {
        // The sink holds `this`, so the catcher must stay where it was built; the destructor
        // resets the sink before the lines go.
        setLogSink([this](LogLevel level, std::string_view m) {
            if (level != LogLevel::Info) lines_.emplace_back(m);
        });
    }
    ~LogCatcher() { setLogSink({}); }
    // Counts lines, so a fragment found twice in one line counts once.
    int count(const std::string& fragment) const {
        int n = 0;
        for (const auto& l : lines_) n += l.find(fragment) != std::string::npos;
        return n;
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

struct Rgba {
    int r, g, b, a;
};

inline Rgba pixel(const SDL_Surface* s, int x, int y) {
    uint32_t p =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
    uint8_t r, g, b, a;
    SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// Each channel is judged alone and the limit is included: by default 103 matches 100, 104 does
// not.
inline bool near(Rgba p, Rgba want, int tolerance = 3) {
    return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
           std::abs(p.b - want.b) <= tolerance && std::abs(p.a - want.a) <= tolerance;
}

/// Pixels for which pred holds, counted inside or outside a rectangle.
inline int countPixels(const SDL_Surface* s, SDL_Rect rect, bool inside,
                       const std::function<bool(Rgba)>& pred) {
    int n = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // The right and bottom edges lie outside, so an empty rectangle contains no pixel.
            bool in = x >= rect.x && y >= rect.y && x < rect.x + rect.w && y < rect.y + rect.h;
            if (in == inside && pred(pixel(s, x, y))) ++n;
        }
    return n;
}

}  // namespace bellacove::engine::sdl::test
