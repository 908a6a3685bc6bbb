// CSVReader. In order: chunk masks (SSE2, or byte by byte), LineScanner (lines), forEachCell
// (cells), convertSpecial (the text conversions), parseInt / parseFloat / appendCell (typing),
// loading and checking a resource, then the public operations.

#include "game/Scripts/Global/CSVReader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/DataError.h"

namespace bellacove::game {

namespace {

// Text is scanned in chunks of 16 bytes: one compare per character of interest gives a bit
// mask per chunk, and lines and cells are cut from the masks.
constexpr std::size_t kChunk = 16;

// Bit i is set when byte i of the chunk is that character.
struct ChunkMasks {
    uint32_t comma = 0;
    uint32_t quote = 0;
    uint32_t special = 0;  ///< a quote, slash or '<': what the cell conversions look for
};

// The masks of the chunk at p (n <= 16 bytes); `lineBreak` gets the CR and LF positions.
ChunkMasks scanChunk(const char* p, std::size_t n, uint32_t& lineBreak) {
    ChunkMasks m;
#if defined(__SSE2__)
    // A short chunk (only ever the last of the text) is padded with NULs, which match nothing.
    alignas(16) char padded[kChunk] = {};
    if (n < kChunk) {
        for (std::size_t i = 0; i < n; ++i) padded[i] = p[i];
        p = padded;
    }
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    auto is = [v](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
    auto mask = [](__m128i bytes) { return static_cast<uint32_t>(_mm_movemask_epi8(bytes)); };
    const __m128i quote = is('"');
    m.comma = mask(is(','));
    m.quote = mask(quote);
    m.special = mask(_mm_or_si128(quote, _mm_or_si128(is('/'), is('<'))));
    lineBreak = mask(_mm_or_si128(is('\r'), is('\n')));
#else
    lineBreak = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const uint32_t bit = uint32_t{1} << i;
        const char c = p[i];
        m.comma |= c == ',' ? bit : 0;
        m.quote |= c == '"' ? bit : 0;
        m.special |= c == '"' || c == '/' || c == '<' ? bit : 0;
        lineBreak |= c == '\r' || c == '\n' ? bit : 0;
    }
#endif
    return m;
}

// Bit i of the result: parity of the set bits 0..i of `bits` (16 bits used).
uint32_t prefixParity(uint32_t bits) {
    bits ^= bits << 1;
    bits ^= bits << 2;
    bits ^= bits << 4;
    bits ^= bits << 8;
    return bits;
}

// Walks the lines of a text; for each line it keeps the chunk masks the cell split needs.
// With `breaksEndLines` false the whole text is one line (CR and LF are plain characters).
class LineScanner {
public:
    LineScanner(std::string_view text, bool breaksEndLines)
        : text_(text), breaksEndLines_(breaksEndLines) {}

    bool next(std::string_view& line) {
        if (done_) return false;
        masks_.clear();
        const std::size_t n = text_.size();
        std::size_t end = n;
        for (std::size_t at = pos_; at < n; at += kChunk) {
            uint32_t lineBreak;
            ChunkMasks m = scanChunk(text_.data() + at, std::min(kChunk, n - at), lineBreak);
            if (breaksEndLines_ && lineBreak != 0) {
                const int k = std::countr_zero(lineBreak);
                const uint32_t keep = (uint32_t{1} << k) - 1;
                masks_.push_back({m.comma & keep, m.quote & keep, m.special & keep});
                end = at + static_cast<std::size_t>(k);
                break;
            }
            masks_.push_back(m);
        }
        line = text_.substr(pos_, end - pos_);
        if (end == n) {
            done_ = true;
        } else {
            // CR LF and LF CR are one break each; the pair is tried before the lone char.
            const char other = text_[end] == '\r' ? '\n' : '\r';
            pos_ = end + 1;
            if (pos_ < n && text_[pos_] == other) ++pos_;
        }
        return true;
    }

    /// Masks of the last line's chunks, chunk i covering its bytes 16i .. 16i+15.
    const std::vector<ChunkMasks>& masks() const { return masks_; }

private:
    std::string_view text_;
    bool breaksEndLines_;
    std::size_t pos_ = 0;
    bool done_ = false;
    std::vector<ChunkMasks> masks_;
};

// Calls onCell(begin, end, special) with the offsets of each cell of a line of `size` bytes,
// in order, while it returns true; `special` says the cell holds a quote, slash or '<'.
// A comma separates when the quotes after it are even in number, that is when the quotes
// before it have the parity of the line's total; the prefix parity of each chunk's quote mask
// gives that for every byte.
template <class OnCell>
void forEachCell(const std::vector<ChunkMasks>& masks, std::size_t size, OnCell&& onCell) {
    uint32_t quotes = 0;
    for (const ChunkMasks& m : masks) quotes ^= m.quote;
    const uint32_t total = prefixParity(quotes) >> 15 & 1;
    uint32_t before = 0;  // parity of the quotes ahead of the chunk
    std::size_t start = 0;
    bool special = false;
    std::size_t at = 0;
    for (const ChunkMasks& m : masks) {
        const uint32_t parity = prefixParity(m.quote);
        uint32_t separators = m.comma & ((before ^ total) != 0 ? parity : ~parity);
        before ^= parity >> 15 & 1;
        uint32_t pending = m.special;
        while (separators != 0) {
            const auto i = static_cast<std::size_t>(std::countr_zero(separators));
            const uint32_t below = (uint32_t{1} << i) - 1;
            if (!onCell(start, at + i, special || (pending & below) != 0)) return;
            pending &= ~below;
            start = at + i + 1;
            special = false;
            separators &= separators - 1;
        }
        special = special || pending != 0;
        at += kChunk;
    }
    onCell(start, size, special);
}

// The cell conversions, in their order, written over the cell's own bytes (none makes a cell
// longer), for a cell that holds a quote, slash or '<'; no other cell can change.
std::string_view convertSpecial(char* begin, char* end) {
    const char trim = CSVReader::TRIM_CHARS[0];
    while (begin < end && *begin == trim) ++begin;
    while (end > begin && end[-1] == trim) --end;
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

bool isWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// An integer cell: white space, a sign, decimal digits, white space; it must fit 32 bits.
// On failure `stop` is where the text stopped looking like one.
std::optional<int32_t> parseInt(std::string_view s, std::size_t& stop) {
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

Separator makeSeparator(char32_t c) {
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

NumberFormat& numberFormat() {
    static NumberFormat format;
    return format;
}

// White space, a sign, digits with group separators before the decimal separator, and an
// exponent. The number is rewritten in the C locale's form and handed to from_chars.
std::optional<float> parseFloat(std::string_view s, const NumberFormat& format) {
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

// Types a converted cell that may be a number and appends it. Each kind is built in place in
// the vector: returning a Cell by value costs a stalled copy through the stack on every cell.
// Out of line, so the frame this needs does not weigh on the usual cells.
[[gnu::noinline]] void appendNumberOrText(std::vector<Cell>& cells, std::string_view s,
                                          const NumberFormat& format) {
    std::size_t stop;
    if (const auto i = parseInt(s, stop)) {
        cells.emplace_back(std::in_place_index<0>, *i);
        return;
    }
    // Most digit-led texts ("101_D_Top01") stop at a byte no number can hold.
    if (stop == s.size() || format.mayContinue(s[stop])) {
        if (const auto f = parseFloat(s, format)) {
            cells.emplace_back(std::in_place_index<1>, *f);
            return;
        }
    }
    cells.emplace_back(std::in_place_index<2>, s);
}

// The two usual cells, a few plain digits or a text that cannot be a number, are typed here;
// the rest out of line. `limit` is the end of the text the cell lies in.
inline void appendCell(std::vector<Cell>& cells, std::string_view s, const NumberFormat& format,
                       const char* limit) {
    const std::size_t n = s.size();
    if (n == 0) {
        cells.emplace_back(std::in_place_index<2>, s);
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
            cells.emplace_back(std::in_place_index<0>, static_cast<int32_t>(x));
            return;
        }
    }
    // Only these can start a number; everything else is text without further work.
    if (isDigit(c) || c == '+' || c == '-' || isWhite(c) || c == format.decimal.bytes[0]) {
        appendNumberOrText(cells, s, format);
    } else {
        cells.emplace_back(std::in_place_index<2>, s);
    }
}

CSVReader::TextLoader& loaderSlot() {
    static CSVReader::TextLoader loader;
    return loader;
}

std::optional<std::string> loadFromContentDir(std::string_view resourcePath) {
    const std::filesystem::path path =
        std::filesystem::path(BELLACOVE_CONTENT_DIR) / (std::string(resourcePath) + ".csv");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    in.seekg(0, std::ios::end);
    const auto size = in.tellg();
    if (size < 0) return std::nullopt;
    text.resize(static_cast<std::size_t>(size));
    in.seekg(0, std::ios::beg);
    if (!in.read(text.data(), size)) return std::nullopt;
    return text;
}

// Paths come from data, so they must stay inside the content tree.
bool isSafePath(std::string_view path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\') return false;
    if (path.find(':') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t cut = path.find_first_of("/\\", start);
        if (path.substr(start, cut - start) == "..") return false;
        if (cut == std::string_view::npos) return true;
        start = cut + 1;
    }
}

// Offset of the first byte that breaks UTF-8 (or is a NUL, which no text file holds), or npos.
std::size_t findInvalidUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        if (i + 8 <= n) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            constexpr uint64_t kLow = 0x0101010101010101ull;
            constexpr uint64_t kHigh = 0x8080808080808080ull;
            const bool hasZero = ((word - kLow) & ~word & kHigh) != 0;
            if ((word & kHigh) == 0 && !hasZero) {
                i += 8;
                continue;
            }
        }
        const unsigned char c = p[i];
        if (c == 0) return i;
        if (c < 0x80) {
            ++i;
            continue;
        }
        // Sequence length, smallest code point it may carry (no overlong forms), lead bits.
        const std::size_t len = (c & 0xE0) == 0xC0   ? 2
                                : (c & 0xF0) == 0xE0 ? 3
                                : (c & 0xF8) == 0xF0 ? 4
                                                     : 0;
        if (len == 0) return i;
        const uint32_t min = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
        uint32_t cp = c & (0x7F >> len);
        if (n - i < len) return i;
        for (std::size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return i;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
        i += len;
    }
    return std::string_view::npos;
}

int lineOfOffset(std::string_view text, std::size_t offset) {
    LineScanner lines(text, true);
    std::string_view line;
    int number = 0;
    while (lines.next(line)) {
        ++number;
        if (static_cast<std::size_t>(line.data() + line.size() - text.data()) >= offset) break;
    }
    return number;
}

}  // namespace

DataTable CSVReader::Read(const std::string& file) {
    if (!isSafePath(file)) {
        throw engine::DataError(file, 0, 0, "table path must be relative and stay inside content");
    }
    const TextLoader& custom = loaderSlot();
    std::optional<std::string> text = custom ? custom(file) : loadFromContentDir(file);
    if (!text) throw engine::DataError(file, 0, 0, "table not found");
    std::size_t start = 0;
    if (text->compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    const std::string_view body = std::string_view(*text).substr(start);
    if (const std::size_t bad = findInvalidUtf8(body); bad != std::string_view::npos) {
        throw engine::DataError(file, lineOfOffset(body, bad), 0, "table is not UTF-8 text");
    }
    return parseOwned(std::move(*text), start, file);
}

DataTable CSVReader::Parse(std::string_view text, std::string file) {
    return parseOwned(std::string(text), 0, std::move(file));
}

DataTable CSVReader::parseOwned(std::string text, std::size_t start, std::string file) {
    auto data = std::make_unique<detail::TableData>();
    data->file = std::move(file);
    data->text = std::move(text);
    char* const base = data->text.data();
    const std::string_view all = std::string_view(data->text).substr(start);

    LineScanner lines(all, true);
    std::string_view header;
    lines.next(header);
    std::vector<std::string_view> names;
    forEachCell(lines.masks(), header.size(), [&](std::size_t begin, std::size_t end, bool) {
        names.push_back(header.substr(begin, end - begin));
        return true;
    });
    std::string_view line;
    if (!lines.next(line)) return DataTable(std::move(data));

    data->columns.assign(names.begin(), names.end());
    for (uint32_t j = 0; j < data->columns.size(); ++j) {
        auto [it, fresh] = data->index.try_emplace(data->columns[j], detail::ColumnSlot{j, j});
        if (!fresh) it->second.last = j;
    }
    const auto width = static_cast<uint32_t>(data->columns.size());

    // A guess from the header's length with some room, so the vectors rarely move.
    const std::size_t lineGuess = all.size() / (header.size() + 1) * 5 / 4 + 1;
    data->rows.reserve(lineGuess);
    data->cells.reserve(std::min(lineGuess * width, all.size() + 1));

    const NumberFormat& format = numberFormat();
    std::vector<Cell>& cells = data->cells;
    const char* const limit = data->text.data() + data->text.size();
    int lineNumber = 2;
    do {
        char* const lineStart = base + (line.data() - data->text.data());
        uint32_t count = 0;
        forEachCell(lines.masks(), line.size(),
                    [&](std::size_t begin, std::size_t end, bool special) {
                        // A line whose first cell is empty, before any conversion, is no row.
                        if (count == 0 && begin == end) return false;
                        // Converting in place is safe: the masks are taken and the scanner only
                        // looks past this line.
                        char* const first = lineStart + begin;
                        appendCell(cells,
                                   special ? convertSpecial(first, lineStart + end)
                                           : std::string_view(first, end - begin),
                                   format, limit);
                        return ++count < width;
                    });
        if (count > 0) data->rows.push_back(DataRow(data.get(), count, lineNumber));
        ++lineNumber;
    } while (lines.next(line));

    const Cell* next = data->cells.data();
    for (DataRow& row : data->rows) {
        row.cells_ = next;
        next += row.count_;
    }
    return DataTable(std::move(data));
}

void CSVReader::setTextLoader(TextLoader loader) {
    loaderSlot() = std::move(loader);
}

void CSVReader::setNumberFormat(char32_t decimalSeparator, char32_t groupSeparator) {
    numberFormat() = NumberFormat{makeSeparator(decimalSeparator), makeSeparator(groupSeparator)};
}

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
    std::vector<std::string_view> out;
    LineScanner lines(text, true);
    for (std::string_view line; lines.next(line);) out.push_back(line);
    return out;
}

std::vector<std::string_view> CSVReader::SplitCells(std::string_view line) {
    LineScanner scanner(line, false);
    std::string_view whole;
    scanner.next(whole);
    std::vector<std::string_view> out;
    forEachCell(scanner.masks(), whole.size(), [&](std::size_t begin, std::size_t end, bool) {
        out.push_back(whole.substr(begin, end - begin));
        return true;
    });
    return out;
}

}  // namespace bellacove::game
