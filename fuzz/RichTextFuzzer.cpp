// The rich-text parser on arbitrary text. Runs are merged (no empty run, no two neighbours of
// one colour) and together they are the plain text; text run through escapeRichText shows
// literally, and put inside a colour span it stays one run of that colour whatever it holds.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "engine/RichText.h"

namespace {

using bellacove::engine::Color;
using bellacove::engine::TextRun;

std::string joined(const std::vector<TextRun>& runs) {
    std::string text;
    for (const TextRun& run : runs) text += run.text;
    return text;
}

void checkMerged(const std::vector<TextRun>& runs) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
        FUZZ_CHECK(!runs[i].text.empty());
        if (i > 0) FUZZ_CHECK(!(runs[i - 1].color == runs[i].color));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = bellacove::fuzz::asText(data, size);
    const Color base = Color::fromRgba8(0x12, 0x34, 0x56);

    const std::vector<TextRun> runs = bellacove::engine::parseRichText(text, base);
    checkMerged(runs);
    const std::string plain = joined(runs);
    FUZZ_CHECK(plain.size() <= text.size());
    FUZZ_CHECK(bellacove::engine::plainText(text) == plain);
    // Tags only ever come out; a text without '<' is its own plain text.
    if (text.find('<') == std::string_view::npos) FUZZ_CHECK(plain == text);

    const std::string escaped = bellacove::engine::escapeRichText(text);
    const std::vector<TextRun> literal = bellacove::engine::parseRichText(escaped, base);
    FUZZ_CHECK(literal.size() <= 1);
    FUZZ_CHECK(joined(literal) == escaped);
    if (!literal.empty()) FUZZ_CHECK(literal[0].color == base);

    const Color tint = Color::fromRgba8(0xFF, 0x80, 0x00);
    const std::string wrapped = "before<color=#FF8000>" + escaped + "</color>after";
    const std::vector<TextRun> spans = bellacove::engine::parseRichText(wrapped, base);
    checkMerged(spans);
    if (escaped.empty()) {
        FUZZ_CHECK(spans.size() == 1 && spans[0].text == "beforeafter");
    } else {
        FUZZ_CHECK(spans.size() == 3);
        FUZZ_CHECK(spans[0].text == "before" && spans[0].color == base);
        FUZZ_CHECK(spans[1].text == escaped && spans[1].color == tint);
        FUZZ_CHECK(spans[2].text == "after" && spans[2].color == base);
    }
    return 0;
}
