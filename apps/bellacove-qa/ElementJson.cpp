/*
 * Turns elements, geometry, colours and stored floats into ordered JSON. element() walks a subtree
 * recursively, leaving rectangles to rect() and tints to color(), while rect() and point() round
 * through rounded(). Rectangles are read as they stand, so a caller that wants current ones lays
 * out first.
 */
#include "ElementJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Component.h"

namespace bellacove::qa {

double ElementJson::rounded(double v, int decimals) {
    double scale = std::pow(10.0, decimals);
    double r = std::round(v * scale) / scale;
    // -0.004 becomes -0.4, rounds to -0.0 and would print with its sign; it equals 0, so plain 0.0
    // goes out.
    return r == 0 ? 0.0 : r;
}

Json ElementJson::rect(engine::RectF r) {
    return Json::array({rounded(r.x), rounded(r.y), rounded(r.w), rounded(r.h)});
}

Json ElementJson::point(engine::Vec2 p) {
    return Json::array({rounded(p.x), rounded(p.y)});
}

std::string ElementJson::color(engine::Color c) {
    auto byte = [](float v) {
        // Clamping keeps a channel within two hex digits: 0.5 gives 127.5, rounds to 128 and
        // prints 80, and 1.2 prints FF.
        return static_cast<unsigned>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

Json ElementJson::storedFloat(float f) {
    // JSON has no number for infinity or NaN, so they become null.
    if (!std::isfinite(f)) return nullptr;
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    (void)ec;  // 32 characters always hold the shortest form of a float
    // Widening 0.1f directly would print 0.10000000149011612; reading its shortest text back as a
    // double prints 0.1.
    return std::strtod(std::string(buf, end).c_str(), nullptr);
}

Json ElementJson::element(const engine::Element& e,
                          const game::qa::QaFinder::AddressIndex& addresses, bool children) {
    Json j;
    j["path"] = e.path();
    j["name"] = e.name();
    j["tag"] = e.tag();
    j["active"] = e.activeSelf();
    j["activeInTree"] = e.activeInTree();
    if (auto it = addresses.find(&e); it != addresses.end()) j["addresses"] = it->second;
    if (!e.components().empty()) {
        Json types = Json::array();
        for (const auto& c : e.components()) types.push_back(std::string(c->typeName()));
        j["components"] = std::move(types);
    }
    if (const engine::Sprite* s = e.spritePart()) {
        j["sprite"] = s->path;
        j["tint"] = color(s->tint);
    }
    if (const engine::Text* t = e.textPart()) j["text"] = t->text;
    if (const engine::TextInput* in = e.textInputPart()) j["input"] = in->text;
    const engine::Button* b = e.buttonPart();
    // A text field takes a press to gain focus, so it counts even without a button.
    j["pressable"] = (b && b->pressable) || e.textInputPart() != nullptr;
    if (b && !b->handlerComponent.empty())
        j["handler"] = b->handlerComponent + "." + b->handlerName;
    j["rect"] = rect(e.screenRect);
    if (children && !e.children().empty()) {
        Json list = Json::array();
        for (const auto& c : e.children())
            if (!c->destroyed()) list.push_back(element(*c, addresses, true));
        j["children"] = std::move(list);
    }
    return j;
}

}  // namespace bellacove::qa
