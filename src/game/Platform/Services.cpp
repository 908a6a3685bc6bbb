#include "game/Platform/Services.h"

#include <cassert>

namespace bellacove::game {
namespace {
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

}  // namespace bellacove::game
