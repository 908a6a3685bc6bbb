// Layout: interface elements by anchors in reference pixels, world elements under the camera.
#include <algorithm>
#include <cmath>

#include "engine/Host.h"

namespace bellacove::engine {

float Host::canvasScale() const {
    return scene_ ? scene_->canvasScaler().scaleFor(gameArea()) : 1.f;
}

Vec2 Host::screenToWorld(Vec2 p) const {
    return scene_ ? scene_->camera().screenToWorld(p, gameArea()) : p;
}

Vec2 Host::worldToScreen(Vec2 p) const {
    return scene_ ? scene_->camera().worldToScreen(p, gameArea()) : p;
}

Vec2 Host::screenToCanvas(Vec2 screen) const {
    return screen * (1 / canvasScale());
}

Vec2 Host::canvasToScreen(Vec2 canvas) const {
    return canvas * canvasScale();
}

Vec2 Host::worldPositionOf(const Element& e) const {
    Vec2 pos = e.transform().position;
    for (const Element* p = e.parent(); p; p = p->parent())
        pos = p->transform().position + pos * p->transform().scale;
    return pos;
}

Vec2 Host::screenToLocal(const Element& e, Vec2 screen) const {
    if (e.space() == Space::World) return screenToWorld(screen) - worldPositionOf(e);
    const RectF& r = e.screenRect;
    return screenToCanvas(screen - Vec2{r.x, r.y});
}

Vec2 Host::positionAt(const Element& e, Vec2 screen) const {
    const Element* parent = e.parent();
    const Transform& t = e.transform();
    if (e.space() == Space::World || !parent) {
        Vec2 world = screenToWorld(screen);
        if (!parent) return world;
        // Undo the parents' offsets and scales.
        Vec2 origin = worldPositionOf(*parent);
        Vec2 scale{1, 1};
        for (const Element* p = parent; p; p = p->parent()) scale = scale * p->transform().scale;
        return {(world.x - origin.x) / scale.x, (world.y - origin.y) / scale.y};
    }
    // The pivot sits at the anchor box's pivot point plus `position`, in the parent's
    // reference pixels. A grid lays its children out in cells instead, so this does not hold
    // for a grid's own children (no draggable piece is one).
    float scale = canvasScale();
    RectF pr = parent->screenRect;
    pr = {pr.x / scale, pr.y / scale, pr.w / scale, pr.h / scale};
    float ax0 = pr.x + pr.w * t.anchorMin.x, ax1 = pr.x + pr.w * t.anchorMax.x;
    float ay0 = pr.y + pr.h * t.anchorMin.y, ay1 = pr.y + pr.h * t.anchorMax.y;
    Vec2 p = screenToCanvas(screen);
    return {p.x - (ax0 + (ax1 - ax0) * t.pivot.x), p.y - (ay0 + (ay1 - ay0) * t.pivot.y)};
}

void Host::layoutInterface(Element& e, RectF parent, float scale, bool shownOnly, Element* clip) {
    if (shownOnly && !e.activeSelf()) return;
    e.clippedBy = clip;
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
    if (ScrollView* view = e.scrollPart()) {
        for (auto& c : e.children()) layoutInterface(*c, rect, scale, shownOnly, &e);
        measureScroll(e, *view, scale);
        return;
    }
    if (const GridLayout* g = e.gridPart(); g && (g->columns > 0 || g->rows > 0)) {
        int k = 0;
        for (auto& c : e.children()) {
            if (!c->activeSelf()) {
                if (!shownOnly) layoutInterface(*c, rect, scale, false, clip);
                continue;
            }
            // Rows first; a grid of fixed rows (a horizontal list) fills each column first.
            int col = g->columns > 0 ? k % g->columns : k / g->rows;
            int row = g->columns > 0 ? k / g->columns : k % g->rows;
            ++k;
            RectF cell{rect.x + g->start.x + static_cast<float>(col) * (g->cell.x + g->spacing.x),
                       rect.y + g->start.y + static_cast<float>(row) * (g->cell.y + g->spacing.y),
                       g->cell.x, g->cell.y};
            layoutInterface(*c, cell, scale, shownOnly, clip);
        }
        return;
    }
    for (auto& c : e.children()) layoutInterface(*c, rect, scale, shownOnly, clip);
}

void Host::measureScroll(Element& viewport, ScrollView& view, float scale) {
    bool vertical = view.axis == ScrollAxis::Vertical;
    const RectF& vr = viewport.screenRect;
    view.viewLength = (vertical ? vr.h : vr.w) / scale;
    view.extent = 0;
    if (viewport.children().empty()) return;
    Element& content = *viewport.children().front();
    const RectF& cr = content.screenRect;
    // The content reaches as far as its own rectangle or its farthest shown child, and a grid
    // keeps its leading margin at the far end too.
    float start = vertical ? cr.y : cr.x;
    float end = vertical ? cr.y + cr.h : cr.x + cr.w;
    for (auto& c : content.children()) {
        if (!c->activeSelf()) continue;
        const RectF& r = c->screenRect;
        end = std::max(end, vertical ? r.y + r.h : r.x + r.w);
    }
    float margin = 0;
    if (const GridLayout* g = content.gridPart()) margin = vertical ? g->start.y : g->start.x;
    view.extent = (end - start) / scale + margin;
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
    Vec2 a = cam.worldToScreen(topLeft, gameArea());
    float ppu = cam.pixelsPerUnit(gameArea());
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
        // The kept canvas (what lies over every scene, the banner too) spans the whole screen;
        // a scene's canvas only the game's area above the banner, scaled to fit it.
        bool kept = s == persistent_.get();
        float scale = kept ? canvasScale() : s->canvasScaler().scaleFor(gameArea());
        Vec2 area = kept ? screen_ : gameArea();
        RectF ref{0, 0, area.x / scale, area.y / scale};
        layoutInterface(s->canvas(), ref, scale, shownOnly, nullptr);
        const Camera& cam = scene_ ? scene_->camera() : s->camera();
        layoutWorld(s->world(), {0, 0}, {1, 1}, cam, shownOnly);
    }
}
}  // namespace bellacove::engine
