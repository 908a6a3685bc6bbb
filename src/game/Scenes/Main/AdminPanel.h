#pragma once
#include "engine/Scene.h"
namespace bellacove::game {
/// The developer panel and the hub button that opens it (a developer run only).
void buildAdminPanel(engine::Scene& scene, engine::Element& managers);
}  // namespace bellacove::game
