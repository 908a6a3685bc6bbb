/*
 * Converts between hex tint codes and colours, and picks a fallback by dress category. layerTint
 * ties these together: a code that parses goes through tintFromCode, anything else to
 * defaultTintFor, which reads the category out of the image name.
 */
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

std::string_view categoryOfImage(std::string_view image) {
    size_t start = image.find('_');
    // The result is a view into the caller's string, which must outlive it. For "106_Hair_Front07"
    // the cut after the first underscore leaves "Hair_Front07", and dropping the trailing digits
    // gives "Hair_Front".
    if (start == std::string_view::npos) return {};
    std::string_view rest = image.substr(start + 1);
    size_t end = rest.size();
    while (end > 0 && rest[end - 1] >= '0' && rest[end - 1] <= '9') --end;
    return rest.substr(0, end);
}

engine::Color defaultTintFor(std::string_view image) {
    std::string_view category = categoryOfImage(image);
    if (category == "Body") return engine::Color::fromRgba8(0xFF, 0xE4, 0xD2);
    if (category == "Hair_Front" || category == "Hair_Back")
        return engine::Color::fromRgba8(0x9A, 0x63, 0x4A);
    return engine::Color::white();
}

engine::Color layerTint(std::string_view image, std::string_view code) {
    std::string html;
    html.reserve(code.size() + 1);
    html += '#';
    html += code;
    // Parsed here first because tintFromCode answers white for a bad code, which could not be told
    // from a real white.
    if (code.empty() || !platform::Culture::parseHtmlColor(html)) return defaultTintFor(image);
    return tintFromCode(code);
}

std::string codeFromTint(engine::Color c) {
    auto byte = [](float v) {
        // Clamping keeps the result within a byte, and rounding takes 0.5 to 127.5 and then 128.
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    };
    return platform::Culture::toHex6({byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
}

}  // namespace bellacove::game
