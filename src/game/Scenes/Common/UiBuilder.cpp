/*
 * Creates interface elements for the scene builders and sets their place, picture or text in one
 * call. image and label go through place, which anchors a fixed-size element to a point of its
 * parent, with y growing downwards; fill stretches the element over its parent instead. The new
 * element is returned so that callers can go on adjusting it.
 */
#include "game/Scenes/Common/UiBuilder.h"

namespace bellacove::game::ui {

engine::Element& place(engine::Element& parent, std::string name, Anchor anchor, float x, float y,
                       float w, float h) {
    auto& e = parent.child(std::move(name));
    e.anchored(anchor.x, anchor.y).at(x, y).sized(w, h);
    return e;
}

engine::Element& scrollList(engine::Element& parent, std::string name, std::string contentName,
                            Anchor anchor, float x, float y, float w, float h,
                            engine::ScrollAxis axis) {
    bool vertical = axis == engine::ScrollAxis::Vertical;
    auto& view = place(parent, std::move(name), anchor, x, y, w, h);
    // Moves the reference point from the centre to the edge where the list starts, so a change of
    // height or width leaves that edge where it is.
    view.transform().pivot = vertical ? engine::Vec2{0.5f, 0} : engine::Vec2{0, 0.5f};
    view.scroll().axis = axis;
    auto& content = view.child(std::move(contentName));
    engine::Transform& t = content.transform();
    // The anchors span the viewport across the scroll direction and have no extent along it: a
    // vertical list gets full width and zero height of its own.
    t.anchorMin = {0, 0};
    t.anchorMax = vertical ? engine::Vec2{1, 0} : engine::Vec2{0, 1};
    t.pivot = {0, 0};
    t.size = {0, 0};
    t.position = {0, 0};
    return content;
}

engine::Element& fill(engine::Element& parent, std::string name) {
    auto& e = parent.child(std::move(name));
    e.stretched();
    return e;
}

engine::Element& image(engine::Element& parent, std::string name, std::string sprite, Anchor anchor,
                       float x, float y, float w, float h) {
    auto& e = place(parent, std::move(name), anchor, x, y, w, h);
    e.sprite().path = std::move(sprite);
    return e;
}

engine::Element& label(engine::Element& parent, std::string name, std::string text, float fontSize,
                       engine::Color color, Anchor anchor, float x, float y, float w, float h) {
    auto& e = place(parent, std::move(name), anchor, x, y, w, h);
    auto& t = e.text();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.color = color;
    return e;
}

// Takes 0xRRGGBB: 0x8E3B5E gives 142, 59, 94. Bits above the lowest 24 are ignored.
engine::Color rgb(unsigned hex) {
    return engine::Color::fromRgba8((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff);
}

void softenTab(engine::Element& tab, const std::string& picture) {
    auto& face = fill(tab, "Face");
    face.sprite().path = picture;
    // The tab below shows through at 40%: where its tint darkens white to 0.5, the result is 0.6 +
    // 0.4 * 0.5 = 0.8.
    face.sprite().tint = {1, 1, 1, 0.6f};
}

}  // namespace bellacove::game::ui
