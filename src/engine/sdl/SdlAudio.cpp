#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <utility>

#include "engine/Log.h"

namespace bellacove::engine::sdl {

// SDL2_mixer and the codecs it brings (a synthesiser, its sound servers, a dozen decoders)
// are loaded when the device opens, after the first frame, not with the program: linking
// them costs every start several milliseconds before main.
// clang-format off
#define BELLACOVE_MIXER_CALLS(X) \
    X(Mix_Init)                  \
    X(Mix_Quit)                  \
    X(Mix_OpenAudio)             \
    X(Mix_CloseAudio)            \
    X(Mix_AllocateChannels)      \
    X(Mix_LoadWAV_RW)            \
    X(Mix_FreeChunk)             \
    X(Mix_PlayChannelTimed)      \
    X(Mix_HaltChannel)           \
    X(Mix_LoadMUS)               \
    X(Mix_FreeMusic)             \
    X(Mix_PlayMusic)             \
    X(Mix_HaltMusic)
// clang-format on

struct Mixer {
#define BELLACOVE_MIXER_CALL(name) decltype(&::name) name = nullptr;
    BELLACOVE_MIXER_CALLS(BELLACOVE_MIXER_CALL)
#undef BELLACOVE_MIXER_CALL
};

namespace {

// Loaded once and kept: null when the library or one of its calls is missing (logged).
const Mixer* mixer() {
    static const Mixer* loaded = []() -> const Mixer* {
        void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            logWarning(std::string("no audio (cannot load SDL2_mixer: ") + dlerror() + ")");
            return nullptr;
        }
        static Mixer m;
        bool complete = true;
#define BELLACOVE_MIXER_CALL(name)                                   \
    m.name = reinterpret_cast<decltype(&::name)>(dlsym(lib, #name)); \
    if (!m.name) {                                                   \
        logWarning("no audio (SDL2_mixer has no " #name ")");        \
        complete = false;                                            \
    }
        BELLACOVE_MIXER_CALLS(BELLACOVE_MIXER_CALL)
#undef BELLACOVE_MIXER_CALL
        return complete ? &m : nullptr;
    }();
    return loaded;
}

}  // namespace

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
    mix_ = mixer();
    if (!mix_) return;
    mix_->Mix_Init(MIX_INIT_OGG);
    if (mix_->Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logWarning(std::string("no audio device (") + SDL_GetError() + "); the game runs silent");
        mix_->Mix_Quit();
        // The subsystem stays up until the end: shutting it down joins SDL's device watcher,
        // which may be asleep for 100 ms, and that would hold up the first frame.
        return;
    }
    mix_->Mix_AllocateChannels(kChannels);
    open_ = true;
    if (!music_.empty()) playMusic(std::exchange(music_, {}));
}

SdlAudio::~SdlAudio() {
    if (!open_) {
        if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mix_->Mix_HaltMusic();
    if (track_) mix_->Mix_FreeMusic(track_);
    mix_->Mix_HaltChannel(-1);
    for (auto& [path, chunk] : effects_)
        if (chunk) mix_->Mix_FreeChunk(chunk);
    mix_->Mix_CloseAudio();
    mix_->Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::effect(const std::string& path) {
    if (auto it = effects_.find(path); it != effects_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (auto file = resources_.soundFile(path)) {  // logs a missing one once
        chunk = mix_->Mix_LoadWAV_RW(SDL_RWFromFile(file->c_str(), "rb"), 1);
        if (!chunk) logWarning("cannot load sound \"" + path + "\": " + SDL_GetError());
    }
    effects_.emplace(path, chunk);
    return chunk;
}

void SdlAudio::playEffect(const std::string& path) {
    if (!open_) return;
    // With every channel busy the effect is dropped: a burst of coins needs no queue.
    if (Mix_Chunk* chunk = effect(path)) mix_->Mix_PlayChannelTimed(-1, chunk, 0, -1);
}

void SdlAudio::playMusic(const std::string& path) {
    // The same track again keeps playing; one that failed to load is not retried.
    if (path == music_) return;
    music_ = path;
    if (!open_) return;
    mix_->Mix_HaltMusic();
    if (track_) mix_->Mix_FreeMusic(track_);
    track_ = nullptr;
    auto file = resources_.soundFile(path);
    if (!file) return;
    track_ = mix_->Mix_LoadMUS(file->c_str());
    if (!track_) {
        logWarning("cannot load music \"" + path + "\": " + SDL_GetError());
        return;
    }
    if (mix_->Mix_PlayMusic(track_, -1) != 0)
        logWarning("cannot play music \"" + path + "\": " + SDL_GetError());
}

void SdlAudio::stopMusic() {
    music_.clear();
    if (!open_) return;
    mix_->Mix_HaltMusic();
    if (track_) mix_->Mix_FreeMusic(track_);
    track_ = nullptr;
}

}  // namespace bellacove::engine::sdl
