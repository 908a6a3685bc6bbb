// Colour texts: Culture::parseHtmlColor takes "#RRGGBB" or "#RRGGBBAA" and nothing else,
// toHex6 writes back what it read, and the rich-text parser, which reads the same form in
// its <color=...> tags, agrees with it on every text.

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/RichText.h"
#include "platform/Culture.h"

namespace {

using bellacove::engine::Color;
using bellacove::platform::Culture;
using bellacove::platform::Rgba;

bool isHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool referenceWellFormed(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (!isHex(text[i])) return false;
    }
    return true;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = bellacove::fuzz::asText(data, size);
    const std::optional<Rgba> colour = Culture::parseHtmlColor(text);
    FUZZ_CHECK(colour.has_value() == referenceWellFormed(text));

    if (colour) {
        const std::string hex = Culture::toHex6(*colour);
        FUZZ_CHECK(hex == upper(text.substr(1, 6)));
        if (text.size() == 7) FUZZ_CHECK(colour->a == 255);
        const std::optional<Rgba> again = Culture::parseHtmlColor("#" + hex);
        FUZZ_CHECK(again && again->r == colour->r && again->g == colour->g &&
                   again->b == colour->b && again->a == 255);
    }

    // The same text as a rich-text colour tag: a tag exactly when it is a colour (unless it
    // holds a tag of its own).
    const Color base = Color::fromRgba8(1, 2, 3);
    const auto runs = bellacove::engine::parseRichText("<color=" + std::string(text) + ">x", base);
    if (colour) {
        FUZZ_CHECK(runs.size() == 1 && runs[0].text == "x");
        FUZZ_CHECK(runs[0].color == Color::fromRgba8(colour->r, colour->g, colour->b, colour->a));
    } else if (text.find_first_of("<>") == std::string_view::npos) {
        FUZZ_CHECK(runs.size() == 1 && runs[0].color == base);
        FUZZ_CHECK(runs[0].text.starts_with("<color="));
    }
    return 0;
}
