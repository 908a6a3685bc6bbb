#pragma once
// The table reader's cells: the text conversions and the typing of a cell as an integer, a
// float or a text. Only CSVReader.cpp includes this.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/Scripts/Global/CSVReader.h"
#include "game/Scripts/Global/DataTable.h"
#include "platform/FloatParse.h"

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

struct NumberFormat {
    platform::FloatParser floats;
    char decimalLead = '.';  ///< first byte of each separator, for the quick tests
    char groupLead = ',';

    /// Whether a float could go on at a byte where an integer stopped.
    bool mayContinue(char c) const {
        return isDigit(c) || isWhite(c) || c == 'e' || c == 'E' || c == '+' || c == '-' ||
               c == decimalLead || c == groupLead;
    }
};

inline NumberFormat makeNumberFormat(char32_t decimal, char32_t group) {
    NumberFormat format;
    format.floats = platform::FloatParser(
        platform::FloatSyntax::plain(platform::utf8Of(decimal), platform::utf8Of(group)));
    format.decimalLead = format.floats.syntax().decimal.front();
    format.groupLead = format.floats.syntax().group.front();
    return format;
}

inline NumberFormat& numberFormat() {
    static NumberFormat format;
    return format;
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
        if (const auto f = format.floats.parse(s)) {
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
    if (isDigit(c) || c == '+' || c == '-' || isWhite(c) || c == format.decimalLead) {
        putNumberOrText(at, s, format);
    } else {
        std::construct_at(at, std::in_place_index<2>, s);
    }
}

}  // namespace bellacove::game::csv
