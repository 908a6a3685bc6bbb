#include "game/Scenes/Common/UiBuilder.h"

namespace bellacove::game::ui {

engine::Element& place(engine::Element& parent, std::string name, Anchor anchor, float x, float y,
                       float w, float h) {
    auto& e = parent.child(std::move(name));
    e.anchored(anchor.x, anchor.y).at(x, y).sized(w, h);
    return e;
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

engine::Color rgb(unsigned hex) {
    return engine::Color::fromRgba8((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff);
}

}  // namespace bellacove::game::ui
