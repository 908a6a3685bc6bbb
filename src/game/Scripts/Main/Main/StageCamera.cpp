/*
 * Refits the scene's camera on creation and on every update, so a change in the game area or
 * canvas scale is followed without any event.
 */
#include "game/Scripts/Main/Main/StageCamera.h"

#include <algorithm>

#include "engine/Element.h"
#include "engine/Host.h"
#include "engine/Scene.h"

namespace bellacove::game {

StageCamera::View StageCamera::viewFor(engine::Vec2 area, float canvasScale) {
    float top = kTopBand * canvasScale;
    float bandH = std::max(1.f, area.y - (kTopBand + kBottomBand) * canvasScale);
    // The tighter fit wins: an area of 1080 by 1920 at scale 1 leaves a band of 1400, and
    // min(168.75, 177.2) gives 168.75 pixels per unit, about 67 spare pixels and a camera y near
    // 0.99.
    float ppu = std::min(area.x / (kRight - kLeft), bandH / (kTop - kBottom));
    float spare = bandH - (kTop - kBottom) * ppu;
    float stageTopFromTop = top + spare * kSpareAbove;
    float half = area.y / (2 * ppu);
    // The camera's middle, the screen's middle, lies that far below the stage's top.
    float y = kTop - (area.y / 2 - stageTopFromTop) / ppu;
    return {{(kLeft + kRight) / 2, y}, half};
}

void StageCamera::fit() {
    engine::Vec2 area = host().gameArea();
    // An empty area would make the scale zero and the divisions by it meaningless, so the camera
    // keeps its last view.
    if (area.x <= 0 || area.y <= 0) return;
    engine::Camera& cam = element().scene()->camera();
    View v = viewFor(area, host().canvasScale());
    cam.position = v.position;
    cam.orthographicSize = v.orthographicSize;
}

}  // namespace bellacove::game
