#pragma once
// One content table as the validator sees it: the game's own reading of the file (through
// CSVReader), the raw cells of every line as written, and the checks of the file format and of
// cell kinds that need the raw text.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/Global/DataTable.h"
#include "validator/Report.h"
#include "validator/TableSchema.h"

namespace bellacove::validator {

class Table {
public:
    /// `name` is the table name ("Dress"); the file is `contentDir`/CSV/`name`.csv.
    Table(std::string name, const std::filesystem::path& contentDir);

    /// Reads the file and reports faults of its format: a missing file, a byte-order mark,
    /// carriage returns, text that is not UTF-8, repeated header names, lines whose cell count
    /// differs from the header's, lines the reader skips, odd quotes and "//".
    void load(Report& report);

    /// Reports, for every row, a cell of `columns` that is missing from the header, empty
    /// (text), or of the wrong kind, under each number format the game may run with.
    void checkColumns(Report& report, const std::vector<ColumnSpec>& columns) const;

    bool present() const { return present_; }
    const std::string& name() const { return name_; }
    /// The file as problems name it: "CSV/Dress.csv".
    const std::string& path() const { return path_; }
    const game::DataTable& rows() const { return data_; }

    /// 1-based header position of `column` (the last one when it repeats), 0 when absent.
    int column(std::string_view column) const;
    int width() const { return static_cast<int>(header_.size()); }

    /// The cell as written in the file, before the reader converts it.
    std::string_view raw(const game::DataRow& row, std::string_view column) const;
    /// The cell's value when the reader made it an integer.
    std::optional<int32_t> integer(const game::DataRow& row, std::string_view column) const;
    /// The cell's value when the reader made it a text.
    std::optional<std::string> text(const game::DataRow& row, std::string_view column) const;

    void problem(Report& report, const game::DataRow& row, std::string_view column,
                 std::string what) const;
    void problem(Report& report, int line, int column, std::string what) const;
    /// A problem with a column as a whole: at its header cell, or just past the header's last
    /// cell when the column is missing.
    void headerProblem(Report& report, std::string_view column, std::string what) const;

private:
    struct AlternateReading {
        std::string separators;  ///< how the format writes 1234.5, for the message
        game::DataTable data;
    };

    std::string name_;
    std::string path_;
    std::filesystem::path file_;
    bool present_ = false;
    game::DataTable data_;
    std::vector<AlternateReading> alternates_;
    std::vector<std::string> header_;
    std::map<int, std::vector<std::string>> rawLines_;  ///< line number -> raw cells
};

}  // namespace bellacove::validator
