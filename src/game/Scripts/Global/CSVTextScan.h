#pragma once
// The table reader's scan: bit masks of the characters that cut a text into lines and cells
// (SSE2, or byte by byte), and the walks over lines and cells they allow. Only CSVReader.cpp
// includes this.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bellacove::game::csv {

// Text is scanned in chunks of 16 bytes: one compare per character of interest gives a bit
// mask per chunk, and lines and cells are cut from the masks.
constexpr std::size_t kChunk = 16;

// Bit i is set when byte i of the chunk is that character.
struct ChunkMasks {
    uint32_t comma = 0;
    uint32_t quote = 0;
    uint32_t special = 0;  ///< a quote, slash or '<': what the cell conversions look for
};

// How many commas and line breaks a text holds, chunk by chunk. With SSE2 each byte lane
// counts its own matches and the lanes are summed every 255 chunks, before a lane can wrap:
// that costs two subtractions a chunk instead of two population counts.
class MatchCounts {
public:
#if defined(__SSE2__)
    void add(__m128i commaMatch, __m128i breakMatch) {
        commaLanes_ = _mm_sub_epi8(commaLanes_, commaMatch);  // a match is -1
        breakLanes_ = _mm_sub_epi8(breakLanes_, breakMatch);
        if (++pending_ == 255) flush();
    }
    std::size_t commas() {
        flush();
        return commas_;
    }
    std::size_t breaks() {
        flush();
        return breaks_;
    }

private:
    static std::size_t sum(__m128i lanes) {
        const __m128i halves = _mm_sad_epu8(lanes, _mm_setzero_si128());
        return static_cast<std::size_t>(_mm_cvtsi128_si32(halves)) +
               static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(halves, 8)));
    }
    void flush() {
        commas_ += sum(commaLanes_);
        breaks_ += sum(breakLanes_);
        commaLanes_ = breakLanes_ = _mm_setzero_si128();
        pending_ = 0;
    }
    __m128i commaLanes_ = _mm_setzero_si128();
    __m128i breakLanes_ = _mm_setzero_si128();
    unsigned pending_ = 0;
#else
    void add(uint32_t commaMask, uint32_t breakMask) {
        commas_ += static_cast<std::size_t>(std::popcount(commaMask));
        breaks_ += static_cast<std::size_t>(std::popcount(breakMask));
    }
    std::size_t commas() const {
        return commas_;
    }
    std::size_t breaks() const {
        return breaks_;
    }

private:
#endif
    std::size_t commas_ = 0;
    std::size_t breaks_ = 0;
};

// The masks of the chunk at p (n <= 16 bytes); `lineBreak` gets the CR and LF positions.
inline ChunkMasks scanChunk(const char* p, std::size_t n, uint32_t& lineBreak,
                            MatchCounts& counts) {
    ChunkMasks m;
#if defined(__SSE2__)
    // A short chunk (only ever the last of the text) is padded with NULs, which match nothing.
    alignas(16) char padded[kChunk];
    if (n < kChunk) {
        std::memset(padded, 0, kChunk);
        std::memcpy(padded, p, n);
        p = padded;
    }
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    auto is = [v](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
    auto mask = [](__m128i bytes) { return static_cast<uint32_t>(_mm_movemask_epi8(bytes)); };
    const __m128i quote = is('"');
    const __m128i comma = is(',');
    const __m128i lineBreaks = _mm_or_si128(is('\r'), is('\n'));
    m.comma = mask(comma);
    m.quote = mask(quote);
    m.special = mask(_mm_or_si128(quote, _mm_or_si128(is('/'), is('<'))));
    lineBreak = mask(lineBreaks);
    counts.add(comma, lineBreaks);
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
    counts.add(m.comma, lineBreak);
#endif
    return m;
}

// Bit i of the result: parity of the set bits 0..i of `bits`.
inline uint64_t prefixParity64(uint64_t bits) {
    for (int shift = 1; shift < 64; shift *= 2) bits ^= bits << shift;
    return bits;
}

// Four chunks' 16-bit masks from one 64-bit window (the first chunk in the low bits).
inline void storeWindow(uint16_t* masks, uint64_t window) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(masks, &window, sizeof window);
    } else {
        for (int k = 0; k < 4; ++k) masks[k] = static_cast<uint16_t>(window >> (16 * k));
    }
}

// Bit i of the result: parity of the set bits 0..i of `bits` (16 bits used).
inline uint32_t prefixParity(uint32_t bits) {
    bits ^= bits << 1;
    bits ^= bits << 2;
    bits ^= bits << 4;
    bits ^= bits << 8;
    return bits;
}

// The masks of a whole text, chunk after chunk, scanned once before anything is cut from it:
// lines and cells are then found from bits, without touching the text again, so a short line
// costs a few bit operations (most tables have many short lines). Each mask has its own array
// of 16-bit chunk masks, so four chunks in a row read as one 64-bit window: a line of up to
// about 48 bytes is cut from one window, without a loop over chunks whose length would vary
// (and mispredict) from line to line. Cells may be converted in place afterwards: the masks
// are taken.
/// What a cell holds that its conversion looks at: nothing, quotes only (so at most its edge
/// quotes go), or also a slash or '<'.
enum class CellKind : uint8_t { Plain, Quoted, Marked };

class TextScan {
public:
    /// Chunks of zero masks after the last, so a window can start at any chunk up to the
    /// text's end (an empty text has none of its own).
    static constexpr std::size_t kPad = 4;
    static constexpr std::size_t kWindow = 4 * kChunk;

    /// The mask arrays, by value: a caller's stores into cells could otherwise alias the
    /// scan's fields and force them back from memory on every line.
    struct Masks {
        const uint16_t* comma;
        const uint16_t* parity;  ///< bit i: parity of the quotes in the text up to byte i
        const uint16_t* special;
        const uint16_t* lineBreak;

        /// The bits of text[c * kChunk, c * kChunk + 64) from one array.
        static uint64_t window(const uint16_t* masks, std::size_t c) {
            if constexpr (std::endian::native == std::endian::little) {
                uint64_t w;
                std::memcpy(&w, masks + c, sizeof w);
                return w;
            } else {
                return uint64_t{masks[c]} | uint64_t{masks[c + 1]} << 16 |
                       uint64_t{masks[c + 2]} << 32 | uint64_t{masks[c + 3]} << 48;
            }
        }
        /// Parity of the quotes in text[0, pos).
        uint32_t parityBefore(std::size_t pos) const {
            if (pos == 0) return 0;
            const std::size_t last = pos - 1;
            return parity[last / kChunk] >> (last % kChunk) & 1;
        }

        /// Calls onCell(begin, end, kind) with the offsets of each cell of the line
        /// [begin, end), in order, while it returns true. A comma separates when the quotes after
        /// it on its line are even in number: when the quotes before it in the text have the parity
        /// of those before the line's end.
        template <class OnCell>
        [[gnu::always_inline]] void forEachCell(std::size_t begin, std::size_t end,
                                                OnCell&& onCell) const {
            const uint64_t even = parityBefore(end) != 0 ? 0 : ~uint64_t{0};
            std::size_t start = begin;
            bool special = false;  // the current cell holds a quote, slash or '<'
            bool marked = false;   // ... a slash or '<'
            for (std::size_t c = begin / kChunk;; c += 4) {
                const std::size_t at = c * kChunk;
                // Only the bits of [begin, end) count.
                uint64_t range = ~uint64_t{0} << (begin > at ? begin - at : 0);
                if (end < at + kWindow) range &= (uint64_t{1} << (end - at)) - 1;
                const uint64_t parities = window(parity, c);
                uint64_t separators = window(comma, c) & (parities ^ even) & range;
                uint64_t pending = window(this->special, c) & range;
                // A quote is where the parity changes; the other special bits are marks.
                const uint64_t quotes = parities ^ (parities << 1 | parityBefore(at));
                uint64_t marks = pending & ~quotes;
                while (separators != 0) {
                    const auto i = static_cast<std::size_t>(std::countr_zero(separators));
                    const uint64_t below = (uint64_t{1} << i) - 1;
                    const CellKind kind = marked || (marks & below) != 0      ? CellKind::Marked
                                          : special || (pending & below) != 0 ? CellKind::Quoted
                                                                              : CellKind::Plain;
                    if (!onCell(start, at + i, kind)) return;
                    pending &= ~below;
                    marks &= ~below;
                    start = at + i + 1;
                    special = marked = false;
                    separators &= separators - 1;
                }
                special = special || pending != 0;
                marked = marked || marks != 0;
                if (at + kWindow >= end) break;
            }
            onCell(start, end,
                   marked    ? CellKind::Marked
                   : special ? CellKind::Quoted
                             : CellKind::Plain);
        }
    };

    /// With `breaksEndLines` false the whole text is one line (CR and LF are plain characters).
    TextScan(std::string_view text, bool breaksEndLines) : text_(text) {
        const std::size_t chunks = this->chunks();
        const std::size_t slots = chunks + kPad;
        uint16_t* block = inline_.data();
        if (4 * slots > inline_.size()) {
            heap_.reset(new uint16_t[4 * slots]);  // left uninitialised: every one is written
            block = heap_.get();
        }
        uint16_t* const comma = block;
        uint16_t* const parity = block + slots;
        uint16_t* const special = block + 2 * slots;
        uint16_t* const lineBreak = block + 3 * slots;
        masks_ = {comma, parity, special, lineBreak};
        // Running values stay in locals: the object's own fields would be memory.
        uint32_t carry = 0;  // parity of the quotes in the chunks before
        uint32_t anySpecial = 0;
        MatchCounts counts;
        std::size_t c = 0;
        // Whole windows of four chunks at once: one parity prefix and one store per mask.
        for (; (c + 4) * kChunk <= text.size(); c += 4) {
            uint64_t commas = 0, quotes = 0, specials = 0, breaks = 0;
            for (std::size_t k = 0; k < 4; ++k) {
                uint32_t lineBreaks;
                const ChunkMasks m =
                    scanChunk(text.data() + (c + k) * kChunk, kChunk, lineBreaks, counts);
                commas |= uint64_t{m.comma} << (16 * k);
                quotes |= uint64_t{m.quote} << (16 * k);
                specials |= uint64_t{m.special} << (16 * k);
                breaks |= uint64_t{lineBreaks} << (16 * k);
            }
            const uint64_t bits = prefixParity64(quotes) ^ (uint64_t{0} - carry);
            carry = static_cast<uint32_t>(bits >> 63);
            anySpecial |= specials != 0;
            storeWindow(comma + c, commas);
            storeWindow(parity + c, bits);
            storeWindow(special + c, specials);
            storeWindow(lineBreak + c, breaksEndLines ? breaks : 0);
        }
        for (; c < chunks; ++c) {
            const std::size_t at = c * kChunk;
            uint32_t breaks;
            const ChunkMasks m =
                scanChunk(text.data() + at, std::min(kChunk, text.size() - at), breaks, counts);
            const uint32_t bits = prefixParity(m.quote) ^ (0u - carry);
            carry = bits >> 15 & 1;
            anySpecial |= m.special;
            comma[c] = static_cast<uint16_t>(m.comma);
            parity[c] = static_cast<uint16_t>(bits);
            special[c] = static_cast<uint16_t>(m.special);
            lineBreak[c] = static_cast<uint16_t>(breaksEndLines ? breaks : 0);
        }
        for (std::size_t c = chunks; c < slots; ++c)
            comma[c] = parity[c] = special[c] = lineBreak[c] = 0;
        special_ = anySpecial;
        commas_ = counts.commas();
        breaks_ = breaksEndLines ? counts.breaks() : 0;
    }
    TextScan(const TextScan&) = delete;
    TextScan& operator=(const TextScan&) = delete;

    const Masks& masks() const { return masks_; }
    std::size_t chunks() const { return (text_.size() + kChunk - 1) / kChunk; }
    /// Whether the text holds a quote, slash or '<' anywhere: else no cell changes.
    bool hasSpecial() const { return special_ != 0; }
    /// At least the number of lines (CR LF counts twice).
    std::size_t maxLines() const { return breaks_ + 1; }
    /// At least the number of cells all lines hold.
    std::size_t maxCells() const { return commas_ + breaks_ + 1; }

    /// The lines from offset `pos` (a line's start) on, in order. CR LF and LF CR are one
    /// break each; an empty text is one empty line. Breaks are taken from the masks bit after
    /// bit, so finding a line's end does not wait on the line before it. Holds copies, as
    /// Masks does.
    class Lines {
    public:
        Lines(const TextScan& scan, std::size_t pos)
            : lineBreak_(scan.masks_.lineBreak),
              text_(scan.text_.data()),
              size_(scan.text_.size()),
              begin_(pos),
              window_(pos / kWindow) {
            pending_ = Masks::window(lineBreak_, 4 * window_) & (~uint64_t{0} << (pos % kWindow));
            end_ = nextBreak();
        }
        std::size_t begin() const { return begin_; }
        /// Where the current line ends: at its break, or at the text's end for the last line.
        std::size_t end() const { return end_; }
        bool last() const { return end_ == size_; }
        /// To the next line; not past the last.
        void advance() {
            const char other = text_[end_] == '\r' ? '\n' : '\r';
            begin_ = end_ + 1;
            if (begin_ < size_ && text_[begin_] == other) {
                ++begin_;
                nextBreak();  // the pair's second half
            }
            end_ = nextBreak();
        }

    private:
        std::size_t nextBreak() {
            while (pending_ == 0) {
                if (++window_ * kWindow >= size_) return size_;
                pending_ = Masks::window(lineBreak_, 4 * window_);
            }
            const std::size_t at =
                window_ * kWindow + static_cast<std::size_t>(std::countr_zero(pending_));
            pending_ &= pending_ - 1;
            return at;
        }

        const uint16_t* lineBreak_;
        const char* text_;
        std::size_t size_;
        std::size_t begin_;
        std::size_t end_ = 0;
        std::size_t window_;
        uint64_t pending_ = 0;  ///< break bits of the current window not yet passed
    };

    /// Calls onLine(begin, end) with the offsets of each line, in order, while it returns
    /// true.
    template <class OnLine>
    void forEachLine(OnLine&& onLine) const {
        for (Lines lines(*this, 0);; lines.advance()) {
            if (!onLine(lines.begin(), lines.end()) || lines.last()) return;
        }
    }
    /// As Masks::forEachCell.
    template <class OnCell>
    void forEachCell(std::size_t begin, std::size_t end, OnCell&& onCell) const {
        masks_.forEachCell(begin, end, std::forward<OnCell>(onCell));
    }

private:
    std::string_view text_;
    // Tables up to about 4 KB keep their masks here; larger ones on the heap.
    std::array<uint16_t, 1024> inline_;
    std::unique_ptr<uint16_t[]> heap_;
    Masks masks_{};
    uint32_t special_ = 0;
    std::size_t commas_ = 0;
    std::size_t breaks_ = 0;
};

}  // namespace bellacove::game::csv
