/*
 * Keeps one global pointer to the running game's services, through which the accessors below reach
 * each one.
 */
#include "game/Platform/Services.h"

#include <cassert>

#include "platform/ServiceConfig.h"

namespace bellacove::game {
namespace {
// Not owned: the installer keeps the set alive and installs null before it goes.
GameServices* installed = nullptr;
}

GameServices& services() {
    assert(installed && "no game services installed");
    return *installed;
}

void installServices(GameServices* s) {
    installed = s;
}

engine::Host& host() {
    return *services().host;
}
platform::PreferencesStore& store() {
    return *services().store;
}
platform::Culture& culture() {
    return *services().culture;
}
platform::Random& random() {
    return *services().random;
}
engine::WallClock& wallClock() {
    return *services().wallClock;
}
platform::MainThreadDispatcher& dispatcher() {
    return *services().dispatcher;
}
std::string config(std::string_view name) {
    const platform::ServiceConfig* c = services().config;
    // Without a loaded configuration, names read as empty instead of failing.
    return c ? c->get(name) : std::string();
}

}  // namespace bellacove::game
