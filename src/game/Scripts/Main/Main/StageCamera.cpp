#include "game/Scripts/Main/Main/StageCamera.h"

#include <algorithm>

#include "engine/Element.h"
#include "engine/Host.h"
#include "engine/Scene.h"

namespace bellacove::game {

StageCamera::View StageCamera::viewFor(engine::Vec2 area, float canvasScale) {
    float top = kTopBand * canvasScale;
    float bandH = std::max(1.f, area.y - (kTopBand + kBottomBand) * canvasScale);
    float ppu = std::min(area.x / (kRight - kLeft), bandH / (kTop - kBottom));
    float spare = bandH - (kTop - kBottom) * ppu;
    float stageTopFromTop = top + spare * kSpareAbove;
    float half = area.y / (2 * ppu);
    // The camera's middle, the screen's middle, lies that far below the stage's top.
    float y = kTop - (area.y / 2 - stageTopFromTop) / ppu;
    return {{(kLeft + kRight) / 2, y}, half};
}

void StageCamera::fitAhead(engine::Scene& scene, engine::Vec2 gameArea) {
    if (gameArea.x <= 0 || gameArea.y <= 0) return;
    View v = viewFor(gameArea, scene.canvasScaler().scaleFor(gameArea));
    scene.camera().position = v.position;
    scene.camera().orthographicSize = v.orthographicSize;
}

void StageCamera::fit() {
    // The scene's own scale, not the shown scene's: the same whether it is built ahead or
    // entered.
    fitAhead(*element().scene(), host().gameArea());
}

}  // namespace bellacove::game
