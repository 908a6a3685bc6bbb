#pragma once
// What every scene has: the scene-flow manager, the loading overlays and the screen scaler.

#include "engine/Scene.h"

namespace bellacove::game {

class LoadingManager;

/// Adds the managers and overlays every scene needs. `comingIn`: show the incoming overlay
/// as the scene starts.
LoadingManager& addSceneBase(engine::Scene& scene, bool comingIn = true);

/// Drawing order of the loading overlays: above everything else of a scene.
inline constexpr int kOverlayOrder = 100;

}  // namespace bellacove::game
