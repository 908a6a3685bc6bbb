/*
 * Splits marked-up text into runs that each have one colour and one no-break state, and provides
 * the helpers that strip, add or neutralise the markup. The parser makes one pass, gathering
 * literal characters and closing the current run whenever a tag changes the state. The helpers
 * rely on the same tag constants and parser, so a change to the tag syntax has to hold for all of
 * them.
 */
#include "engine/RichText.h"

#include <optional>

namespace bellacove::engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kNoBreakOpen = "<nobr>";
constexpr std::string_view kNoBreakClose = "</nobr>";
// A zero-width joiner breaks a tag apart for the parser without changing what is shown.
constexpr std::string_view kBreak = "\u2060";

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<Color> parseHex(std::string_view s) {
    if (s.size() != 7 && s.size() != 9) return std::nullopt;
    if (s[0] != '#') return std::nullopt;
    uint8_t v[4] = {0, 0, 0, 255};
    // Each step reads the two digits after position i, skipping the '#': "#FF8000" gives 255, 128,
    // 0 and keeps the preset alpha of 255, while nine characters replace the alpha as well.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        int hi = hexValue(s[i + 1]);
        int lo = hexValue(s[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::fromRgba8(v[0], v[1], v[2], v[3]);
}

}  // namespace

// Colours form a stack and no-break spans a counter, so the two kinds may overlap without being
// nested in each other. "a<color=#FF0000>b</color>c" gives three runs: a in the base colour, b in
// red, c in the base colour again. A span left open lasts to the end of the text. The base colour
// is never popped, so the stack always has a top.
std::vector<TextRun> parseRichText(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    int noBreak = 0;  // nested no-break spans
    std::string current;
    // Must run before the stack or the counter changes, because the run takes its look from their
    // present state. Text with the same look as the last run joins it, so "a<nobr></nobr>b" gives
    // the single run "ab".
    auto flush = [&] {
        if (current.empty()) return;
        if (!runs.empty() && runs.back().color == stack.back() &&
            runs.back().noBreak == (noBreak > 0)) {
            runs.back().text += current;
        } else {
            runs.push_back({std::move(current), stack.back(), noBreak > 0});
        }
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::string_view rest = text.substr(i);
            if (rest.starts_with(kOpen)) {
                size_t end = rest.find('>');
                if (end != std::string_view::npos) {
                    if (auto c = parseHex(rest.substr(kOpen.size(), end - kOpen.size()))) {
                        flush();
                        stack.push_back(*c);
                        i += end + 1;
                        continue;
                    }
                }
            } else if (rest.starts_with(kClose) && stack.size() > 1) {
                flush();
                stack.pop_back();
                i += kClose.size();
                continue;
            } else if (rest.starts_with(kNoBreakOpen)) {
                flush();
                ++noBreak;
                i += kNoBreakOpen.size();
                continue;
            } else if (rest.starts_with(kNoBreakClose) && noBreak > 0) {
                flush();
                --noBreak;
                i += kNoBreakClose.size();
                continue;
            }
        }
        // Reached by ordinary characters and by a '<' that opens no accepted tag. Only that one
        // character is taken as text, so a valid tag later in the string is still found.
        current += text[i];
        ++i;
    }
    flush();
    return runs;
}

std::string plainText(std::string_view richText) {
    std::string out;
    // Only the text of the runs is used, so the base colour passed here has no effect on the
    // result.
    for (const auto& run : parseRichText(richText, Color::white())) out += run.text;
    return out;
}

std::string unbreakable(std::string_view richText) {
    if (richText.empty()) return {};  // an empty text stays empty, for the checks of blanks
    std::string out;
    out.reserve(richText.size() + kNoBreakOpen.size() + kNoBreakClose.size());
    out += kNoBreakOpen;
    out += richText;
    out += kNoBreakClose;
    return out;
}

std::string escapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        // The parser compares a tag from its '<' onward, so a character placed straight after it
        // stops any match. The added character stays in the text: plainText does not remove it,
        // and escaping twice adds a second one.
        if (c == '<') out += kBreak;
    }
    return out;
}

}  // namespace bellacove::engine
