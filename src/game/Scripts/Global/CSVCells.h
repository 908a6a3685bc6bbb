#pragma once
// The table reader's cells: the text conversions and the typing of a cell as an integer, a
// float or a text. Only CSVReader.cpp includes this.

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/Scripts/Global/CSVReader.h"
#include "game/Scripts/Global/DataTable.h"

namespace bellacove::game::csv {

// The cell conversions, in their order, written over the cell's own bytes (none makes a cell
// longer), for a cell that holds a quote, slash or '<'; no other cell can change. Without a
// slash or '<' (`marked` false) only the edge quotes can go.
inline std::string_view convertSpecial(char* begin, char* end, bool marked) {
    const char trim = CSVReader::TRIM_CHARS[0];
    while (begin < end && *begin == trim) ++begin;
    while (end > begin && end[-1] == trim) --end;
    if (!marked) return {begin, static_cast<std::size_t>(end - begin)};
    if (auto* in = static_cast<char*>(std::memchr(begin, '/', std::size_t(end - begin)))) {
        // "//" goes; a run of slashes keeps one when odd ("///" leaves "/").
        char* out = in;
        while (in < end) {
            if (in[0] == '/' && in + 1 < end && in[1] == '/') {
                in += 2;
            } else {
                *out++ = *in++;
            }
        }
        end = out;
    }
    if (auto* in = static_cast<char*>(std::memchr(begin, '<', std::size_t(end - begin)))) {
        // "<br>" and "<c>" can neither overlap nor form each other, so one pass does both
        // replacements as two passes in a row would.
        char* out = in;
        while (in < end) {
            const auto left = end - in;
            if (left >= 4 && std::memcmp(in, "<br>", 4) == 0) {
                *out++ = '\n';
                in += 4;
            } else if (left >= 3 && std::memcmp(in, "<c>", 3) == 0) {
                *out++ = ',';
                in += 3;
            } else {
                *out++ = *in++;
            }
        }
        end = out;
    }
    return {begin, static_cast<std::size_t>(end - begin)};
}

inline bool isWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// An integer cell: white space, a sign, decimal digits, white space; it must fit 32 bits.
// On failure `stop` is where the text stopped looking like one.
inline std::optional<int32_t> parseInt(std::string_view s, std::size_t& stop) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n && isWhite(s[i])) ++i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t digits = i;
    uint64_t value = 0;
    constexpr uint64_t kCap = uint64_t{1} << 31;
    for (; i < n && isDigit(s[i]); ++i) {
        if (value <= kCap) value = value * 10 + static_cast<uint64_t>(s[i] - '0');
    }
    stop = i;
    if (i == digits) return std::nullopt;
    while (i < n && isWhite(s[i])) ++i;
    stop = i;
    if (i != n || value > (negative ? kCap : kCap - 1)) return std::nullopt;
    return static_cast<int32_t>(negative ? -static_cast<int64_t>(value)
                                         : static_cast<int64_t>(value));
}

struct Separator {
    char bytes[4];
    uint8_t size;
    bool spaceToo;  ///< a no-break space separator also matches a plain space

    std::size_t match(std::string_view s, std::size_t i) const {
        if (s.size() - i >= size && std::memcmp(s.data() + i, bytes, size) == 0) return size;
        if (spaceToo && i < s.size() && s[i] == ' ') return 1;
        return 0;
    }
};

inline Separator makeSeparator(char32_t c) {
    Separator sep{};
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        throw std::invalid_argument("number separator is not a Unicode scalar value");
    }
    auto put = [&](uint32_t byte) { sep.bytes[sep.size++] = static_cast<char>(byte); };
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
    sep.spaceToo = c == 0x00A0 || c == 0x202F;
    return sep;
}

struct NumberFormat {
    Separator decimal = makeSeparator('.');
    Separator group = makeSeparator(',');

    /// Whether a float could go on at a byte where an integer stopped.
    bool mayContinue(char c) const {
        return isDigit(c) || isWhite(c) || c == 'e' || c == 'E' || c == '+' || c == '-' ||
               c == decimal.bytes[0] || c == group.bytes[0];
    }
};

inline NumberFormat& numberFormat() {
    static NumberFormat format;
    return format;
}

// White space, a sign, digits with group separators before the decimal separator, and an
// exponent. The number is rewritten in the C locale's form and handed to from_chars.
inline std::optional<float> parseFloat(std::string_view s, const NumberFormat& format) {
    const std::size_t n = s.size();
    char stackBuffer[256];
    std::string heapBuffer;
    char* buffer = stackBuffer;
    if (n + 16 > sizeof stackBuffer) {
        heapBuffer.resize(n + 16);
        buffer = heapBuffer.data();
    }
    std::size_t out = 0;
    std::size_t i = 0;
    while (i < n && isWhite(s[i])) ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') buffer[out++] = '-';
        ++i;
    }
    bool digits = false;
    bool decimal = false;
    int scale = 0;  // decimal exponent of the first significant digit, roughly
    bool significant = false;
    for (;;) {
        std::size_t len = 0;
        if (i < n && isDigit(s[i])) {
            digits = true;
            if (s[i] != '0') significant = true;
            if (!decimal && significant) ++scale;
            if (decimal && !significant) --scale;
            buffer[out++] = s[i++];
        } else if (!decimal && (len = format.decimal.match(s, i)) > 0) {
            decimal = true;
            buffer[out++] = '.';
            i += len;
        } else if (digits && !decimal && (len = format.group.match(s, i)) > 0) {
            i += len;
        } else {
            break;
        }
    }
    if (!digits) return std::nullopt;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < n && (s[j] == '+' || s[j] == '-')) negative = s[j++] == '-';
        if (j < n && isDigit(s[j])) {
            int exponent = 0;
            for (; j < n && isDigit(s[j]); ++j) {
                // Past a thousand the exponent only means "huge" (or "tiny"); cap it there.
                if (exponent > 1000) continue;
                exponent = exponent * 10 + (s[j] - '0');
                if (exponent > 1000) exponent = 9999;
            }
            if (negative) exponent = -exponent;
            scale += exponent;
            buffer[out++] = 'e';
            out = static_cast<std::size_t>(
                std::to_chars(buffer + out, buffer + out + 8, exponent).ptr - buffer);
            i = j;
        }
        // An "e" without exponent digits is not part of the number, so the parse fails below.
    }
    while (i < n && isWhite(s[i])) ++i;
    if (i != n) return std::nullopt;

    double value = 0;
    const auto res = std::from_chars(buffer, buffer + out, value);
    if (res.ec == std::errc::result_out_of_range) {
        if (scale > 0) return std::nullopt;  // beyond any float
        return buffer[0] == '-' ? -0.0f : 0.0f;
    }
    if (res.ec != std::errc() || res.ptr != buffer + out) return std::nullopt;
    // Values that would round to infinity as a float are no float at all.
    if (std::fabs(value) >= 0x1.ffffffp127) return std::nullopt;
    return static_cast<float>(value);
}

// Types a converted cell that may be a number and builds it at `at`. Each kind is built in
// place: returning a Cell by value costs a stalled copy through the stack on every cell.
// Out of line, so the frame this needs does not weigh on the usual cells.
[[gnu::noinline]] inline void putNumberOrText(Cell* at, std::string_view s,
                                              const NumberFormat& format) {
    std::size_t stop;
    if (const auto i = parseInt(s, stop)) {
        std::construct_at(at, std::in_place_index<0>, *i);
        return;
    }
    // Most digit-led texts ("101_D_Top01") stop at a byte no number can hold.
    if (stop == s.size() || format.mayContinue(s[stop])) {
        if (const auto f = parseFloat(s, format)) {
            std::construct_at(at, std::in_place_index<1>, *f);
            return;
        }
    }
    std::construct_at(at, std::in_place_index<2>, s);
}

// The two usual cells, a few plain digits or a text that cannot be a number, are typed here;
// the rest out of line. `limit` is the end of the text the cell lies in.
inline void putCell(Cell* at, std::string_view s, const NumberFormat& format, const char* limit) {
    const std::size_t n = s.size();
    if (n == 0) {
        std::construct_at(at, std::in_place_index<2>, s);
        return;
    }
    const char c = s[0];
    if (std::endian::native == std::endian::little && n <= 8 && isDigit(c) &&
        s.data() + 8 <= limit) {
        // Up to eight plain digits, all at once: the eight bytes at s lie inside the table's
        // text, and those past the cell are masked off.
        uint64_t word;
        std::memcpy(&word, s.data(), 8);
        const uint64_t cell = n == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * n)) - 1;
        uint64_t x = word - 0x3030303030303030ull;
        const uint64_t notDigit = (x | (x + 0x7676767676767676ull)) & 0x8080808080808080ull;
        if ((notDigit & cell) == 0) {
            x = (x & cell) << (8 * (8 - n));  // leading zero digits fill the word
            x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FFull;
            x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFFull;
            x = (x * 10000 + (x >> 32)) & 0xFFFFFFFFull;
            std::construct_at(at, std::in_place_index<0>, static_cast<int32_t>(x));
            return;
        }
        // Digits up to a byte no number can hold ("8b5a3c", "101_D_Top01") make a text.
        const auto first = static_cast<std::size_t>(std::countr_zero(notDigit & cell)) / 8;
        if (!format.mayContinue(s[first])) {
            std::construct_at(at, std::in_place_index<2>, s);
            return;
        }
    }
    // Only these can start a number; everything else is text without further work.
    if (isDigit(c) || c == '+' || c == '-' || isWhite(c) || c == format.decimal.bytes[0]) {
        putNumberOrText(at, s, format);
    } else {
        std::construct_at(at, std::in_place_index<2>, s);
    }
}

}  // namespace bellacove::game::csv
