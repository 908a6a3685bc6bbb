#include "game/Scenes/Main/ShoppingPanel.h"

namespace bellacove::game {

void buildShoppingPanel(engine::Scene&, engine::Element&) {}

}  // namespace bellacove::game
