// The table reader on arbitrary text, held to a plain byte-by-byte reading of the same
// rules: lines, cells, which lines become rows, the text conversions and integer typing.
// Every cell is then read as Int and as Text; a cell of another kind must throw a DataError
// that names the file and the row's line, and nothing else may escape.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "FuzzCheck.h"
#include "engine/DataError.h"
#include "game/Scripts/Global/CSVReader.h"

namespace {

using bellacove::engine::DataError;
using bellacove::game::Cell;
using bellacove::game::CSVReader;
using bellacove::game::DataRow;
using bellacove::game::DataTable;

constexpr const char* kFile = "CSV/Fuzz";

// A CR LF or LF CR pair is one break, while a character repeated is two: "a\n\nb" gives "a", ""
// and "b". The result is never empty, and text ending in a break gets a last empty line. The views
// point into the text, which has to outlive them.
std::vector<std::string_view> referenceLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        const char other = c == '\r' ? '\n' : '\r';
        i += i + 1 < text.size() && text[i + 1] == other ? 2 : 1;
        start = i;
    }
    lines.push_back(text.substr(start));
    return lines;
}

/// A comma separates cells when an even number of quotes follows it on its line.
std::vector<std::string_view> referenceCells(std::string_view line) {
    // One entry more than the line has characters, so the comma test can look past a comma in last
    // place.
    std::vector<std::size_t> quotesAfter(line.size() + 1, 0);
    for (std::size_t i = line.size(); i-- > 0;) {
        quotesAfter[i] = quotesAfter[i + 1] + (line[i] == '"' ? 1 : 0);
    }
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // In `a,"b,c",d` the commas have 2, 1 and 0 quotes after them, so the middle one stays
        // inside its cell. A quote left open binds too: `a,"b` is a single cell.
        if (line[i] == ',' && quotesAfter[i + 1] % 2 == 0) {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(line.substr(start));
    return cells;
}

// One pass from left to right that does not rescan what it wrote: removing "//" from "///" leaves
// "/". An empty `from` would loop forever.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t at = 0;
    for (std::size_t hit; (hit = text.find(from, at)) != std::string::npos;
         at = hit + from.size()) {
        out.append(text, at, hit - at).append(to);
    }
    return out.append(text, at, std::string::npos);
}

std::string referenceConvert(std::string_view cell) {
    while (!cell.empty() && cell.front() == '"') cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == '"') cell.remove_suffix(1);
    // The order shows in the result: "//" goes first, so "<b//r>" turns into "<br>" and then into
    // a line break.
    std::string text = replaceAll(std::string(cell), "//", "");
    text = replaceAll(std::move(text), "<br>", "\n");
    return replaceAll(std::move(text), "<c>", ",");
}

bool white(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The whole text has to be one number, with white space allowed only around it: " -12 " is -12,
// while "1 2", "+" and "" give nothing.
std::optional<int32_t> referenceInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && white(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t digits = i;
    int64_t value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        // Past 2^32 further digits are consumed but no longer added, so a long run cannot overflow
        // the 64 bits, and the value stays large enough to fail the range check.
        if (value <= (int64_t{1} << 32)) value = value * 10 + (s[i] - '0');
    }
    if (i == digits) return std::nullopt;
    while (i < s.size() && white(s[i])) ++i;
    if (i != s.size()) return std::nullopt;
    // Negated before the range check, since -2147483648 fits and 2147483648 does not.
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

void expectDataError(const DataError& e, const DataRow& row) {
    FUZZ_CHECK(e.file() == kFile);
    FUZZ_CHECK(e.line() == row.line());
    FUZZ_CHECK(std::string_view(e.what()).starts_with(kFile));
}

/// readEveryCell: also read each cell as Int and as Text (the slow part: most of those throw).
void checkTable(std::string_view text, const DataTable& table, bool readEveryCell) {
    FUZZ_CHECK(table.file() == kFile);
    const std::vector<std::string_view> lines = referenceLines(text);
    // A header with no line break after it makes no table; "a,b\n" passes on, and its empty second
    // line is skipped below.
    if (lines.size() < 2) {
        FUZZ_CHECK(table.empty());
        return;
    }
    const std::vector<std::string_view> header = referenceCells(lines[0]);
    const std::span<const std::string_view> columns = table.columns();
    FUZZ_CHECK(columns.size() == header.size());
    // Counts repeated header names. Which cell a repeated name finds is not pinned down here, so
    // the cell checks below run only for names that occur once.
    std::unordered_map<std::string_view, int> seen;
    for (std::size_t j = 0; j < header.size(); ++j) {
        // Header names are compared raw, with their quotes and "<br>" unconverted.
        FUZZ_CHECK(columns[j] == header[j]);
        ++seen[header[j]];
    }

    std::size_t r = 0;
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const std::vector<std::string_view> cells = referenceCells(lines[l]);
        // Judged on the raw cell: an empty line or ",x" is no row, but a first cell of two quotes
        // is one.
        if (cells[0].empty()) continue;
        FUZZ_CHECK(r < table.size());
        const DataRow& row = table[r++];
        FUZZ_CHECK(row.line() == static_cast<int>(l + 1));
        // A short row lacks its last columns, and cells beyond the header belong to no column.
        const std::size_t count = std::min(cells.size(), header.size());
        for (std::size_t j = 0; j < header.size(); ++j) {
            const std::string_view name = header[j];
            const Cell* cell = row.find(name);
            FUZZ_CHECK(row.Has(name) == (cell != nullptr));
            if (seen[name] == 1) {
                FUZZ_CHECK((cell != nullptr) == (j < count));
                if (cell != nullptr) {
                    const std::string converted = referenceConvert(cells[j]);
                    // Typing follows conversion, so a quoted "12" and a bare 1//2 both have to be
                    // the integer 12.
                    const std::optional<int32_t> number = referenceInt(converted);
                    if (number) {
                        FUZZ_CHECK(std::holds_alternative<int32_t>(*cell));
                        FUZZ_CHECK(std::get<int32_t>(*cell) == *number);
                    } else {
                        FUZZ_CHECK(!std::holds_alternative<int32_t>(*cell));
                    }
                    // A cell that is no integer need not be text, so the text is compared only
                    // where the cell holds it.
                    if (const auto* s = std::get_if<std::string_view>(cell)) {
                        FUZZ_CHECK(*s == converted);
                    }
                }
            }
            if (!readEveryCell) continue;
            try {
                const int32_t value = row.Int(name);
                // If Int returned a value for a cell of another kind, std::get would throw
                // bad_variant_access, which the DataError handler lets through to stop the run.
                FUZZ_CHECK(cell != nullptr && std::get<int32_t>(*cell) == value);
            } catch (const DataError& e) {
                FUZZ_CHECK(cell == nullptr || !std::holds_alternative<int32_t>(*cell));
                expectDataError(e, row);
            }
            try {
                const std::string value = row.Text(name);
                FUZZ_CHECK(cell != nullptr && std::get<std::string_view>(*cell) == value);
            } catch (const DataError& e) {
                FUZZ_CHECK(cell == nullptr || !std::holds_alternative<std::string_view>(*cell));
                expectDataError(e, row);
            }
        }
    }
    // Catches rows the table holds beyond those the reference found.
    FUZZ_CHECK(r == table.size());

    // A column nobody wrote is a data error too, never a crash.
    constexpr std::string_view kNoSuchColumn = "\x01 no such column";
    // The input is arbitrary, so its header may hold even this name.
    if (!readEveryCell || seen.contains(kNoSuchColumn)) return;
    for (const DataRow& row : table) {
        try {
            (void)row.Int(kNoSuchColumn);
            FUZZ_CHECK(false);
        } catch (const DataError& e) {
            expectDataError(e, row);
        }
    }
}

void checkSplitters(std::string_view text) {
    const std::vector<std::string_view> lines = referenceLines(text);
    // Compares characters, not addresses. Once the lines agree, the cells can be checked on the
    // reference's own.
    FUZZ_CHECK(CSVReader::SplitLines(text) == lines);
    for (const std::string_view line : lines) {
        FUZZ_CHECK(CSVReader::SplitCells(line) == referenceCells(line));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = bellacove::fuzz::asText(data, size);
    checkSplitters(text);

    // The usual number format, then one whose separators are a comma and a no-break space.
    checkTable(text, CSVReader::Parse(text, kFile), true);
    CSVReader::setNumberFormat(U',', U'\u00A0');
    checkTable(text, CSVReader::Parse(text, kFile), false);
    // The format outlives this call, so it is put back before Read and before the next input in
    // the same process.
    CSVReader::setNumberFormat(U'.', U',');

    // Read adds the checks of a loaded resource: a byte-order mark, UTF-8, NUL bytes.
    CSVReader::setTextLoader([text](std::string_view) { return std::string(text); });
    try {
        const DataTable table = CSVReader::Read(kFile);
        // The reference knows no byte-order mark, so its three bytes are cut off before the
        // comparison.
        const std::string_view body = text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
        checkTable(body, table, false);
    } catch (const DataError& e) {
        FUZZ_CHECK(e.file() == kFile);
        FUZZ_CHECK(e.line() >= 1);
    }
    // The loader holds a view of the fuzzer's buffer, which is valid only during this call.
    CSVReader::setTextLoader({});
    return 0;
}
