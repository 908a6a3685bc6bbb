#pragma once
// The game on the virtual clock with recorded audio: what tests and the QA driver play.
// Frames run at 60 per second; host time, fixed ticks and the wall clock move together,
// and the wall clock can also jump on its own, as if the game had been closed.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/AudioBackend.h"
#include "engine/WallClock.h"
#include "game/Game.h"

namespace bellacove::game {

class HeadlessGame {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    HeadlessGame(GameOptions options, int64_t startMillis);
    ~HeadlessGame();

    /// Starts the game at the title scene.
    void launch();
    /// Ends the game as closing the app would, and starts it again on the same store.
    void relaunch();
    /// Called with each new game before it starts (at every launch and relaunch).
    void setLaunchHook(std::function<void(Game&)> hook) { launchHook_ = std::move(hook); }

    void frames(long long n);
    /// Advances by whole frames: round(seconds * 60).
    void run(double seconds);

    Game& game() { return *game_; }
    engine::Host& host() { return game_->host(); }
    engine::RecordingAudio& audio() { return audio_; }
    engine::Resources& resources() { return *resources_; }
    engine::VirtualWallClock& clock() { return clock_; }
    GameOptions& options() { return options_; }

private:
    GameOptions options_;
    std::unique_ptr<engine::Resources> resources_;
    engine::RecordingAudio audio_;
    engine::VirtualWallClock clock_;
    std::unique_ptr<Game> game_;
    std::function<void(Game&)> launchHook_;
};

}  // namespace bellacove::game
