#include "game/Scripts/Global/Tint.h"

#include <algorithm>
#include <cmath>

#include "platform/Culture.h"

namespace bellacove::game {

engine::Color tintFromCode(std::string_view code) {
    std::string html;
    html.reserve(code.size() + 1);
    html += '#';
    html += code;
    auto rgba = platform::Culture::parseHtmlColor(html);
    if (!rgba) return engine::Color::white();
    return engine::Color::fromRgba8(rgba->r, rgba->g, rgba->b, rgba->a);
}

std::string codeFromTint(engine::Color c) {
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    };
    return platform::Culture::toHex6({byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
}

}  // namespace bellacove::game
