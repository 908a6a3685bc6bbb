#pragma once
// The services the game's components reach: the host, the preferences store, the culture,
// the device facts, the seeded random source and the wall clock. One set is installed by
// the Game that runs; components reach it through these functions, as they would reach the
// engine's own statics on a phone.

#include <string>
#include <string_view>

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
class AdService;
class ConsentService;
class ServiceConfig;
}  // namespace bellacove::platform

namespace bellacove::game {

struct GameServices {
    engine::Host* host = nullptr;
    platform::PreferencesStore* store = nullptr;
    platform::Culture* culture = nullptr;
    platform::Random* random = nullptr;
    platform::MainThreadDispatcher* dispatcher = nullptr;
    engine::WallClock* wallClock = nullptr;
    platform::AdService* ads = nullptr;
    platform::ConsentService* consent = nullptr;
    const platform::ServiceConfig* config = nullptr;  ///< ad units, keyword, web pages
    std::string deviceLanguage = "Unknown";           ///< one of the English language names
    bool developer = false;                           ///< the developer panel is offered
};

/// The installed set; asserts that one is installed.
GameServices& services();
void installServices(GameServices* services);

engine::Host& host();
platform::PreferencesStore& store();
platform::Culture& culture();
platform::Random& random();
engine::WallClock& wallClock();
platform::MainThreadDispatcher& dispatcher();
/// A value of content/Config/Services.conf; empty when absent.
std::string config(std::string_view name);

}  // namespace bellacove::game
