#pragma once
// Rasters kept on disk between runs, so a start shows its first frame without rasterising
// it again: the title's pictures at the window's size. Each is filed under its picture, the
// hash of the picture's source bytes, the raster's size and the SVG rasteriser's version, so
// an edited picture, another window size or another SDL_image is simply not found. A
// picture keeps one raster: saving it removes the picture's others. A file that does not
// read back whole and sound (cut short, another format) is not found either.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace bellacove::engine::sdl {

class RasterStore {
public:
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Raster {
        SDL_Surface* surface = nullptr;  ///< ARGB8888 or ABGR8888; load() hands it over
        bool opaque = false;
        bool flat = false;
        Rect core;
        Rect ink;
    };

    explicit RasterStore(std::filesystem::path dir) : dir_(std::move(dir)) {}
    /// $XDG_CACHE_HOME/bellacove/rasters, else ~/.cache/bellacove/rasters.
    static std::filesystem::path defaultDir();
    const std::filesystem::path& dir() const { return dir_; }

    /// The raster of `picture` made from `source` (its file's bytes) for a w x h request.
    std::optional<Raster> load(std::string_view picture, std::string_view source, int w,
                               int h) const;
    /// Keeps the raster (its surface stays the caller's); false when it cannot be written.
    bool save(std::string_view picture, std::string_view source, int w, int h,
              const Raster& raster) const;

    /// The file a raster is kept in.
    std::filesystem::path fileFor(std::string_view picture, std::string_view source, int w,
                                  int h) const;

private:
    /// What every raster file of the picture starts its name with.
    static std::string prefixOf(std::string_view picture);

    std::filesystem::path dir_;
};

}  // namespace bellacove::engine::sdl
