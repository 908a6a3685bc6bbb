// CSVReader. In order: cutting the rows from a scan (CSVTextScan.h) into typed cells
// (CSVCells.h), loading and checking a resource, then the public operations.

#include "game/Scripts/Global/CSVReader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/DataError.h"
#include "game/Scripts/Global/CSVCells.h"
#include "game/Scripts/Global/CSVTextScan.h"

namespace bellacove::game {

namespace {

using namespace csv;

// The low k bits (k <= 64).
constexpr uint64_t lowBits(std::size_t k) {
    return k >= 64 ? ~uint64_t{0} : (uint64_t{1} << k) - 1;
}

// Cuts the lines from offset `pos` on (the first is line 2) into typed cells written from `out`
// on, and calls makeRow(cells, count, line) for each line that is a row; returns makeRow.
// Text cells view `base`; a cell holding a quote, slash or '<' is converted in place in
// `writable`, the same bytes (null only when no cell holds one).
//
// Most of a table is plain: no quote, slash or '<'. A 64-byte block without any is cut from
// its comma and break bits alone, as one stream of events, so a short line costs a few bit
// operations and no per-line set-up. A line that reaches a block with one of those goes
// through the general cut (its cells so far are taken back). A function of its own with few
// live values, so this state stays in registers.
template <class MakeRow>
[[gnu::noinline]] MakeRow cutRows(const TextScan::Masks masks, std::size_t pos, uint32_t width,
                                  char* writable, const char* base, std::size_t size, Cell* out,
                                  MakeRow makeRow) {
    using Masks = TextScan::Masks;
    constexpr std::size_t kWindow = TextScan::kWindow;
    const NumberFormat& format = numberFormat();
    const char* const limit = base + size;
    auto put = [&](std::size_t begin, std::size_t end) {
        putCell(out++, std::string_view(base + begin, end - begin), format, limit);
    };
    // Where the line after the break at `end` starts: CR LF and LF CR are one break.
    auto lineAfter = [&](std::size_t end) {
        const char other = base[end] == '\r' ? '\n' : '\r';
        return end + 1 < size && base[end + 1] == other ? end + 2 : end + 1;
    };

    std::size_t lineBegin = pos;
    int lineNumber = 2;
    bool reachesSpecial = false;  // the line at lineBegin reaches a later block with one
    for (;;) {
        // The general cut, for one line, while the line starts in a block with a quote,
        // slash or '<' at or after it, or reaches one.
        for (;;) {
            if (lineBegin >= size) return makeRow;  // an empty last line
            const std::size_t block = lineBegin / kWindow, at = block * kWindow;
            if (!reachesSpecial &&
                (Masks::window(masks.special, 4 * block) & ~lowBits(lineBegin - at)) == 0)
                break;
            reachesSpecial = false;
            std::size_t lineEnd = size;
            for (std::size_t b = block; b * kWindow < size; ++b) {
                uint64_t breaks = Masks::window(masks.lineBreak, 4 * b);
                if (b == block) breaks &= ~lowBits(lineBegin - at);
                if (breaks != 0) {
                    lineEnd = b * kWindow + static_cast<std::size_t>(std::countr_zero(breaks));
                    break;
                }
            }
            uint32_t count = 0;
            masks.forEachCell(lineBegin, lineEnd,
                              [&](std::size_t begin, std::size_t end, CellKind kind) {
                                  // A line whose first cell is empty, before any
                                  // conversion, is no row.
                                  if (count == 0 && begin == end) return false;
                                  if (kind != CellKind::Plain) {
                                      putCell(out++,
                                              convertSpecial(writable + begin, writable + end,
                                                             kind == CellKind::Marked),
                                              format, limit);
                                  } else {
                                      put(begin, end);
                                  }
                                  return ++count < width;
                              });
            if (count > 0) makeRow(out - count, count, lineNumber);
            if (lineEnd == size) return makeRow;
            lineBegin = lineAfter(lineEnd);
            ++lineNumber;
        }

        // Plain blocks, as one stream of comma and break events from lineBegin on.
        Cell* lineCells = out;          // the current line's first cell
        std::size_t start = lineBegin;  // the current cell's
        uint32_t count = 0;             // cells of the current line put so far
        bool dropped = false;           // the current line's first cell is empty: no row
        auto endLine = [&](std::size_t p) {
            if (dropped || (count == 0 && start == p)) return;
            if (count < width) {
                put(start, p);
                ++count;
            }
            makeRow(lineCells, count, lineNumber);
        };
        for (std::size_t block = lineBegin / kWindow;; ++block) {
            const std::size_t at = block * kWindow;
            // Plain from the current line on (so also for each later line that starts here).
            const uint64_t specials = Masks::window(masks.special, 4 * block);
            if ((specials & ~lowBits(lineBegin > at ? lineBegin - at : 0)) != 0) {
                out = lineCells;  // the line goes through the general cut from its start
                reachesSpecial = true;
                break;
            }
            const uint64_t breaks = Masks::window(masks.lineBreak, 4 * block);
            uint64_t events = (Masks::window(masks.comma, 4 * block) | breaks) &
                              ~lowBits(start > at ? start - at : 0);
            while (events != 0) {
                const auto i = static_cast<std::size_t>(std::countr_zero(events));
                const std::size_t p = at + i;
                events &= events - 1;
                if ((breaks >> i & 1) == 0) {
                    // A comma: cells past the header's width are dropped.
                    if (dropped || count >= width) continue;
                    if (count == 0 && start == p) {
                        dropped = true;
                        continue;
                    }
                    put(start, p);
                    ++count;
                    start = p + 1;
                    continue;
                }
                endLine(p);  // a break
                ++lineNumber;
                lineBegin = start = lineAfter(p);
                lineCells = out;
                count = 0;
                dropped = false;
                events &= ~lowBits(start - at);
            }
            if (lineBegin >= size) return makeRow;  // an empty last line
            if (at + kWindow >= size) {
                endLine(size);  // the last line ends at the text's end, without a break
                return makeRow;
            }
        }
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

DataTable CSVReader::Read(std::string_view file) {
    auto fail = [file](int line, const char* what) {
        return engine::DataError(std::string(file), line, 0, what);
    };
    if (!isSafePath(file)) throw fail(0, "table path must be relative and stay inside content");
    std::shared_ptr<const std::string> shared;
    std::optional<std::string> owned;
    if (const SharedTextLoader& loader = sharedLoaderSlot()) {
        shared = loader(file);
        if (!shared) throw fail(0, "table not found");
    } else {
        const TextLoader& custom = loaderSlot();
        owned = custom ? custom(file) : loadFromContentDir(file);
        if (!owned) throw fail(0, "table not found");
    }
    const std::string& text = shared ? *shared : *owned;
    std::size_t start = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    // A short text is checked again quicker than the memo of checked texts is looked up.
    constexpr std::size_t kRecheck = 4096;
    if (!shared || text.size() <= kRecheck || !checkedTexts().contains(shared)) {
        const std::string_view body = std::string_view(text).substr(start);
        if (const std::size_t bad = findInvalidUtf8(body); bad != std::string_view::npos) {
            throw fail(lineOfOffset(body, bad), "table is not UTF-8 text");
        }
        if (shared && text.size() > kRecheck) checkedTexts().add(shared);
    }
    return parseText(std::move(shared), owned ? std::move(*owned) : std::string(), start, file);
}

DataTable CSVReader::Parse(std::string_view text, std::string_view file) {
    return parseText(nullptr, std::string(text), 0, file);
}

DataTable CSVReader::parseText(std::shared_ptr<const std::string> shared, std::string owned,
                               std::size_t start, std::string_view file) {
    // The scan needs only the bytes, so it runs on the source text before the table exists:
    // its counts size the table's one block.
    const std::string_view source = std::string_view(shared ? *shared : owned).substr(start);
    const TextScan scan(source, true);
    detail::TableData::Room room;
    TextScan::Lines lines(scan, 0);
    if (lines.last()) {
        // A header alone: no columns, no rows.
        DataTable table(detail::TableData::create(file, 0, 0, 0, room));
        return table;
    }
    uint32_t width = 0;
    scan.forEachCell(0, lines.end(), [&](std::size_t, std::size_t, CellKind) { return ++width; });
    const std::size_t maxRows = scan.maxLines() - 1;
    const std::size_t maxCells = std::min(maxRows * width, scan.maxCells());
    detail::TableData::Owner data = detail::TableData::create(file, width, maxRows, maxCells, room);

    // Where cells are converted; null when none needs it and the shared text is kept. The
    // scan's offsets hold for the table's own text: it is the same bytes.
    std::string_view all = source;
    char* writable = nullptr;
    if (!shared) {
        data->text = std::move(owned);
        writable = data->text.data() + start;
        all = std::string_view(data->text).substr(start);
    } else if (scan.hasSpecial()) {
        data->text.assign(source);
        writable = data->text.data();
        all = data->text;
    } else {
        data->shared = std::move(shared);
    }
    const char* const base = all.data();

    std::string_view* column = room.columns;
    scan.forEachCell(0, lines.end(), [&](std::size_t begin, std::size_t end, CellKind) {
        *column++ = all.substr(begin, end - begin);
        return true;
    });
    data->columns = std::span<const std::string_view>(room.columns, width);
    if (width > detail::TableData::kLinearColumns) {
        for (uint32_t j = 0; j < width; ++j) {
            auto [it, fresh] = data->index.try_emplace(data->columns[j], detail::ColumnSlot{j, j});
            if (!fresh) it->second.last = j;
        }
    }
    DataRow* const rows = room.rows;
    data->rows = rows;

    lines.advance();  // past the header
    // Builds each row in the block (a local class shares the reader's access to DataRow).
    struct RowMaker {
        DataRow* next;
        const detail::TableData* table;
        void operator()(const Cell* cells, uint32_t count, int line) {
            new (next++) DataRow(table, cells, count, line);
        }
    };
    const RowMaker made = cutRows(scan.masks(), lines.begin(), width, writable, base, all.size(),
                                  room.cells, RowMaker{room.rows, data.get()});
    data->rowCount = static_cast<std::size_t>(made.next - room.rows);
    return DataTable(std::move(data));
}

namespace {
uint64_t& generationSlot() {
    static uint64_t generation = 0;
    return generation;
}
}  // namespace

uint64_t CSVReader::contentGeneration() {
    return generationSlot();
}

void CSVReader::setTextLoader(TextLoader loader) {
    ++generationSlot();
    sharedLoaderSlot() = nullptr;
    loaderSlot() = std::move(loader);
}

void CSVReader::setSharedTextLoader(SharedTextLoader loader) {
    ++generationSlot();
    loaderSlot() = nullptr;
    sharedLoaderSlot() = std::move(loader);
}

void CSVReader::setNumberFormat(char32_t decimalSeparator, char32_t groupSeparator) {
    ++generationSlot();
    numberFormat() = makeNumberFormat(decimalSeparator, groupSeparator);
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
    scan.forEachCell(0, line.size(), [&](std::size_t begin, std::size_t end, CellKind) {
        out.push_back(line.substr(begin, end - begin));
        return true;
    });
    return out;
}

}  // namespace bellacove::game
