#pragma once
// Scrolling lists: the element with a ScrollView part is the viewport, its first child the
// content. These read and move a list by code and answer what a clip leaves visible; the host
// drives drags, momentum, the spring back and the wheel with them.

#include "engine/Geometry.h"

namespace bellacove::engine {

class Element;

/// The scrolled content of a viewport (its first child), or null.
Element* scrollContent(const Element& viewport);
/// How far the list has moved from its start, in reference pixels (0 at the start).
float scrollOffset(const Element& viewport);
/// The largest resting offset, from the last layout (0 when everything fits).
float maxScrollOffset(const Element& viewport);
/// Moves the list to `offset`, unclamped: past an end the spring brings it back.
void setScrollOffset(Element& viewport, float offset);
/// The nearest viewport at or above e, or null.
Element* scrollViewOf(Element& e);
/// Whether p lies inside every list that clips e.
bool insideClips(const Element& e, Vec2 p);
/// The part of e's last laid-out rectangle that its lists leave visible (w or h 0 if none).
RectF visibleRect(const Element& e);
/// One frame of a list that no finger holds: it coasts, slows, and springs back past its ends.
void stepScroll(Element& viewport, float dt);

}  // namespace bellacove::engine
