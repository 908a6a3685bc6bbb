/*
 * Centres its element on the camera and resizes it at creation and on each update, so changes of
 * camera or screen size are followed.
 */
#include "game/Scripts/Global/CoverCamera.h"

#include <algorithm>

#include "engine/Host.h"

namespace bellacove::game {

void CoverCamera::fit() {
    engine::Element& e = element();
    const engine::Camera& cam = e.scene()->camera();
    engine::Vec2 screen = host().screenSize();
    if (screen.x <= 0 || screen.y <= 0 || !e.spritePart()) return;
    auto native = host().resources().imageSize(e.spritePart()->path);
    float aspect = native && native->y > 0 ? native->x / native->y : 9.f / 16.f;
    float viewH = 2 * cam.orthographicSize;
    float viewW = viewH * screen.x / screen.y;
    // With viewH 10, viewW 5 and aspect 0.5625 the width is 5.625 and the height 10: the sides are
    // cropped.
    float w = std::max(viewW, viewH * aspect);
    e.at(cam.position.x, cam.position.y).sized(w, w / aspect);
}

}  // namespace bellacove::game
