#include "game/Scenes/Main/PlayScreen.h"

namespace bellacove::game {

void buildPlayScreen(engine::Scene&, engine::Element&) {}

}  // namespace bellacove::game
