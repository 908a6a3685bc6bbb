#include "engine/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/sdl/SdlLibraries.h"

namespace bellacove::engine::sdl {
namespace {

int bucket(float pixels) {
    int px = static_cast<int>(
        std::ceil(std::clamp(pixels, 1.f, static_cast<float>(SpriteCache::kMaxSide))));
    return std::min(SpriteCache::kMaxSide,
                    (px + SpriteCache::kBucket - 1) / SpriteCache::kBucket * SpriteCache::kBucket);
}

std::string textureKey(const std::string& path, int width, int height) {
    return path + '\n' + std::to_string(width) + 'x' + std::to_string(height);
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, engine::Resources& resources)
    : renderer_(renderer), resources_(resources), libraries_(SdlLibraries::acquire()) {}

SpriteCache::~SpriteCache() {
    for (auto& [key, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

SpriteCache::Source& SpriteCache::source(const std::string& path) {
    if (auto it = sources_.find(path); it != sources_.end()) return it->second;
    Source src;
    src.file = resources_.imageFile(path);  // logs a missing one once
    if (src.file) {
        src.svg = src.file->extension() == ".svg";
        src.size = resources_.imageSize(path);
    }
    return sources_.emplace(path, std::move(src)).first->second;
}

SDL_Texture* SpriteCache::get(const std::string& path, float width, float height) {
    if (!(width > 0) || !(height > 0)) return nullptr;
    Source& src = source(path);
    if (!src.file) return nullptr;
    int w = src.svg ? bucket(width) : 0;
    int h = src.svg ? bucket(height) : 0;
    std::string key = textureKey(path, w, h);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SDL_Texture* texture = load(path, src, w, h);
    if (!texture) return nullptr;
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    size_t bytes = static_cast<size_t>(tw) * th * 4;
    textures_.emplace(std::move(key), Texture{texture, bytes, frame_});
    bytes_ += bytes;
    return texture;
}

SDL_Texture* SpriteCache::load(const std::string& path, Source& src, int width, int height) {
    SDL_Surface* surface = nullptr;
    if (src.svg) {
        // SDL_image keeps the aspect ratio and fits inside the size asked for, so ask for the
        // uniform scale that covers the drawn rectangle; the copy then squeezes one axis.
        int askW = width;
        int askH = height;
        if (src.size && src.size->x > 0 && src.size->y > 0) {
            float scale = std::max(width / src.size->x, height / src.size->y);
            scale = std::min({scale, kMaxSide / src.size->x, kMaxSide / src.size->y});
            askW = std::max(1, static_cast<int>(std::ceil(src.size->x * scale)));
            askH = std::max(1, static_cast<int>(std::ceil(src.size->y * scale)));
        }
        if (SDL_RWops* rw = SDL_RWFromFile(src.file->c_str(), "rb")) {
            surface = IMG_LoadSizedSVG_RW(rw, askW, askH);
            SDL_RWclose(rw);
        }
    } else {
        surface = IMG_Load(src.file->c_str());
    }
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        logWarning("cannot load image \"" + path + "\" (" + src.file->string() +
                   "): " + IMG_GetError());
        src.file.reset();  // never tried again, so logged once
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void SpriteCache::release(std::unordered_map<std::string, Texture>::iterator it) {
    bytes_ -= it->second.bytes;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

void SpriteCache::endFrame() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        auto next = std::next(it);
        if (frame_ - it->second.lastUsed >= kIdleFrames) release(it);
        it = next;
    }
    if (bytes_ > kMaxBytes) {
        std::vector<std::pair<long long, std::string>> byAge;
        for (auto& [key, t] : textures_) byAge.emplace_back(t.lastUsed, key);
        std::sort(byAge.begin(), byAge.end());
        // What this frame drew stays, even over the cap, or the next frame would reload it.
        for (auto& [used, key] : byAge) {
            if (bytes_ <= kMaxBytes || used == frame_) break;
            release(textures_.find(key));
        }
    }
    ++frame_;
}

}  // namespace bellacove::engine::sdl
