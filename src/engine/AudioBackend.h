#pragma once

#include <string>
#include <vector>

namespace bellacove::engine {

/// One-shot effects that overlap, and one looping music track. Paths are resource paths
/// ("Sound/Coin"); a backend resolves them through the host's resources.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playEffect(const std::string& path) = 0;
    virtual void playMusic(const std::string& path) = 0;  ///< loops until stopped
    virtual void stopMusic() = 0;
    virtual bool musicPlaying() const = 0;
};

/// Records every call: the headless backend, which tests and the QA driver read back.
class RecordingAudio final : public AudioBackend {
public:
    struct Event {
        enum Kind { Effect, MusicStart, MusicStop } kind;
        std::string path;
    };
    void playEffect(const std::string& path) override { events_.push_back({Event::Effect, path}); }
    void playMusic(const std::string& path) override {
        events_.push_back({Event::MusicStart, path});
        music_ = path;
    }
    void stopMusic() override {
        if (!music_.empty()) events_.push_back({Event::MusicStop, music_});
        music_.clear();
    }
    bool musicPlaying() const override { return !music_.empty(); }
    const std::string& music() const { return music_; }
    const std::vector<Event>& events() const { return events_; }
    void clear() { events_.clear(); }

private:
    std::vector<Event> events_;
    std::string music_;
};

}  // namespace bellacove::engine
