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
    // The stage's middle sits at the band's middle.
    float bandMidFromTop = top + bandH / 2;
    float stageMidY = (kTop + kBottom) / 2;
    float half = area.y / (2 * ppu);
    float y = stageMidY - (area.y / 2 - bandMidFromTop) / ppu;
    return {{(kLeft + kRight) / 2, y}, half};
}

void StageCamera::fit() {
    engine::Vec2 area = host().gameArea();
    if (area.x <= 0 || area.y <= 0) return;
    engine::Camera& cam = element().scene()->camera();
    View v = viewFor(area, host().canvasScale());
    cam.position = v.position;
    cam.orthographicSize = v.orthographicSize;
}

}  // namespace bellacove::game
