// CSVReader. In order: chunk masks (SSE2, or byte by byte), TextScan (lines and cells),
// convertSpecial (the text conversions), parseInt / parseFloat / appendCell (typing), loading
// and checking a resource, then the public operations.

#include "game/Scripts/Global/CSVReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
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

// The masks of a whole text, chunk after chunk, scanned once before anything is cut from it:
// lines and cells are then found from bits, without touching the text again, so a short line
// costs a few bit operations (most tables have many short lines). Cells may be converted in
// place afterwards: the masks are taken.
class TextScan {
public:
    /// With `breaksEndLines` false the whole text is one line (CR and LF are plain characters).
    TextScan(std::string_view text, bool breaksEndLines) : text_(text) {
        const std::size_t chunks = (text.size() + kChunk - 1) / kChunk;
        if (chunks > inline_.size()) {
            heap_.reset(new ChunkBits[chunks]);  // left uninitialised: every one is written
            bits_ = heap_.get();
        }
        uint32_t carry = 0;  // parity of the quotes in the chunks before
        for (std::size_t c = 0; c < chunks; ++c) {
            const std::size_t at = c * kChunk;
            uint32_t lineBreak;
            const ChunkMasks m =
                scanChunk(text.data() + at, std::min(kChunk, text.size() - at), lineBreak);
            const uint32_t parity = prefixParity(m.quote) ^ (0u - carry);
            carry = parity >> 15 & 1;
            special_ |= m.special;
            bits_[c] = {static_cast<uint16_t>(m.comma), static_cast<uint16_t>(parity),
                        static_cast<uint16_t>(m.special),
                        static_cast<uint16_t>(breaksEndLines ? lineBreak : 0)};
        }
    }
    TextScan(const TextScan&) = delete;
    TextScan& operator=(const TextScan&) = delete;

    /// Whether the text holds a quote, slash or '<' anywhere: else no cell changes.
    bool hasSpecial() const { return special_ != 0; }

    /// Calls onLine(begin, end) with the offsets of each line, in order, while it returns
    /// true. CR LF and LF CR are one break each; an empty text is one empty line.
    template <class OnLine>
    void forEachLine(OnLine&& onLine) const {
        const std::size_t n = text_.size();
        std::size_t pos = 0;
        for (;;) {
            const std::size_t end = nextLineBreak(pos);
            if (!onLine(pos, end) || end == n) return;
            const char other = text_[end] == '\r' ? '\n' : '\r';
            pos = end + 1;
            if (pos < n && text_[pos] == other) ++pos;
        }
    }
    /// Calls onCell(begin, end, special) with the offsets of each cell of the line
    /// [begin, end), in order, while it returns true; `special` says the cell holds a quote,
    /// slash or '<'. A comma separates when the quotes after it on its line are even in
    /// number: when the quotes before it in the text have the parity of those before the
    /// line's end.
    template <class OnCell>
    void forEachCell(std::size_t begin, std::size_t end, OnCell&& onCell) const {
        const uint32_t even = parityBefore(end) != 0 ? 0u : 0xFFFFu;
        std::size_t start = begin;
        bool special = false;
        for (std::size_t c = begin / kChunk; c * kChunk < end; ++c) {
            const std::size_t at = c * kChunk;
            // Only the bits of [begin, end) count.
            uint32_t range = 0xFFFF;
            if (begin > at) range &= 0xFFFFu << (begin - at);
            if (end < at + kChunk) range &= (uint32_t{1} << (end - at)) - 1;
            const ChunkBits& b = bits_[c];
            uint32_t separators = b.comma & (b.parity ^ even) & range;
            uint32_t pending = b.special & range;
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
        }
        onCell(start, end, special);
    }

private:
    struct ChunkBits {
        uint16_t comma;
        uint16_t parity;  ///< bit i: parity of the quotes in the text up to byte i, inclusive
        uint16_t special;
        uint16_t lineBreak;
    };

    /// Parity of the quotes in text[0, pos).
    uint32_t parityBefore(std::size_t pos) const {
        if (pos == 0) return 0;
        const std::size_t last = pos - 1;
        return bits_[last / kChunk].parity >> (last % kChunk) & 1;
    }

    /// The first CR or LF at or after pos, or the text's size.
    std::size_t nextLineBreak(std::size_t pos) const {
        const std::size_t n = text_.size();
        for (std::size_t c = pos / kChunk; c * kChunk < n; ++c) {
            uint32_t lineBreak = bits_[c].lineBreak;
            if (c == pos / kChunk) lineBreak &= 0xFFFFu << (pos % kChunk);
            if (lineBreak != 0)
                return c * kChunk + static_cast<std::size_t>(std::countr_zero(lineBreak));
        }
        return n;
    }

    std::string_view text_;
    // Tables up to 4 KB keep their masks here; larger ones on the heap.
    std::array<ChunkBits, 256> inline_;
    std::unique_ptr<ChunkBits[]> heap_;
    ChunkBits* bits_ = inline_.data();
    uint32_t special_ = 0;
};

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

CSVReader::SharedTextLoader& sharedLoaderSlot() {
    static CSVReader::SharedTextLoader loader;
    return loader;
}

// Shared texts that passed the UTF-8 check. A shared text does not change, and it is read
// again and again (some tables on every lookup), so it is checked once. An entry matches only
// the very text it was made for: the weak pointer pins its control block, so no later text
// can come with the same owner.
class CheckedTexts {
public:
    bool contains(const std::shared_ptr<const std::string>& text) {
        std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < used_; ++i) {
            const Entry& e = entries_[i];
            if (e.text == text.get() && !e.owner.owner_before(text) &&
                !text.owner_before(e.owner) && !e.owner.expired())
                return true;
        }
        return false;
    }
    void add(const std::shared_ptr<const std::string>& text) {
        std::lock_guard lock(mutex_);
        entries_[next_] = {text, text.get()};
        next_ = (next_ + 1) % entries_.size();
        used_ = std::max(used_, next_ == 0 ? entries_.size() : next_);
    }

private:
    struct Entry {
        std::weak_ptr<const std::string> owner;
        const std::string* text = nullptr;
    };
    std::mutex mutex_;
    std::array<Entry, 64> entries_;  ///< more than the game has tables
    std::size_t next_ = 0;
    std::size_t used_ = 0;
};

CheckedTexts& checkedTexts() {
    static CheckedTexts checked;
    return checked;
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
    // One pass: every table read checks its path.
    std::size_t partStart = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        const char c = i < path.size() ? path[i] : '/';
        if (c == ':' || c == '\0') return false;
        if (c != '/' && c != '\\') continue;
        if (i - partStart == 2 && path[partStart] == '.' && path[partStart + 1] == '.')
            return false;
        partStart = i + 1;
    }
    return true;
}

// Offset of the first byte that breaks UTF-8 (or is a NUL, which no text file holds), or npos.
// ASCII goes 16 bytes at a time; a multi-byte sequence is checked against the well-formed
// byte ranges (no overlong forms, no surrogates, nothing past U+10FFFF), which costs a few
// compares instead of decoding the code point. A bad sequence is reported at its lead byte.
std::size_t findInvalidUtf8(std::string_view s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    auto continuation = [p](std::size_t at) { return (p[at] & 0xC0) == 0x80; };
    std::size_t i = 0;
    while (i < n) {
#if defined(__SSE2__)
        if (i + kChunk <= n) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const auto high = static_cast<uint32_t>(_mm_movemask_epi8(v));
            const auto nul =
                static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())));
            if ((high | nul) == 0) {
                i += kChunk;
                continue;
            }
            // Straight to the first byte that needs a look.
            i += static_cast<std::size_t>(std::countr_zero(high | nul));
        }
#else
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
#endif
        const unsigned char c = p[i];
        if (c < 0x80) {
            if (c == 0) return i;
            ++i;
        } else if (c < 0xC2) {
            return i;  // a continuation byte, or the lead of an overlong two-byte form
        } else if (c < 0xE0) {
            if (n - i < 2 || !continuation(i + 1)) return i;
            i += 2;
        } else if (c < 0xF0) {
            // E0 needs A0.. (else overlong), ED at most 9F (else a surrogate).
            const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
            if (n - i < 3 || p[i + 1] < lo || p[i + 1] > hi || !continuation(i + 2)) return i;
            i += 3;
        } else if (c < 0xF5) {
            // F0 needs 90.. (else overlong), F4 at most 8F (else past U+10FFFF).
            const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
            if (n - i < 4 || p[i + 1] < lo || p[i + 1] > hi || !continuation(i + 2) ||
                !continuation(i + 3))
                return i;
            i += 4;
        } else {
            return i;
        }
    }
    return std::string_view::npos;
}

int lineOfOffset(std::string_view text, std::size_t offset) {
    const TextScan scan(text, true);
    int number = 0;
    scan.forEachLine([&](std::size_t, std::size_t end) {
        ++number;
        return end < offset;
    });
    return number;
}

}  // namespace

DataTable CSVReader::Read(const std::string& file) {
    if (!isSafePath(file)) {
        throw engine::DataError(file, 0, 0, "table path must be relative and stay inside content");
    }
    std::shared_ptr<const std::string> shared;
    std::optional<std::string> owned;
    if (const SharedTextLoader& loader = sharedLoaderSlot()) {
        shared = loader(file);
        if (!shared) throw engine::DataError(file, 0, 0, "table not found");
    } else {
        const TextLoader& custom = loaderSlot();
        owned = custom ? custom(file) : loadFromContentDir(file);
        if (!owned) throw engine::DataError(file, 0, 0, "table not found");
    }
    const std::string& text = shared ? *shared : *owned;
    std::size_t start = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    if (!shared || !checkedTexts().contains(shared)) {
        const std::string_view body = std::string_view(text).substr(start);
        if (const std::size_t bad = findInvalidUtf8(body); bad != std::string_view::npos) {
            throw engine::DataError(file, lineOfOffset(body, bad), 0, "table is not UTF-8 text");
        }
        if (shared) checkedTexts().add(shared);
    }
    return parseText(std::move(shared), owned ? std::move(*owned) : std::string(), start, file);
}

DataTable CSVReader::Parse(std::string_view text, std::string file) {
    return parseText(nullptr, std::string(text), 0, std::move(file));
}

DataTable CSVReader::parseText(std::shared_ptr<const std::string> shared, std::string owned,
                               std::size_t start, std::string file) {
    auto data = std::make_unique<detail::TableData>();
    data->file = std::move(file);
    if (!shared) data->text = std::move(owned);
    std::string_view all = std::string_view(shared ? *shared : data->text).substr(start);
    const TextScan scan(all, true);
    // Where cells are converted; null when none needs it and the shared text is kept.
    char* writable = nullptr;
    if (!shared) {
        writable = data->text.data() + start;
    } else if (scan.hasSpecial()) {
        // The scan's offsets hold for the copy: it is the same bytes.
        data->text.assign(all);
        writable = data->text.data();
        all = data->text;
    } else {
        data->shared = std::move(shared);
    }
    const char* const base = all.data();

    std::size_t headerSize = 0;
    bool hasRows = false;
    scan.forEachLine([&](std::size_t begin, std::size_t end) {
        if (begin > 0) {
            hasRows = true;
            return false;
        }
        headerSize = end;
        scan.forEachCell(0, end, [&](std::size_t cellBegin, std::size_t cellEnd, bool) {
            data->columns.emplace_back(all.substr(cellBegin, cellEnd - cellBegin));
            return true;
        });
        return true;
    });
    if (!hasRows) {
        data->columns.clear();  // a header alone makes an empty table without columns
        return DataTable(std::move(data));
    }
    if (data->columns.size() > detail::TableData::kLinearColumns) {
        for (uint32_t j = 0; j < data->columns.size(); ++j) {
            auto [it, fresh] = data->index.try_emplace(data->columns[j], detail::ColumnSlot{j, j});
            if (!fresh) it->second.last = j;
        }
    }
    const auto width = static_cast<uint32_t>(data->columns.size());

    // A guess from the header's length with some room, so the vectors rarely move.
    const std::size_t lineGuess = all.size() / (headerSize + 1) * 5 / 4 + 1;
    data->rows.reserve(lineGuess);
    data->cells.reserve(std::min(lineGuess * width, all.size() + 1));

    const NumberFormat& format = numberFormat();
    std::vector<Cell>& cells = data->cells;
    const char* const limit = base + all.size();
    int lineNumber = 1;
    scan.forEachLine([&](std::size_t lineBegin, std::size_t lineEnd) {
        if (lineNumber++ == 1) return true;  // the header
        uint32_t count = 0;
        scan.forEachCell(lineBegin, lineEnd, [&](std::size_t begin, std::size_t end, bool special) {
            // A line whose first cell is empty, before any conversion, is no row.
            if (count == 0 && begin == end) return false;
            appendCell(cells,
                       special ? convertSpecial(writable + begin, writable + end)
                               : std::string_view(base + begin, end - begin),
                       format, limit);
            return ++count < width;
        });
        if (count > 0) data->rows.push_back(DataRow(data.get(), count, lineNumber - 1));
        return true;
    });

    const Cell* next = data->cells.data();
    for (DataRow& row : data->rows) {
        row.cells_ = next;
        next += row.count_;
    }
    return DataTable(std::move(data));
}

void CSVReader::setTextLoader(TextLoader loader) {
    sharedLoaderSlot() = nullptr;
    loaderSlot() = std::move(loader);
}

void CSVReader::setSharedTextLoader(SharedTextLoader loader) {
    loaderSlot() = nullptr;
    sharedLoaderSlot() = std::move(loader);
}

void CSVReader::setNumberFormat(char32_t decimalSeparator, char32_t groupSeparator) {
    numberFormat() = NumberFormat{makeSeparator(decimalSeparator), makeSeparator(groupSeparator)};
}

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
    std::vector<std::string_view> out;
    const TextScan scan(text, true);
    scan.forEachLine([&](std::size_t begin, std::size_t end) {
        out.push_back(text.substr(begin, end - begin));
        return true;
    });
    return out;
}

std::vector<std::string_view> CSVReader::SplitCells(std::string_view line) {
    std::vector<std::string_view> out;
    const TextScan scan(line, false);
    scan.forEachCell(0, line.size(), [&](std::size_t begin, std::size_t end, bool) {
        out.push_back(line.substr(begin, end - begin));
        return true;
    });
    return out;
}

}  // namespace bellacove::game
