#pragma once
// The services the game's components reach: the host, the preferences store, the culture,
// the device facts, the seeded random source and the wall clock. One set is installed by
// the Game that runs; components reach it through these functions, as they would reach the
// engine's own statics on a phone.

#include <string>

#include "engine/Geometry.h"

namespace bellacove::engine {
class Host;
class WallClock;
}  // namespace bellacove::engine

namespace bellacove::platform {
class PreferencesStore;
class Culture;
class Random;
class MainThreadDispatcher;
}  // namespace bellacove::platform

namespace bellacove::game {

struct GameServices {
    engine::Host* host = nullptr;
    platform::PreferencesStore* store = nullptr;
    platform::Culture* culture = nullptr;
    platform::Random* random = nullptr;
    platform::MainThreadDispatcher* dispatcher = nullptr;
    engine::WallClock* wallClock = nullptr;
    std::string deviceLanguage = "Unknown";  ///< one of the English language names
    bool developer = false;                  ///< the developer panel is offered
};

/// The installed set; asserts that one is installed.
GameServices& services();
void installServices(GameServices* services);

engine::Host& host();
platform::PreferencesStore& store();
platform::Culture& culture();
platform::Random& random();
engine::WallClock& wallClock();

}  // namespace bellacove::game
