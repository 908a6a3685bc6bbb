#include "game/Scripts/Global/PointAt.h"

#include <algorithm>

#include "engine/Element.h"
#include "engine/Host.h"
#include "engine/Scene.h"

namespace bellacove::game {

void PointAt::place() {
    engine::Element& self = element();
    engine::Scene* scene = self.scene();
    engine::Element* target = scene ? scene->canvas().find(targetPath_) : nullptr;
    // Not laid out yet: it stays where the scene put it until the next frame.
    if (!target || !target->activeInTree() || target->screenRect.w <= 0) return;
    const float k = host().canvasScale();
    const engine::RectF& r = target->screenRect;
    engine::Vec2 at{r.x + r.w / 2 + offset_.x * k, r.y + offset_.y * k};
    const float half = self.transform().size.x * k / 2;
    const float width = host().screenSize().x;
    if (width > 2 * half) at.x = std::clamp(at.x, half, width - half);
    self.transform().position = host().positionAt(self, at);
}

}  // namespace bellacove::game
