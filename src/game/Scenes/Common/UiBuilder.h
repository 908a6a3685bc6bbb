#pragma once
// The compact builder that scene files use: make an element, place it on the 1080 x 1920
// reference, give it a picture or a text, bind a press to a component's handler.

#include <string>

#include "engine/Component.h"
#include "engine/Element.h"

namespace bellacove::game::ui {

/// Anchor points of the parent's rectangle.
struct Anchor {
    float x;
    float y;
};
inline constexpr Anchor kCenter{0.5f, 0.5f};
inline constexpr Anchor kTop{0.5f, 0.f};
inline constexpr Anchor kBottom{0.5f, 1.f};
inline constexpr Anchor kTopLeft{0.f, 0.f};
inline constexpr Anchor kTopRight{1.f, 0.f};
inline constexpr Anchor kBottomLeft{0.f, 1.f};
inline constexpr Anchor kBottomRight{1.f, 1.f};

/// A child placed with its centre at (x, y) reference pixels from the anchor point.
engine::Element& place(engine::Element& parent, std::string name, Anchor anchor, float x, float y,
                       float w, float h);
/// A scrolling list, the viewport `name` placed like `place` but with (x, y) at the middle of its
/// top edge (vertical) or of its left edge (horizontal). Returns its content `contentName`,
/// which starts at the list's start, spans its breadth and reaches as far as its children:
/// give it a grid and the cells.
engine::Element& scrollList(engine::Element& parent, std::string name, std::string contentName,
                            Anchor anchor, float x, float y, float w, float h,
                            engine::ScrollAxis axis = engine::ScrollAxis::Vertical);
/// A child that fills its parent.
engine::Element& fill(engine::Element& parent, std::string name);

engine::Element& image(engine::Element& parent, std::string name, std::string sprite, Anchor anchor,
                       float x, float y, float w, float h);
engine::Element& label(engine::Element& parent, std::string name, std::string text, float fontSize,
                       engine::Color color, Anchor anchor, float x, float y, float w, float h);

/// Makes `e` a button whose press runs `handler` of component `c`, addressable as
/// @Type.Handler.
template <class C>
void bindPress(engine::Element& e, C& c, std::string handlerName, void (C::*handler)()) {
    auto& b = e.button();
    b.handlerComponent = std::string(c.typeName());
    b.handlerName = std::move(handlerName);
    b.onPress = [&c, handler] { (c.*handler)(); };
}

engine::Color rgb(unsigned hex);

/// Softens a tab button that its manager tints to mark it unselected: the same picture drawn
/// over it, untinted and half clear, so the other tabs read as lighter tabs rather than dark,
/// disabled tiles; the selected one (tinted white) is unchanged.
void softenTab(engine::Element& tab, const std::string& picture);

}  // namespace bellacove::game::ui
