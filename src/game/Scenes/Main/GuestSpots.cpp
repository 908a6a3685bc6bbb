#include "game/Scenes/Main/GuestSpots.h"

namespace bellacove::game {

void buildGuestSpots(engine::Scene&, engine::Element&) {}

}  // namespace bellacove::game
