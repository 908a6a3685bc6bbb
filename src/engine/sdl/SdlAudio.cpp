#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

#include "engine/Log.h"

namespace bellacove::engine::sdl {

SdlAudio::SdlAudio(engine::Resources& resources, Open when) : resources_(resources) {
    if (when == Open::Now) open();
}

void SdlAudio::open() {
    if (opened_) return;
    opened_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning(std::string("no audio (") + SDL_GetError() + "); the game runs silent");
        return;
    }
    subsystem_ = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logWarning(std::string("no audio device (") + Mix_GetError() + "); the game runs silent");
        Mix_Quit();
        // The subsystem stays up until the end: shutting it down joins SDL's device watcher,
        // which may be asleep for 100 ms, and that would hold up the first frame.
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    if (!music_.empty()) playMusic(std::exchange(music_, {}));
}

SdlAudio::~SdlAudio() {
    if (!open_) {
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_HaltMusic();
    if (track_) Mix_FreeMusic(track_);
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : effects_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::effect(const std::string& path) {
    if (auto it = effects_.find(path); it != effects_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (auto file = resources_.soundFile(path)) {  // logs a missing one once
        chunk = Mix_LoadWAV(file->c_str());
        if (!chunk) logWarning("cannot load sound \"" + path + "\": " + Mix_GetError());
    }
    effects_.emplace(path, chunk);
    return chunk;
}

void SdlAudio::playEffect(const std::string& path) {
    if (!open_) return;
    // With every channel busy the effect is dropped: a burst of coins needs no queue.
    if (Mix_Chunk* chunk = effect(path)) Mix_PlayChannel(-1, chunk, 0);
}

void SdlAudio::playMusic(const std::string& path) {
    // The same track again keeps playing; one that failed to load is not retried.
    if (path == music_) return;
    music_ = path;
    if (!open_) return;
    Mix_HaltMusic();
    if (track_) Mix_FreeMusic(track_);
    track_ = nullptr;
    auto file = resources_.soundFile(path);
    if (!file) return;
    track_ = Mix_LoadMUS(file->c_str());
    if (!track_) {
        logWarning("cannot load music \"" + path + "\": " + Mix_GetError());
        return;
    }
    if (Mix_PlayMusic(track_, -1) != 0)
        logWarning("cannot play music \"" + path + "\": " + Mix_GetError());
}

void SdlAudio::stopMusic() {
    music_.clear();
    if (!open_) return;
    Mix_HaltMusic();
    if (track_) Mix_FreeMusic(track_);
    track_ = nullptr;
}

}  // namespace bellacove::engine::sdl
