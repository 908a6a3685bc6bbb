/*
 * Feeds small tables to CSVReader and compares the rows, typed cells and errors that come back
 * with values written out by hand or computed by std::regex. Most tests go through Parse or Read
 * and hand the table to expectRows, which checks row count, source lines, present columns and
 * values. The number format and the text loader are static settings of CSVReader that outlast a
 * test, so tests that change them hold a guard that puts the defaults back. The last group treats
 * the two public patterns as the specification and runs random texts through both the regex and
 * the reader's own splitters.
 */
#include "game/Scripts/Global/CSVReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/DataError.h"

namespace bellacove::game {
namespace {

using engine::DataError;

// The names other code relies on; a rename breaks the build here.
static_assert(CSVReader::TRIM_CHARS == "\"");
// A compile-time check that neither pattern is empty. What they match is held in place by the
// split tests below, which compile these same strings with std::regex.
static_assert(!CSVReader::LINE_SPLIT_RE.empty() && !CSVReader::SPLIT_RE.empty());

/// What a cell should hold; owning, unlike Cell.
using Want = std::variant<int32_t, float, std::string>;

struct WantRow {
    int line;
    std::vector<std::pair<std::string, Want>> cells;  ///< exactly the columns the row has
};

// Naming the held type matters in a failure message: an integer 4 and a text "4" would otherwise
// look alike. The text is a view, so it is copied into a string before being joined.
std::string show(const Cell& cell) {
    if (const auto* i = std::get_if<int32_t>(&cell)) return "int " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&cell)) return "float " + std::to_string(*f);
    return "text \"" + std::string(std::get<std::string_view>(cell)) + "\"";
}

// The same wording as for Cell, so that "got" and "want" in a failure can be compared by eye.
std::string show(const Want& want) {
    if (const auto* i = std::get_if<int32_t>(&want)) return "int " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&want)) return "float " + std::to_string(*f);
    return "text \"" + std::get<std::string>(want) + "\"";
}

// Type counts as much as value: an integer 4 does not match a float 4.0. Comparing the indexes
// relies on Cell and Want listing integer, float and text in the same order; changing one
// variant's order means changing the other's. Floats are compared exactly, without a tolerance.
bool same(const Cell& cell, const Want& want) {
    if (cell.index() != want.index()) return false;
    if (const auto* i = std::get_if<int32_t>(&cell)) return *i == std::get<int32_t>(want);
    if (const auto* f = std::get_if<float>(&cell)) return *f == std::get<float>(want);
    return std::get<std::string_view>(cell) == std::get<std::string>(want);
}

// The ASSERTs leave this function alone, not the test that called it. A caller that must stop
// after a mismatch has to ask for the failure state itself, as the random Parse test does.
void expectRows(const DataTable& table, const std::vector<WantRow>& want) {
    ASSERT_EQ(table.size(), want.size());
    for (std::size_t r = 0; r < want.size(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const DataRow& row = table[r];
        EXPECT_EQ(row.line(), want[r].line);
        // Checks both directions: a listed column must be present, and an unlisted one must be
        // absent. Comparing the listed values alone would miss a short line that wrongly gained
        // empty cells.
        for (const std::string_view column : table.columns()) {
            bool listed = false;
            for (const auto& [name, value] : want[r].cells) listed |= name == column;
            EXPECT_EQ(row.Has(column), listed) << "column " << column;
        }
        for (const auto& [name, value] : want[r].cells) {
            const Cell* cell = row.find(name);
            // Has to be an ASSERT, since the next check dereferences the pointer.
            ASSERT_NE(cell, nullptr) << "column " << name;
            EXPECT_TRUE(same(*cell, value))
                << "column " << name << ": got " << show(*cell) << ", want " << show(value);
        }
    }
}

// Restores the point as decimal sign and the comma as group separator even when an ASSERT returns
// early. Otherwise later tests in the same process would type "4.0" or "1,234.5" by the wrong
// format.
struct FormatGuard {
    ~FormatGuard() { CSVReader::setNumberFormat('.', ','); }
};

// An empty function brings back the default loader. The loaders set in these tests capture local
// variables by reference, so one left installed would be called after those variables are gone.
struct LoaderGuard {
    ~LoaderGuard() { CSVReader::setTextLoader({}); }
};

TEST(CSVReaderTest, EdgeCases) {
    // Two to the power of 31, one more than an int32_t can hold and exactly representable as a
    // float, so the exact comparison is sound.
    const float big = 2147483648.0f;
    struct Case {
        const char* name;
        std::string text;
        std::vector<WantRow> rows;
    };
    const std::vector<Case> cases = {
        {"empty text", "", {}},
        {"header only", "x,y,z", {}},
        {"header and LF", "x,y,z\n", {}},
        {"header and CRLF", "x,y,z\r\n", {}},
        {"every break ends a line",
         "x\r\na\n\rb\nc\rd",
         {{2, {{"x", "a"}}}, {3, {{"x", "b"}}}, {4, {{"x", "c"}}}, {5, {{"x", "d"}}}}},
        {"LF CR is one break, CR CR and LF LF are two",
         "x\n\ra\r\rb\n\nc\r\n\r\nd",
         {{2, {{"x", "a"}}}, {4, {{"x", "b"}}}, {6, {{"x", "c"}}}, {8, {{"x", "d"}}}}},
        {"quoted comma", "x,y,z\na,\"b,c\",d", {{2, {{"x", "a"}, {"y", "b,c"}, {"z", "d"}}}}},
        {"skip test looks at the raw first cell",
         "x,y,z\n,a,b\n ,a\n\"\",a",
         {{3, {{"x", " "}, {"y", "a"}}}, {4, {{"x", ""}, {"y", "a"}}}}},
        {"one quote joins cells up to the last comma",
         "x,y,z\na,\"b,c",
         {{2, {{"x", "a,\"b"}, {"y", "c"}}}}},
        {"wide line is cut, short line lacks columns",
         "x,y,z\n1,2,3,4\n1",
         {{2, {{"x", 1}, {"y", 2}, {"z", 3}}}, {3, {{"x", 1}}}}},
        {"separator at the end yields an empty cell",
         "x,y,z\na,\nb,,",
         {{2, {{"x", "a"}, {"y", ""}}}, {3, {{"x", "b"}, {"y", ""}, {"z", ""}}}}},
        {"edge quotes go, inner ones stay",
         "x,y,z\nk,\"\"x\"\",\"\"\"\"\nk,say \"\"hi\"\"",
         {{2, {{"x", "k"}, {"y", "x"}, {"z", ""}}}, {3, {{"x", "k"}, {"y", "say \"\"hi"}}}}},
        {"replacements in their order",
         "x,y,z\nk,a<br>b,a<c>b\nk,a//b,a///b\nk,<b//r>,a////b",
         {{2, {{"x", "k"}, {"y", "a\nb"}, {"z", "a,b"}}},
          {3, {{"x", "k"}, {"y", "ab"}, {"z", "a/b"}}},
          {4, {{"x", "k"}, {"y", "\n"}, {"z", "ab"}}}}},
        {"typing",
         "x,y,z\n 42 ,+42,-3\nk,4.0,1e3\nk,2147483648,0x10\nk,12a,",
         {{2, {{"x", 42}, {"y", 42}, {"z", -3}}},
          {3, {{"x", "k"}, {"y", 4.0f}, {"z", 1000.0f}}},
          {4, {{"x", "k"}, {"y", big}, {"z", "0x10"}}},
          {5, {{"x", "k"}, {"y", "12a"}, {"z", ""}}}}},
        {"repeated column: the later cell the line reaches wins",
         "a,b,a\n1,2,3\n4,5",
         {{2, {{"a", 3}, {"b", 2}}}, {3, {{"a", 4}, {"b", 5}}}}},
        {"header names are verbatim",
         "\"x\", y,a//b\n1,2,3",
         {{2, {{"\"x\"", 1}, {" y", 2}, {"a//b", 3}}}}},
    };
    // The replacement cases pin an order: "<b//r>" becomes a line feed because "//" is removed
    // first and leaves "<br>". In "a///b" the first two slashes go and one stays, giving "a/b".
    // The skip cases look at the cell before its quotes are trimmed, so a line starting with
    // "\"\"" is kept with an empty text while one starting with a comma is dropped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DataTable table = CSVReader::Parse(c.text, "CSV/Case");
        EXPECT_EQ(table.file(), "CSV/Case");
        EXPECT_EQ(table.empty(), c.rows.empty());
        expectRows(table, c.rows);
    }
}

// Each cell is written quoted, so commas and edge white space reach the typing step intact.
TEST(CSVReaderTest, CellTyping) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // The expected types follow from trying integer, then float, then text. 2147483647 still fits
    // an integer, 2147483648 becomes a float, and "1e39" is beyond the float range and stays text,
    // while "1e-50" merely rounds to zero. A group separator makes the number a float even without
    // a fraction, so "1,2,3" is 123.0 and not the integer 123.
    const std::vector<std::pair<std::string, Want>> cases = {
        {" 42 ", 42},
        {"+42", 42},
        {"-3", -3},
        {"\t7\t", 7},
        {"<br>7", 7},  // typing sees the converted text: a leading line feed is white space
        {"007", 7},
        {"12345678", 12345678},
        {"00000042", 42},
        {"123456789", 123456789},
        {"1234567a", "1234567a"},
        {"101_D_Top01", "101_D_Top01"},
        {"-2147483648", kMin},
        {"2147483647", kMax},
        {"2147483648", 2147483648.0f},
        {"-2147483649", -2147483649.0f},
        {"4.0", 4.0f},
        {"1e3", 1000.0f},
        {"1E+3", 1000.0f},
        {"2.5e-1", 0.25f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"-.5e1", -5.0f},
        {" 1,234.5 ", 1234.5f},
        {"1,2,3", 123.0f},  // group separators are not checked for group size
        {"1,", 1.0f},
        {"3.4e38", 3.4e38f},
        {"1e-50", 0.0f},
        {"1e-400", 0.0f},
        {"1e39", "1e39"},  // no float holds it
        {"1e400", "1e400"},
        {",5", ",5"},  // a group separator needs a digit before it
        {"-,5", "-,5"},
        {" ,5", " ,5"},
        {"1.5,0", "1.5,0"},
        {"1..5", "1..5"},
        {".", "."},
        {"e5", "e5"},
        {"1e", "1e"},
        {"1e+", "1e+"},
        {"- 1", "- 1"},
        {"+-1", "+-1"},
        {"1 2", "1 2"},
        {"0x10", "0x10"},
        {"12a", "12a"},
        {"nan", "nan"},
        {"inf", "inf"},
        {"+", "+"},
        {" ", " "},
        {"", ""},
    };
    for (const auto& [cell, want] : cases) {
        SCOPED_TRACE("cell [" + cell + "]");
        // The quotes also save the row for the empty cell: the raw first cell is then "\"\"" and
        // not empty, so the line is not skipped.
        const DataTable table = CSVReader::Parse("v\n\"" + cell + "\"", "CSV/Typing");
        expectRows(table, {{2, {{"v", want}}}});
    }
}

// The format decides how floats are read; plain integers such as "7" stay integers under it.
TEST(CSVReaderTest, FloatsFollowTheNumberFormat) {
    FormatGuard guard;
    struct Case {
        char32_t decimal;
        char32_t group;
        std::string cell;
        Want want;
    };
    // The same text changes value with the format: "4,5" is 4.5 when the comma is the decimal sign
    // and 45 when it groups digits. With the no-break space as group separator an ordinary space
    // is accepted too, but the narrow no-break space U+202F is not, so that cell stays text.
    const std::vector<Case> cases = {
        {',', '.', "4,5", 4.5f},
        {',', '.', "1.000,5", 1000.5f},
        {',', '.', "4.5", 45.0f},
        {',', '.', "7", 7},
        {',', U'\u00A0', "1\u00A0000,5", 1000.5f},
        {',', U'\u00A0', "1 000,5", 1000.5f},  // a typed space stands for the no-break one
        {',', U'\u00A0', "1\u202F000", "1\u202F000"},
        {U'\u066B', U'\u066C', "3\u066B5", 3.5f},
        {U'\u066B', U'\u066C', "\u066B5", 0.5f},
        {U'\u066B', U'\u066C', "1\u066C000", 1000.0f},
        {'.', ',', "4,5", 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cell [" + c.cell + "]");
        // Must come before Parse, because cells are typed while the text is parsed.
        CSVReader::setNumberFormat(c.decimal, c.group);
        const DataTable table = CSVReader::Parse("v\n\"" + c.cell + "\"", "CSV/Culture");
        expectRows(table, {{2, {{"v", c.want}}}});
    }
    // 0xD800 is a surrogate, which is no character of its own and has no UTF-8 form, so it cannot
    // serve as a separator.
    EXPECT_THROW(CSVReader::setNumberFormat(0xD800, ','), std::invalid_argument);
}

TEST(CSVReaderTest, CellAccessErrorsNameFileLineAndColumn) {
    const DataTable table = CSVReader::Parse("x,y,z\n1,abc,2.5\n1", "CSV/T");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].Int("x"), 1);
    EXPECT_EQ(table[0].Text("y"), "abc");

    // The column counts from 1 in the header, and 0 means that no column can be named. The message
    // then carries file and line alone, as in "CSV/T:2:" against "CSV/T:3:2:". The access is
    // wrapped in a function so that it throws inside the loop's try block and not while the list
    // is built.
    struct Case {
        const char* name;
        std::function<void()> access;
        int line;
        int column;
        std::vector<std::string> mentions;
    };
    const std::vector<Case> cases = {
        {"short line", [&] { table[1].Int("y"); }, 3, 2, {"CSV/T:3:2:", "\"y\""}},
        {"short line, text", [&] { table[1].Text("z"); }, 3, 3, {"CSV/T:3:3:", "\"z\""}},
        {"not in header", [&] { table[0].Int("w"); }, 2, 0, {"CSV/T:2:", "\"w\"", "header"}},
        {"text as int",
         [&] { table[0].Int("y"); },
         2,
         2,
         {"CSV/T:2:2:", "\"y\"", "text \"abc\"", "integer"}},
        {"float as int",
         [&] { table[0].Int("z"); },
         2,
         3,
         {"CSV/T:2:3:", "\"z\"", "float 2.5", "integer"}},
        {"int as text",
         [&] { table[0].Text("x"); },
         2,
         1,
         {"CSV/T:2:1:", "\"x\"", "integer 1", "expected text"}},
        {"float as text", [&] { table[0].Text("z"); }, 2, 3, {"CSV/T:2:3:", "float 2.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.access();
            // Reached when the access returned normally, so an accessor that quietly converts or
            // returns a default fails here.
            ADD_FAILURE() << "no DataError";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "CSV/T");
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.column(), c.column);
            const std::string what = e.what();
            for (const std::string& m : c.mentions) EXPECT_NE(what.find(m), what.npos) << what;
        }
    }
    // Has and find answer for a missing cell without throwing; Int on this same cell is the first
    // error case above.
    EXPECT_FALSE(table[1].Has("y"));
    EXPECT_EQ(table[1].find("y"), nullptr);
}

TEST(CSVReaderTest, ReadLoadsThroughTheLoader) {
    LoaderGuard guard;
    std::vector<std::string> asked;
    // The loader receives the path exactly as given to Read, with no extension added, and returns
    // the whole text or nothing.
    CSVReader::setTextLoader([&](std::string_view path) -> std::optional<std::string> {
        asked.emplace_back(path);
        // A byte-order mark would otherwise become part of the first column's name.
        return std::string("\xEF\xBB\xBFid,name\r\n7,Rose\r\n8,Lily Of The Valley Bouquet\r\n");
    });
    DataTable table = CSVReader::Read("CSV/Shop");
    EXPECT_EQ(asked, std::vector<std::string>{"CSV/Shop"});
    EXPECT_EQ(table.file(), "CSV/Shop");
    ASSERT_EQ(table.size(), 2u);

    // Rows and their text cells live in the table's own storage and survive a move.
    const DataRow* first = &table[0];
    // Both the row's address and the text views inside it must outlive the move. A table that
    // relocated its rows or its text when moved would leave `first` or those views dangling.
    DataTable moved = std::move(table);
    EXPECT_EQ(&moved[0], first);
    EXPECT_EQ(first->Int("id"), 7);
    EXPECT_EQ(first->Text("name"), "Rose");
    EXPECT_EQ(moved[1].Text("name"), "Lily Of The Valley Bouquet");
    int ids = 0;
    for (const DataRow& row : moved) ids += row.Int("id");
    EXPECT_EQ(ids, 15);
}

// A shared text (the resource cache's) is read in place when no cell needs converting and
// copied when one does: the cache's text must come out of every read as it went in.
TEST(CSVReaderTest, ReadThroughASharedLoaderLeavesTheTextAlone) {
    LoaderGuard guard;
    // Has no quotes, no "<br>" and no "//", so every cell can be a view straight into this text.
    const auto plain = std::make_shared<const std::string>("id,name\n7,Rose\n8,Lily\n");
    // Needs each kind of care at once: a byte-order mark to skip, quotes around a comma, and
    // "<br>" and "//" to convert. Converting in place would change the shared string.
    const auto quoted = std::make_shared<const std::string>(
        "\xEF\xBB\xBFid,name\n7,\"Rose, red\"\n8,Lily<br>white//\n");
    // The byte 0xFF occurs nowhere in valid UTF-8.
    const auto broken = std::make_shared<const std::string>("id\n1\n\xFF");
    // Separate copies of the contents; comparing the shared strings with themselves would show no
    // change.
    const std::string plainBefore = *plain, quotedBefore = *quoted;
    // A null pointer is how this kind of loader reports a missing table, and Read turns it into a
    // DataError.
    CSVReader::setSharedTextLoader(
        [&](std::string_view path) -> std::shared_ptr<const std::string> {
            if (path == "CSV/Plain") return plain;
            if (path == "CSV/Quoted") return quoted;
            if (path == "CSV/Broken") return broken;
            return nullptr;
        });
    for (int pass = 0; pass < 2; ++pass) {  // the second read finds the texts checked
        SCOPED_TRACE(pass);
        const DataTable p = CSVReader::Read("CSV/Plain");
        ASSERT_EQ(p.size(), 2u);
        EXPECT_EQ(p[1].Text("name"), "Lily");
        const DataTable q = CSVReader::Read("CSV/Quoted");
        ASSERT_EQ(q.size(), 2u);
        EXPECT_EQ(q[0].Text("name"), "Rose, red");
        EXPECT_EQ(q[1].Text("name"), "Lily\nwhite");
        EXPECT_EQ(*plain, plainBefore);
        EXPECT_EQ(*quoted, quotedBefore);
        // A text that failed its check is checked again, and fails again.
        EXPECT_THROW(CSVReader::Read("CSV/Broken"), DataError);
        EXPECT_THROW(CSVReader::Read("CSV/Missing"), DataError);
    }
    // The table keeps the shared text alive after the loader let go of it.
    const DataTable kept = CSVReader::Read("CSV/Plain");
    CSVReader::setTextLoader({});
    EXPECT_EQ(kept[0].Text("name"), "Rose");
}

// Past 32 columns the header gets a name index instead of being searched in place: the
// answers must be the same, repeated names and short lines included.
TEST(CSVReaderTest, WideHeaderFindsColumnsAsANarrowOne) {
    // With a, b and the closing a, the header has 5 columns in the first round and 43 in the
    // second, one on each side of the limit of 32.
    for (const int extra : {2, 40}) {
        SCOPED_TRACE(extra);
        std::string header = "a,b", full = "1,2";
        for (int j = 0; j < extra; ++j) {
            header += ",w" + std::to_string(j);
            // Column w0 holds 10, w1 holds 11 and so on, so a lookup that is off by one column
            // returns a visibly wrong number.
            full += "," + std::to_string(10 + j);
        }
        header += ",a";
        full += ",3";
        const DataTable t = CSVReader::Parse(header + "\n" + full + "\n4,5\n", "CSV/Wide");
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[0].Int("a"), 3);  // the later of the two the line reaches
        EXPECT_EQ(t[0].Int("b"), 2);
        EXPECT_EQ(t[0].Int("w" + std::to_string(extra - 1)), 10 + extra - 1);
        // The line "4,5" ends before the second a, so the first one counts. An index that kept
        // just the last position of a repeated name would find nothing here.
        EXPECT_EQ(t[1].Int("a"), 4);
        EXPECT_FALSE(t[1].Has("w0"));
        try {
            t[1].Int("w1");
            ADD_FAILURE() << "no DataError";
        } catch (const DataError& e) {
            // The header starts a, b, w0, w1, so w1 is column 4 in both rounds. The name is known
            // and the line is too short, which must be told apart from a name the header lacks,
            // reported below with column 0.
            EXPECT_EQ(e.column(), 4);
            EXPECT_NE(std::string(e.what()).find("too short"), std::string::npos) << e.what();
        }
        try {
            t[0].Int("zz");
            ADD_FAILURE() << "no DataError";
        } catch (const DataError& e) {
            EXPECT_EQ(e.column(), 0);
            EXPECT_NE(std::string(e.what()).find("header"), std::string::npos) << e.what();
        }
    }
}

TEST(CSVReaderTest, ReadErrors) {
    LoaderGuard guard;
    // Read failures concern the file or one of its lines, never a cell, so the column is expected
    // to be 0 in every case.
    auto expectError = [](const std::string& path, int line, const std::string& mention) {
        SCOPED_TRACE(path);
        try {
            CSVReader::Read(path);
            ADD_FAILURE() << "no DataError";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), path);
            EXPECT_EQ(e.line(), line);
            EXPECT_EQ(e.column(), 0);
            const std::string what = e.what();
            // Searching backwards from position 0 can match at the start alone, so this tests that
            // the message begins with the path.
            EXPECT_EQ(what.rfind(path + ":", 0), 0u) << what;
            EXPECT_NE(what.find(mention), what.npos) << what;
        }
    };

    // The default loader, looking in the content folder.
    expectError("CSV/NoSuchTable", 0, "table not found");

    // Counts loader calls. The four tables that follow raise it to 4, and the rejected paths after
    // them must leave it there.
    int loads = 0;
    CSVReader::setTextLoader([&](std::string_view path) -> std::optional<std::string> {
        ++loads;
        // The reported line is that of the first bad byte: here the third, after "id" and "1".
        if (path == "CSV/Binary") return std::string("id\n1\n\xFF\xFE");
        // 0xC0 0xAF is a two-byte spelling of the slash, which UTF-8 forbids because the character
        // fits in one byte.
        if (path == "CSV/Overlong") return std::string("id\n\xC0\xAF");
        // The zero byte is appended separately because a string built from a literal would end
        // before it. The reader refuses it with the same message as malformed bytes.
        if (path == "CSV/Nul") return std::string("id\n1\n2\n3") + '\0';
        return std::nullopt;
    });
    expectError("CSV/Nope", 0, "table not found");
    expectError("CSV/Binary", 3, "not UTF-8");
    expectError("CSV/Overlong", 2, "not UTF-8");
    expectError("CSV/Nul", 4, "not UTF-8");
    EXPECT_EQ(loads, 4);
    for (const char* path : {"/etc/passwd", "../CSV/Dress", "CSV/../../x", "CSV\\..\\x", "..",
                             "C:/CSV/Dress", "", "\\CSV"}) {
        expectError(path, 0, "relative");
    }
    EXPECT_EQ(loads, 4) << "unsafe paths never reach the loader";
}

// The splitters are linear scans; these hold them to the two patterns run by a regex engine.
std::vector<std::string> regexSplit(const std::string& s, const std::regex& re) {
    // The index -1 asks for the stretches between the matches instead of the matches themselves.
    std::vector<std::string> out(std::sregex_token_iterator(s.begin(), s.end(), re, -1),
                                 std::sregex_token_iterator());
    // The token iterator drops an empty last piece after a final separator, and may yield
    // nothing for an empty input; the reader keeps both.
    bool endsInSeparator = false;
    // Each match overwrites the flag, so the last one decides. For "a," the match ends at 2, the
    // size of the text, so an empty piece is added and the result is "a" and "".
    for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator();
         ++it) {
        endsInSeparator = static_cast<std::size_t>(it->position() + it->length()) == s.size();
    }
    if (endsInSeparator || out.empty()) out.emplace_back();
    return out;
}

// The splitters return views into the text they were given; copying them gives the same type as
// regexSplit for the comparison. The text must still be alive at this point.
std::vector<std::string> owned(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

// The length runs from 0 to maxLength inclusive, so empty texts occur. A character repeated in the
// alphabet is picked more often, which is how callers set the mix. The alphabet must not be empty,
// or the upper bound of the pick would wrap around.
std::string randomText(std::mt19937& rng, std::string_view alphabet, std::size_t maxLength) {
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string s(length(rng), ' ');
    for (char& c : s) c = alphabet[pick(rng)];
    return s;
}

// Six of the eleven characters in the alphabet are CR or LF, so runs of breaks in every order are
// common. That is where pairing two characters into one break can go wrong.
TEST(CSVReaderSplitTest, LinesSplitAsThePattern) {
    const std::regex re(std::string(CSVReader::LINE_SPLIT_RE), std::regex::ECMAScript);
    // A fixed seed makes a run repeatable, so a failing text comes up again with the same library.
    std::mt19937 rng(20240611);
    for (int i = 0; i < 3000; ++i) {
        // Short texts (std::regex recurses per character), but past the reader's 16-byte chunks.
        const std::string text = randomText(rng, "ab,\" \r\n\r\n\n\r", 40);
        ASSERT_EQ(owned(CSVReader::SplitLines(text)), regexSplit(text, re)) << "[" << text << "]";
    }
}

// Commas and quotes each take three of the eleven places in the alphabet, so odd and even numbers
// of quotes after a comma both turn up often.
TEST(CSVReaderSplitTest, CellsSplitAsThePattern) {
    const std::regex re(std::string(CSVReader::SPLIT_RE), std::regex::ECMAScript);
    std::mt19937 rng(77);
    for (int i = 0; i < 3000; ++i) {
        // Line breaks never reach this splitter, but both sides must treat them as plain text.
        const std::string line = randomText(rng, "ab,,,\"\"\" \r\n", 36);
        ASSERT_EQ(owned(CSVReader::SplitCells(line)), regexSplit(line, re)) << "[" << line << "]";
    }
}

// Whole texts through Parse: cells of letters, blanks, commas and quotes only, so converting
// just trims the edge quotes and every cell is text; the rows must be what the patterns cut.
// Short texts thick with quotes, and longer ones where quotes are rare, so that runs of plain
// 64-byte blocks, lines across their edges and a quote arriving late in a line all occur.
TEST(CSVReaderSplitTest, ParseCutsRowsAsThePatterns) {
    const std::regex lineRe(std::string(CSVReader::LINE_SPLIT_RE), std::regex::ECMAScript);
    const std::regex cellRe(std::string(CSVReader::SPLIT_RE), std::regex::ECMAScript);
    const std::vector<std::string> header = {"c0", "c1", "c2", "c3", "c4"};
    struct Mix {
        std::string_view alphabet;
        std::size_t maxLength;
    };
    // The first mix is thick with quotes, the second has none at all, and the third has one among
    // 36 characters. The loop takes them in turn, 500 texts each.
    const Mix mixes[] = {{"ab ,,\"\r\n", 64},
                         {"abcdefgh ,,,\r\n", 200},
                         {"abcdefghijklmnopqrstuvwxyz ,,,,,\n\n\r\"", 200}};
    std::mt19937 rng(5);
    for (int i = 0; i < 1500; ++i) {
        const Mix& mix = mixes[i % std::size(mixes)];
        const std::string text =
            "c0,c1,c2,c3,c4\r\n" + randomText(rng, mix.alphabet, mix.maxLength);
        SCOPED_TRACE("[" + text + "]");
        std::vector<WantRow> want;
        const std::vector<std::string> lines = regexSplit(text, lineRe);
        // Starts at 1 to pass over the header. Index l is line l + 1 of the text, which is the
        // number the row must report.
        for (std::size_t l = 1; l < lines.size(); ++l) {
            const std::vector<std::string> cells = regexSplit(lines[l], cellRe);
            // The same skip rule as the reader's: the raw first cell decides, before any quotes
            // are trimmed. regexSplit returns at least one piece, so index 0 exists.
            if (cells[0].empty()) continue;
            WantRow row{static_cast<int>(l) + 1, {}};
            // Stops at the shorter of the two: cells beyond the header are cut, and columns that
            // the line does not reach stay absent.
            for (std::size_t j = 0; j < header.size() && j < cells.size(); ++j) {
                // A cell made of nothing but quotes, or an empty one, gives npos here and becomes
                // an empty text. Otherwise the part from the first to the last other character is
                // kept, inner quotes included.
                const std::size_t b = cells[j].find_first_not_of('"');
                const std::size_t e = cells[j].find_last_not_of('"');
                row.cells.emplace_back(header[j], b == std::string::npos
                                                      ? std::string()
                                                      : cells[j].substr(b, e - b + 1));
            }
            want.push_back(std::move(row));
        }
        expectRows(CSVReader::Parse(text, "CSV/Random"), want);
        // An ASSERT inside expectRows does not end this loop, so the test stops here itself and
        // reports one failing text instead of hundreds.
        if (testing::Test::HasFailure()) return;
    }
}

}  // namespace
}  // namespace bellacove::game
