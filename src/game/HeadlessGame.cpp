/*
 * Owns what outlives a single game, namely the options, resources, recorded audio and virtual
 * clock, and builds a new Game on them at each launch, which frames() then drives step by step.
 */
#include "game/HeadlessGame.h"

#include <cmath>

#include "engine/Log.h"
#include "platform/Browser.h"

namespace bellacove::game {

HeadlessGame::HeadlessGame(GameOptions options, int64_t startMillis)
    : options_(std::move(options)), clock_(startMillis) {
    if (options_.contentDir.empty()) options_.contentDir = Game::defaultContentDir();
    resources_ = std::make_unique<engine::Resources>(options_.contentDir);
    // No browser window opens from a headless run: the address goes to the log instead.
    platform::Browser::setLauncher([](const std::vector<std::string>& argv) {
        engine::logInfo("browser: " + (argv.size() > 1 ? argv.back() : std::string()));
        return true;
    });
}

HeadlessGame::~HeadlessGame() {
    game_.reset();
    platform::Browser::setLauncher({});
}

void HeadlessGame::launch() {
    // The old game must end before the new one is built: its destructor uninstalls the global
    // services, which would otherwise wipe the new game's.
    game_.reset();
    audio_.stopMusic();
    game_ = std::make_unique<Game>(options_, *resources_, audio_, clock_);
    if (launchHook_) launchHook_(*game_);
    game_->start();
}

void HeadlessGame::relaunch() {
    if (game_) game_->close();
    launch();
}

void HeadlessGame::frames(long long n) {
    for (long long i = 0; i < n; ++i) {
        clock_.advance(kFrame);
        game_->host().step(kFrame);
    }
}

void HeadlessGame::run(double seconds) {
    // Rounds to the nearest frame: 0.51 seconds is 30.6, so 31 frames.
    frames(std::llround(seconds * 60.0));
}

}  // namespace bellacove::game
