/*
 * Reads one CSV table in two ways: through the game's own CSVReader, for the values the game would
 * see, and as raw cells split from the same text, for what that reader skips, joins or drops. load
 * must run first, since it fills the header, the raw lines and the readings that the column check
 * and the accessors use. A row's line number ties its parsed cells to its raw ones. load sets
 * present_ only for a table that was read and has rows, and checkColumns does nothing without it.
 */
#include "validator/Table.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <variant>

#include "engine/DataError.h"
#include "game/Scripts/Global/CSVReader.h"

namespace bellacove::validator {

namespace {

using game::CSVReader;
using game::DataTable;

// The game runs with the device's number format, so a text cell must stay text under every
// common one: "1.5" is a float everywhere, "1.234.5" only where '.' groups digits.
struct NumberFormat {
    char32_t decimal;
    char32_t group;
    const char* example;
};
constexpr NumberFormat kDefaultFormat{'.', ',', "1,234.5"};
// The second group separator is the no-break space U+00A0, which takes two bytes in UTF-8, so the
// field needs a type wider than char.
constexpr NumberFormat kOtherFormats[] = {{',', '.', "1.234,5"}, {',', 0x00A0, "1 234,5"}};

// Reads `text` as the game reads "CSV/<name>", in the given number format.
DataTable readAs(const std::string& name, const std::string& text, const NumberFormat& format) {
    // The loader and the number format are static settings of CSVReader. The destructor resets
    // both even when Read throws; otherwise the next reading would inherit this format and a
    // loader holding a dangling reference to text.
    struct Restore {
        ~Restore() {
            CSVReader::setTextLoader({});
            CSVReader::setNumberFormat(kDefaultFormat.decimal, kDefaultFormat.group);
        }
    } restore;
    CSVReader::setNumberFormat(format.decimal, format.group);
    // Ignores the path it is asked for and returns the text already in memory, so every reading
    // judges the same bytes.
    CSVReader::setTextLoader(
        [&text](std::string_view) -> std::optional<std::string> { return text; });
    return CSVReader::Read("CSV/" + name);
}

// DataError's text is "file:line[:column]: what"; the place is given separately here.
std::string reason(const engine::DataError& error) {
    // Cuts at the first colon followed by a space, which the colons within the place lack:
    // "A.csv:3:2: bad cell" becomes "bad cell". Text without such a colon is returned whole.
    std::string what = error.what();
    const std::size_t cut = what.find(": ");
    return cut == std::string::npos ? what : what.substr(cut + 2);
}

// Allows one leading minus and then digits alone: "-12" passes, while "+5", "1.0", "-" and the
// empty string fail. Range is not checked here.
bool isPlainInteger(std::string_view s) {
    if (!s.empty() && s[0] == '-') s.remove_prefix(1);
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

}  // namespace

// path_ and file_ are built from name_, not from the moved-from parameter, so name_ must stay
// declared ahead of them in the class.
Table::Table(std::string name, const std::filesystem::path& contentDir)
    : name_(std::move(name)),
      path_("CSV/" + name_ + ".csv"),
      file_(contentDir / "CSV" / (name_ + ".csv")) {}

void Table::load(Report& report) {
    // Binary mode keeps carriage returns that a text-mode stream would remove on Windows, so the
    // check below can see them.
    std::ifstream in(file_, std::ios::binary);
    std::error_code ec;
    if (!in || !std::filesystem::is_regular_file(file_, ec)) {
        problem(report, 0, 0, "table is missing");
        return;
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    std::string_view body = text;
    if (body.substr(0, 3) == "\xEF\xBB\xBF") {
        problem(report, 1, 1, "file starts with a byte-order mark; save it as UTF-8 without one");
        // Only body loses the mark; text, which is what readAs receives, still has it.
        body.remove_prefix(3);
    }
    // Columns in problems are cell positions, so a carriage return is placed at the cell it
    // ends: the last one of its line.
    if (const std::size_t cr = body.find('\r'); cr != std::string_view::npos) {
        // Only the first carriage return is reported, so a file with \r\n throughout gives one
        // problem. For "a\nb,c\r\n" the line is 2 and the cut "b,c" has two cells, giving column
        // 2.
        const std::string_view before = body.substr(0, cr);
        const int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
        const std::size_t lineStart = before.rfind('\n');
        const std::string_view cut =
            before.substr(lineStart == std::string_view::npos ? 0 : lineStart + 1);
        problem(report, line, static_cast<int>(CSVReader::SplitCells(cut).size()),
                "carriage return in the file; end lines with \\n alone");
    }

    // A failure in any of the three readings ends the load with a single problem, before present_
    // is set.
    try {
        data_ = readAs(name_, text, kDefaultFormat);
        for (const NumberFormat& format : kOtherFormats) {
            alternates_.push_back({format.example, readAs(name_, text, format)});
        }
    } catch (const engine::DataError& error) {
        problem(report, error.line(), error.column(),
                "the game cannot read the table: " + reason(error));
        return;
    }
    const std::vector<std::string_view> lines = CSVReader::SplitLines(body);
    // Names are copied into strings because the views point into text, which dies with this call.
    for (std::string_view name : CSVReader::SplitCells(lines.front())) header_.emplace_back(name);
    std::map<std::string, int> seen;
    for (int j = 0; j < width(); ++j) {
        // emplace keeps the first position, so "Id,Name,Id" is reported at column 3 as repeating
        // column 1.
        auto [it, fresh] = seen.emplace(header_[j], j + 1);
        if (!fresh) {
            problem(report, 1, j + 1,
                    "column " + header_[j] + " repeats column " + std::to_string(it->second) +
                        "; the reader keeps only the later one");
        }
    }
    if (data_.empty()) {
        // Whatever else would be said of an empty table follows from this.
        problem(report, 1, 1, "table has no rows");
        return;
    }
    // Set before the line checks, so faults in single lines do not keep checkColumns from running.
    present_ = true;

    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        const std::string_view lineText = lines[i];
        if (lineText.empty()) continue;  // blank lines, and the end of the last line, are no rows
        const std::vector<std::string_view> cells = CSVReader::SplitCells(lineText);
        if (cells.front().empty()) {
            problem(report, line, 1, "the reader skips this line: its first cell is empty");
            continue;
        }
        // Filled only for lines with a first cell, under the 1-based number that raw() later looks
        // up through row.line().
        auto& raw = rawLines_[line];
        raw.assign(cells.begin(), cells.end());
        if (std::count(lineText.begin(), lineText.end(), '"') % 2 != 0) {
            // Commas before the first quote give its cell: in a,b"c,d there is one, so the column
            // is 2.
            const std::string_view lead = lineText.substr(0, lineText.find('"'));
            problem(report, line, 1 + static_cast<int>(std::count(lead.begin(), lead.end(), ',')),
                    "odd number of double quotes on the line; the reader joins the cells around "
                    "them");
        }
        const int count = static_cast<int>(cells.size());
        // Points at the first surplus cell or the first missing one: with a header of 5, a line of
        // 3 cells is reported at column 4.
        if (count > width()) {
            problem(report, line, width() + 1,
                    "line has " + std::to_string(count) + " cells, the header " +
                        std::to_string(width()) + "; write a comma inside a text as <c>");
        } else if (count < width()) {
            problem(report, line, count + 1,
                    "line has " + std::to_string(count) + " cells, the header " +
                        std::to_string(width()));
        }
        for (int j = 0; j < count; ++j) {
            if (cells[j].find("//") != std::string_view::npos) {
                problem(report, line, j + 1, "the reader deletes the \"//\" in this cell");
            }
        }
    }
}

void Table::checkColumns(Report& report, const std::vector<ColumnSpec>& columns) const {
    if (!present_) return;
    for (const ColumnSpec& entry : columns) {
        // An absent column is reported once against the header if required and passed over if
        // optional, never once per row.
        if (column(entry.name) == 0) {
            if (entry.required) headerProblem(report, entry.name, "no column " + entry.name);
            continue;
        }
        for (std::size_t r = 0; r < data_.size(); ++r) {
            const game::DataRow& row = data_[r];
            const game::Cell* cell = row.find(entry.name);
            if (cell == nullptr) continue;  // a short line; its cell count is reported
            const std::string_view written = raw(row, entry.name);
            if (entry.kind == Kind::Int) {
                // Two separate tests: the type the game's reader chose, then the spelling in the
                // raw text, which can be refused even when the value was read as an integer.
                if (!std::holds_alternative<int32_t>(*cell)) {
                    problem(report, row, entry.name,
                            "integer column " + entry.name + " holds " + quoted(written) +
                                ", which is not a whole number");
                } else if (!isPlainInteger(written)) {
                    problem(report, row, entry.name,
                            "integer column " + entry.name + " holds " + quoted(written) +
                                "; write a plain whole number");
                }
                continue;
            }
            if (!std::holds_alternative<std::string_view>(*cell)) {
                problem(report, row, entry.name,
                        "text column " + entry.name + " holds " + quoted(written) +
                            ", which reads as a number");
                continue;
            }
            if (std::get<std::string_view>(*cell).empty()) {
                problem(report, row, entry.name, "text column " + entry.name + " is empty");
                continue;
            }
            for (const AlternateReading& other : alternates_) {
                // Indexing by r relies on every reading having the same rows in the same order;
                // the number format may change a cell's type but not which lines become rows.
                const game::Cell* again = other.data[r].find(entry.name);
                if (again != nullptr && !std::holds_alternative<std::string_view>(*again)) {
                    problem(report, row, entry.name,
                            "text column " + entry.name + " holds " + quoted(written) +
                                ", which reads as a number where numbers are written " +
                                other.separators);
                    // One format that turns the text into a number is enough, so a cell gets at
                    // most one such problem.
                    break;
                }
            }
        }
    }
}

// Searches from the right so that a repeated name gives the later column, the one the reader
// keeps. The result is 1-based, and 0 means there is no such column.
int Table::column(std::string_view column) const {
    for (int j = width(); j > 0; --j) {
        if (header_[j - 1] == column) return j;
    }
    return 0;
}

// An unknown column, an unrecorded line and a line too short all give an empty view, just as an
// empty cell does. The view points into rawLines_ and is valid only while that entry stays
// unchanged.
std::string_view Table::raw(const game::DataRow& row, std::string_view column) const {
    const int j = this->column(column);
    const auto it = rawLines_.find(row.line());
    if (j == 0 || it == rawLines_.end() || j > static_cast<int>(it->second.size())) return {};
    return it->second[j - 1];
}

// A missing cell and one of another type both give nullopt; a float is not rounded.
std::optional<int32_t> Table::integer(const game::DataRow& row, std::string_view column) const {
    const game::Cell* cell = row.find(column);
    if (cell == nullptr || !std::holds_alternative<int32_t>(*cell)) return std::nullopt;
    return std::get<int32_t>(*cell);
}

// Returns a copy. An empty text cell gives an empty string, not nullopt.
std::optional<std::string> Table::text(const game::DataRow& row, std::string_view column) const {
    const game::Cell* cell = row.find(column);
    if (cell == nullptr || !std::holds_alternative<std::string_view>(*cell)) return std::nullopt;
    return std::string(std::get<std::string_view>(*cell));
}

void Table::problem(Report& report, const game::DataRow& row, std::string_view column,
                    std::string what) const {
    report.add(path_, row.line(), this->column(column), std::move(what));
}

void Table::problem(Report& report, int line, int column, std::string what) const {
    report.add(path_, line, column, std::move(what));
}

void Table::headerProblem(Report& report, std::string_view column, std::string what) const {
    const int j = this->column(column);
    // A column that is absent is placed just past the header: with 4 columns, at column 5.
    report.add(path_, 1, j != 0 ? j : width() + 1, std::move(what));
}

}  // namespace bellacove::validator
