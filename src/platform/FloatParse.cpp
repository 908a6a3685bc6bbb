/*
 * Reads a decimal number text as a float under a configurable syntax, and encodes single code
 * points as UTF-8. The parser trims white space, takes a sign, then copies digits, decimal
 * separator and exponent into a buffer in the plain form std::from_chars expects, dropping group
 * separators on the way. The matching helpers return how many bytes they recognised, zero for no
 * match, and leave it to the parser to advance. While copying, the parser tracks the rough size of
 * the number, which later tells overflow from underflow. Parsing changes no member, so one parser
 * can be reused for many texts.
 */
#include "platform/FloatParse.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace bellacove::platform {

namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";            // U+00A0
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";  // U+202F
constexpr std::string_view kMinusSign = "\xE2\x88\x92";           // U+2212
constexpr std::string_view kInfinitySign = "\xE2\x88\x9E";        // U+221E
constexpr std::size_t kStackBuffer = 256;

bool isWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isNoBreak(std::string_view s) {
    return s == kNoBreakSpace || s == kNarrowNoBreakSpace;
}

// Only `text` is folded, so `lower` must already be in lower case. Bytes outside A to Z are
// compared as they are.
bool equalsAsciiNoCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

// Expects the rest of the text after the sign and compares all of it, so "infinityx" is no match.
// The sign applies to infinity; NaN ignores it.
std::optional<float> namedValue(std::string_view text, const FloatSyntax& x, bool negative) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    if ((!x.infinity.empty() && text == x.infinity) || text == kInfinitySign ||
        equalsAsciiNoCase(text, "infinity"))
        return negative ? -kInfinity : kInfinity;
    if ((!x.nan.empty() && text == x.nan) || equalsAsciiNoCase(text, "nan"))
        return std::numeric_limits<float>::quiet_NaN();
    return std::nullopt;
}

}  // namespace

FloatSyntax FloatSyntax::plain(std::string decimal, std::string group) {
    FloatSyntax x;
    x.decimal = std::move(decimal);
    x.group = std::move(group);
    x.spaces = Spaces::PlainForNoBreak;
    x.roundThroughDouble = true;
    return x;
}

// The flags are derived from syntax_, not from the moved-from argument. This relies on syntax_
// being declared before them, since members are initialised in declaration order.
FloatParser::FloatParser(FloatSyntax syntax)
    : syntax_(std::move(syntax)),
      decimalPlainSpace_(syntax_.spaces == FloatSyntax::Spaces::PlainForNoBreak &&
                         isNoBreak(syntax_.decimal)),
      groupPlainSpace_(syntax_.spaces == FloatSyntax::Spaces::PlainForNoBreak &&
                       isNoBreak(syntax_.group)),
      groupAnySpace_(syntax_.spaces == FloatSyntax::Spaces::AnyForSpace &&
                     (syntax_.group == " " || isNoBreak(syntax_.group))) {}

// The exact separator is tried first, as its length in bytes may differ from the one byte of the
// plain space that can stand in for it.
std::size_t FloatParser::matchDecimal(std::string_view s) const {
    const std::string& decimal = syntax_.decimal;
    if (!decimal.empty() && s.starts_with(decimal)) return decimal.size();
    return decimalPlainSpace_ && s.starts_with(' ') ? 1 : 0;
}

std::size_t FloatParser::matchGroup(std::string_view s) const {
    const std::string& group = syntax_.group;
    if (!group.empty() && s.starts_with(group)) return group.size();
    if (groupPlainSpace_ || groupAnySpace_) {
        if (s.starts_with(' ')) return 1;
        // Typed text rarely carries the exact kind of space the culture prints.
        if (groupAnySpace_) {
            if (s.starts_with(kNoBreakSpace)) return kNoBreakSpace.size();
            if (s.starts_with(kNarrowNoBreakSpace)) return kNarrowNoBreakSpace.size();
        }
    }
    return 0;
}

// Sets `negative` only for a minus and leaves it alone otherwise, so callers must start it as
// false. The first test also guards the later front() calls against an empty text.
std::size_t FloatParser::matchSign(std::string_view s, bool& negative) const {
    if (s.empty() || isDigit(s.front())) return 0;
    const FloatSyntax& x = syntax_;
    // The culture's own signs first: some are longer than one byte (U+2212, U+200E + "-").
    if (!x.minus.empty() && s.starts_with(x.minus)) {
        negative = true;
        return x.minus.size();
    }
    if (x.unicodeMinus && s.starts_with(kMinusSign)) {
        negative = true;
        return kMinusSign.size();
    }
    if (s.front() == '-') {
        negative = true;
        return 1;
    }
    if (!x.plus.empty() && s.starts_with(x.plus)) return x.plus.size();
    return s.front() == '+' ? 1 : 0;
}

std::optional<float> FloatParser::parse(std::string_view s) const {
    const FloatSyntax& x = syntax_;
    std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n && isWhite(s[i])) ++i;
    while (n > i && isWhite(s[n - 1])) --n;

    bool negative = false;
    i += matchSign(s.substr(i, n - i), negative);
    // A leading decimal separator is kept out of the named values, so that ".5" still reaches the
    // digit loop.
    if (x.namedValues && i < n && !isDigit(s[i]) && matchDecimal(s.substr(i, n - i)) == 0)
        return namedValue(s.substr(i, n - i), x, negative);

    // The number is rewritten in the C locale's form for from_chars; never longer than the
    // text, apart from the capped exponent.
    char stackBuffer[kStackBuffer];
    std::string heapBuffer;
    char* buffer = stackBuffer;
    // The 16 spare bytes cover what the copy can add: a "-" in place of a sign already skipped,
    // and an exponent that to_chars may write longer than it was typed.
    if (n - i + 16 > kStackBuffer) {
        heapBuffer.resize(n - i + 16);
        buffer = heapBuffer.data();
    }
    std::size_t out = 0;
    if (negative) buffer[out++] = '-';

    bool digits = false;
    bool decimal = false;
    int scale = 0;  // decimal exponent of the first significant digit, roughly
    bool significant = false;
    for (;;) {
        std::size_t len = 0;
        if (i < n && isDigit(s[i])) {
            digits = true;
            if (s[i] != '0') significant = true;
            // The value is about 0.d times ten to the power of scale: "123.4" gives 3, "0.5" gives
            // 0 and "0.005" gives -2. Leading zeros before the separator do not count.
            if (!decimal && significant) ++scale;
            if (decimal && !significant) --scale;
            buffer[out++] = s[i++];
        } else if (!decimal && i < n && (len = matchDecimal(s.substr(i, n - i))) > 0) {
            decimal = true;
            buffer[out++] = '.';
            i += len;
        } else if (digits && !decimal && i < n && (len = matchGroup(s.substr(i, n - i))) > 0) {
            // Group separators are dropped without checking group sizes, so "1,23" reads as 123.
            // The decimal separator is tested first and wins if one text could be both; after it,
            // a group separator ends the loop and the text is rejected below.
            i += len;
        } else {
            break;
        }
    }
    // Covers empty text, a lone sign and a lone separator. "5." and ".5" pass, as one digit on
    // either side is enough.
    if (!digits) return std::nullopt;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        bool negativeExponent = false;
        std::size_t j = i + 1 + matchSign(s.substr(i + 1, n - i - 1), negativeExponent);
        if (j >= n || !isDigit(s[j])) return std::nullopt;  // an "e" without digits
        int exponent = 0;
        for (; j < n && isDigit(s[j]); ++j) {
            // Past a thousand the exponent only means "huge" (or "tiny"); cap it there.
            if (exponent > 1000) continue;
            exponent = exponent * 10 + (s[j] - '0');
            if (exponent > 1000) exponent = 9999;
        }
        if (negativeExponent) exponent = -exponent;
        scale += exponent;
        buffer[out++] = 'e';
        // Eight bytes are ample, since the longest exponent written is "-9999". The end pointer
        // to_chars returns gives the new length.
        out = static_cast<std::size_t>(std::to_chars(buffer + out, buffer + out + 8, exponent).ptr -
                                       buffer);
        i = j;
    }
    // Whatever follows the number, such as a second decimal separator or a unit, makes the whole
    // text invalid.
    if (i != n) return std::nullopt;

    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // from_chars reports the same error for too large and too small, so scale decides. "1e-400"
    // has scale -399 and gives a signed zero; "1e400" has scale 401 and gives infinity or nullopt,
    // as the syntax asks.
    auto beyondRange = [&]() -> std::optional<float> {
        if (scale <= 0) return negative ? -0.0f : 0.0f;
        if (!x.overflowToInfinity) return std::nullopt;
        return negative ? -kInfinity : kInfinity;
    };
    if (x.roundThroughDouble) {
        double value = 0;
        const auto res = std::from_chars(buffer, buffer + out, value);
        if (res.ec == std::errc::result_out_of_range) return beyondRange();
        if (res.ec != std::errc() || res.ptr != buffer + out) return std::nullopt;
        // Values that would round to infinity as a float are beyond its range.
        if (std::fabs(value) >= 0x1.ffffffp127) return beyondRange();
        // The bound above is halfway between the largest float and 2 to the 128th, so anything
        // below it rounds to a finite float. Tiny doubles such as 1e-60 become a zero that keeps
        // its sign.
        return static_cast<float>(value);
    }
    float value = 0;
    const auto res = std::from_chars(buffer, buffer + out, value);
    if (res.ec == std::errc::result_out_of_range) return beyondRange();
    if (res.ec != std::errc() || res.ptr != buffer + out) return std::nullopt;
    return value;
}

// Zero is refused along with surrogates and values past U+10FFFF. The first byte carries the
// sequence length and the top bits, each later byte six more bits: U+202F becomes E2 80 AF.
std::string utf8Of(char32_t c) {
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        throw std::invalid_argument("not a Unicode scalar value");
    std::string out;
    auto put = [&](uint32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace bellacove::platform
