#pragma once
// Sprite textures by (resource path, pixel size). SVGs are rasterised at the size they are
// drawn, rounded up to a bucket so an animating sprite does not rasterise every frame; PNGs
// load once at their own size. Textures unused for kIdleFrames are released, and the total
// is capped. A sprite that is missing or fails to load is logged once and yields null.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/Geometry.h"
#include "engine/Resources.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace bellacove::engine::sdl {

class SdlLibraries;

class SpriteCache {
public:
    static constexpr int kBucket = 8;      ///< SVG raster sizes round up to a multiple of this
    static constexpr int kMaxSide = 4096;  ///< largest SVG raster side
    static constexpr long long kIdleFrames = 120;
    static constexpr size_t kMaxBytes = size_t{256} << 20;

    SpriteCache(SDL_Renderer* renderer, engine::Resources& resources);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// The texture for a sprite drawn at width x height screen pixels, or null.
    SDL_Texture* get(const std::string& path, float width, float height);
    /// Ends a frame: releases what has been idle too long, then the oldest while over the cap.
    void endFrame();

    size_t textures() const { return textures_.size(); }
    size_t bytes() const { return bytes_; }

private:
    struct Source {
        std::optional<std::filesystem::path> file;  ///< none: missing or unreadable
        bool svg = false;
        std::optional<engine::Vec2> size;  ///< the picture's own size
    };
    struct Texture {
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        long long lastUsed = 0;
    };

    Source& source(const std::string& path);
    SDL_Texture* load(const std::string& path, Source& src, int width, int height);
    void release(std::unordered_map<std::string, Texture>::iterator it);

    SDL_Renderer* renderer_;
    engine::Resources& resources_;
    std::shared_ptr<SdlLibraries> libraries_;
    std::unordered_map<std::string, Source> sources_;
    std::unordered_map<std::string, Texture> textures_;  ///< key: path, width, height
    size_t bytes_ = 0;
    long long frame_ = 0;
};

}  // namespace bellacove::engine::sdl
