/*
 * Moves a list by shifting its content element: the offset is the content's position along the
 * scroll axis, negated, so it is not stored separately. Each frame stepScroll either springs an
 * overshot list back or lets it coast, never both. The clip queries follow the clippedBy links
 * from an element and test or intersect each rectangle on the way.
 */
#include "engine/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/Element.h"

namespace bellacove::engine {
namespace {

// Momentum keeps this share of its speed after one second of coasting.
constexpr float kDecelerationPerSecond = 0.135f;
// Below this speed (reference px per second) the list stops.
constexpr float kRestSpeed = 8.f;
// How quickly a list pulled past an end returns (per second, exponential).
constexpr float kSpringRate = 12.f;

bool vertical(const Element& viewport) {
    return viewport.scrollPart()->axis == ScrollAxis::Vertical;
}

}  // namespace

Element* scrollContent(const Element& viewport) {
    if (!viewport.scrollPart() || viewport.children().empty()) return nullptr;
    return viewport.children().front().get();
}

float scrollOffset(const Element& viewport) {
    const Element* content = scrollContent(viewport);
    if (!content) return 0;
    const Vec2& p = content->transform().position;
    return 0.f - (vertical(viewport) ? p.y : p.x);  // never -0 at the start
}

float maxScrollOffset(const Element& viewport) {
    const ScrollView* view = viewport.scrollPart();
    return view ? std::max(0.f, view->extent - view->viewLength) : 0;
}

void setScrollOffset(Element& viewport, float offset) {
    Element* content = scrollContent(viewport);
    if (!content) return;
    Vec2& p = content->transform().position;
    (vertical(viewport) ? p.y : p.x) = -offset;
}

Element* scrollViewOf(Element& e) {
    for (Element* at = &e; at; at = at->parent())
        if (at->scrollPart()) return at;
    return nullptr;
}

bool insideClips(const Element& e, Vec2 p) {
    for (const Element* c = e.clippedBy; c; c = c->clippedBy)
        if (!c->screenRect.contains(p)) return false;
    return true;
}

RectF visibleRect(const Element& e) {
    RectF r = e.screenRect;
    for (const Element* c = e.clippedBy; c; c = c->clippedBy) r = r.intersection(c->screenRect);
    return r;
}

void stepScroll(Element& viewport, float dt) {
    ScrollView& view = *viewport.scrollPart();
    if (view.held || dt <= 0) return;
    float offset = scrollOffset(viewport);
    float target = std::clamp(offset, 0.f, maxScrollOffset(viewport));
    // Past an end the spring replaces momentum, and the excess shrinks by exp(-12 * dt). With a
    // maximum of 100 and an offset of 130, a 1/60 s frame leaves about 124.6.
    if (offset != target) {
        view.velocity = 0;
        offset = target + (offset - target) * std::exp(-kSpringRate * dt);
        // An exponential never quite reaches its target, so the last half pixel is snapped.
        if (std::abs(offset - target) < 0.5f) offset = target;
        setScrollOffset(viewport, offset);
        return;
    }
    if (view.velocity == 0) return;
    // Not clamped, so coasting may overshoot an end; the spring branch takes over in the next
    // step.
    setScrollOffset(viewport, offset + view.velocity * dt);
    // Using dt as the exponent keeps the slowdown independent of frame rate: 1000 px/s becomes 135
    // after one second, however many steps that takes.
    view.velocity *= std::pow(kDecelerationPerSecond, dt);
    if (std::abs(view.velocity) < kRestSpeed) view.velocity = 0;
}

}  // namespace bellacove::engine
