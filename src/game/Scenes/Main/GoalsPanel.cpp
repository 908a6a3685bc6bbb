#include "game/Scenes/Main/GoalsPanel.h"

namespace bellacove::game {

void buildGoalsPanel(engine::Scene&, engine::Element&) {}

}  // namespace bellacove::game
