#pragma once
// engine::AudioBackend over SDL2_mixer, which is loaded when the device opens. Without an
// audio device (no sound card, as on CI) or without the library it stays silent but keeps the
// same music state, so the game behaves the same.

#include <string>
#include <unordered_map>

#include "engine/AudioBackend.h"
#include "engine/Resources.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace bellacove::engine::sdl {

struct Mixer;

class SdlAudio final : public engine::AudioBackend {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 16;  ///< effects that may overlap

    enum class Open { Now, Later };
    /// Later: silent until open(), keeping the music asked for meanwhile.
    explicit SdlAudio(engine::Resources& resources, Open when = Open::Now);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void playEffect(const std::string& path) override;
    /// Loops the track; the track already playing is not restarted.
    void playMusic(const std::string& path) override;
    void stopMusic() override;
    /// A track was asked for and not stopped, whether or not it could be heard.
    bool musicPlaying() const override { return !music_.empty(); }

    /// Opens the device (once) and starts the music asked for so far.
    void open();
    /// open() was called, whether or not a device answered.
    bool opened() const { return opened_; }
    bool deviceOpen() const { return open_; }
    const std::string& music() const { return music_; }

private:
    Mix_Chunk* effect(const std::string& path);

    engine::Resources& resources_;
    const Mixer* mix_ = nullptr;  ///< SDL2_mixer's calls, once open() has loaded it
    bool opened_ = false;
    bool open_ = false;
    bool subsystem_ = false;  ///< SDL's audio subsystem is ours to shut down
    std::unordered_map<std::string, Mix_Chunk*> effects_;  ///< null: missing or unreadable
    Mix_Music* track_ = nullptr;
    std::string music_;
};

}  // namespace bellacove::engine::sdl
