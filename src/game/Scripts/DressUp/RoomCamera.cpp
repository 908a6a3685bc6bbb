/*
 * Recomputes the orthographic camera every frame, so a changed screen shape is followed at once.
 */
#include "game/Scripts/DressUp/RoomCamera.h"

#include <algorithm>

#include "engine/Element.h"
#include "engine/Host.h"
#include "engine/Scene.h"

namespace bellacove::game {

void RoomCamera::fit() {
    engine::Vec2 screen = host().gameArea();
    if (screen.x <= 0 || screen.y <= 0) return;
    engine::Camera& cam = element().scene()->camera();
    // At 1080 by 1920 the width would allow 9.78, so 8.3 wins; a square screen gets 5.5.
    float half = std::min(kHalfHeight, kHalfWidth * screen.y / screen.x);
    float y = kWallFoot + half * (2 * kWallFootOnScreen - 1);
    cam.orthographicSize = half;
    cam.position = {0, std::clamp(y, kBottom + half, kTop - half)};
}

}  // namespace bellacove::game
