// Layout: interface elements by anchors in reference pixels, world elements under the camera.
#include <cmath>

#include "engine/Host.h"

namespace bellacove::engine {

float Host::canvasScale() const {
    return scene_ ? scene_->canvasScaler().scaleFor(screen_) : 1.f;
}

Vec2 Host::screenToWorld(Vec2 p) const {
    return scene_ ? scene_->camera().screenToWorld(p, screen_) : p;
}

Vec2 Host::worldToScreen(Vec2 p) const {
    return scene_ ? scene_->camera().worldToScreen(p, screen_) : p;
}

void Host::layoutInterface(Element& e, RectF parent, float scale, bool shownOnly) {
    if (shownOnly && !e.activeSelf()) return;
    const Transform& t = e.transform();
    Vec2 size = t.size;
    if (const Sprite* s = e.spritePart(); s && s->nativeSize && !s->path.empty())
        if (auto native = resources_.imageSize(s->path)) size = *native;
    float ax0 = parent.x + parent.w * t.anchorMin.x, ay0 = parent.y + parent.h * t.anchorMin.y;
    float ax1 = parent.x + parent.w * t.anchorMax.x, ay1 = parent.y + parent.h * t.anchorMax.y;
    bool native = e.spritePart() && e.spritePart()->nativeSize;
    float w = native ? size.x : (ax1 - ax0) + size.x;
    float h = native ? size.y : (ay1 - ay0) + size.y;
    w *= t.scale.x;
    h *= t.scale.y;
    float px = ax0 + (ax1 - ax0) * t.pivot.x + t.position.x;
    float py = ay0 + (ay1 - ay0) * t.pivot.y + t.position.y;
    RectF rect{px - w * t.pivot.x, py - h * t.pivot.y, w, h};
    e.screenRect = {rect.x * scale, rect.y * scale, rect.w * scale, rect.h * scale};
    if (const GridLayout* g = e.gridPart(); g && g->columns > 0) {
        int k = 0;
        for (auto& c : e.children()) {
            if (!c->activeSelf()) {
                if (!shownOnly) layoutInterface(*c, rect, scale, false);
                continue;
            }
            int col = k % g->columns, row = k / g->columns;
            ++k;
            RectF cell{rect.x + g->start.x + static_cast<float>(col) * (g->cell.x + g->spacing.x),
                       rect.y + g->start.y + static_cast<float>(row) * (g->cell.y + g->spacing.y),
                       g->cell.x, g->cell.y};
            layoutInterface(*c, cell, scale, shownOnly);
        }
        return;
    }
    for (auto& c : e.children()) layoutInterface(*c, rect, scale, shownOnly);
}

void Host::layoutWorld(Element& e, Vec2 parentPos, Vec2 parentScale, const Camera& cam,
                       bool shownOnly) {
    if (shownOnly && !e.activeSelf()) return;
    const Transform& t = e.transform();
    Vec2 pos = parentPos + t.position * parentScale;
    Vec2 scale = parentScale * t.scale;
    Vec2 size = t.size;
    if (const Sprite* s = e.spritePart(); s && (size.x <= 0 || size.y <= 0) && !s->path.empty())
        if (auto native = resources_.imageSize(s->path)) size = *native * 0.01f;
    size = size * scale;
    Vec2 topLeft{pos.x - size.x * t.pivot.x, pos.y + size.y * (1 - t.pivot.y)};
    Vec2 a = cam.worldToScreen(topLeft, screen_);
    float ppu = cam.pixelsPerUnit(screen_);
    e.screenRect = {a.x, a.y, size.x * ppu, size.y * ppu};
    for (auto& c : e.children()) layoutWorld(*c, pos, scale, cam, shownOnly);
}

void Host::layout() {
    layoutTree(false);
}

void Host::layoutTree(bool shownOnly) {
    shownSinceLayout_ = false;
    for (Scene* s : {scene_.get(), persistent_.get()}) {
        if (!s) continue;
        float scale = s == persistent_.get() ? canvasScale() : s->canvasScaler().scaleFor(screen_);
        RectF ref{0, 0, screen_.x / scale, screen_.y / scale};
        layoutInterface(s->canvas(), ref, scale, shownOnly);
        const Camera& cam = scene_ ? scene_->camera() : s->camera();
        layoutWorld(s->world(), {0, 0}, {1, 1}, cam, shownOnly);
    }
}
}  // namespace bellacove::engine
