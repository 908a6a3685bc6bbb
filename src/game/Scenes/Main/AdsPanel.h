#pragma once
// The offer of a rewarded ad (the panel behind the hub's ad button), the black cover raised
// while an ad shows, and the managers of the rewarded ad and the banner, which live on for
// the rest of the run once the hub has created them.

#include "engine/Scene.h"

namespace bellacove::game {

void buildAdsPanel(engine::Scene& scene, engine::Element& managers);

}  // namespace bellacove::game
