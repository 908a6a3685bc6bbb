#pragma once
// A table read from a CSV resource: rows in file order, each a set of typed cells found by
// column name. Rows, column names and text cells are views into storage the table owns (one
// heap block), so they stay valid as long as the table lives, also after the table is moved.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace bellacove::game {

/// One cell: an integer, a float or a text. A text cell views its table's storage, so a copy
/// of a Cell must not outlive the table it came from.
using Cell = std::variant<int32_t, float, std::string_view>;

class DataRow;

namespace detail {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
        return std::hash<std::string_view>{}(s);
    }
};

/// Where a column name sits in the header; first != last only for a repeated name.
struct ColumnSlot {
    uint32_t first;
    uint32_t last;
};

/// Everything a table owns. It heads one heap block that also holds the file name, the
/// column names, the rows and all rows' cells (row after row, in header order), sized from the
/// text's line breaks and commas before any row is cut: a table costs one allocation, and
/// rows and cells never move.
struct TableData {
    std::string_view file;  ///< in the block
    std::string text;       ///< the resource text; text cells view it (converted in place)
    /// Instead of text: the loader's shared text, when no cell needed converting.
    std::shared_ptr<const std::string> shared;
    /// Exactly as the header line writes them, repeats included; they view the text.
    std::span<const std::string_view> columns;
    /// Only for a header wider than kLinearColumns: a narrower one is searched in place,
    /// which is quicker than hashing the name and costs the table no allocations.
    std::unordered_map<std::string_view, ColumnSlot, StringHash, std::equal_to<>> index;
    static constexpr std::size_t kLinearColumns = 32;
    const DataRow* rows = nullptr;
    std::size_t rowCount = 0;

    /// The header index whose cell a row of `count` cells holds under `name`, or -1.
    int columnOf(std::string_view name, uint32_t count) const;
    /// The first header index named `name`, or -1.
    int firstColumnOf(std::string_view name) const;

    /// Where create() put the room for columns, rows and cells.
    struct Room {
        std::string_view* columns;
        DataRow* rows;
        Cell* cells;
    };
    struct Deleter {
        void operator()(TableData* data) const noexcept;
    };
    using Owner = std::unique_ptr<TableData, Deleter>;
    /// A block with room for the name and for up to the given numbers of columns, rows and
    /// cells (left unbuilt: the caller builds what it uses).
    static Owner create(std::string_view file, std::size_t columns, std::size_t rows,
                        std::size_t cells, Room& room);
};

}  // namespace detail

class DataRow {
public:
    /// The integer cell under `column`; a missing column or a cell of another kind throws
    /// engine::DataError naming file, line and column.
    int32_t Int(std::string_view column) const;
    /// The text cell under `column`; throws like Int.
    std::string Text(std::string_view column) const;
    bool Has(std::string_view column) const { return find(column) != nullptr; }
    /// The cell under `column`, or nullptr when this row has none.
    const Cell* find(std::string_view column) const;
    /// 1-based line of the row in its file.
    int line() const { return line_; }

private:
    friend class CSVReader;
    friend class DataTable;

    DataRow(const detail::TableData* table, const Cell* cells, uint32_t count, int line)
        : table_(table), cells_(cells), count_(count), line_(line) {}

    [[noreturn]] void fail(std::string_view column, int index, std::string_view wanted) const;

    const detail::TableData* table_;
    const Cell* cells_;
    uint32_t count_;  ///< cells this row holds: header columns 0 .. count_-1
    int line_;
};

class DataTable {
public:
    using const_iterator = const DataRow*;

    explicit DataTable(std::string_view file = {});
    ~DataTable();
    DataTable(DataTable&&) noexcept;
    DataTable& operator=(DataTable&&) noexcept;
    // Rows point into the storage; a copy would have to re-point every row and text cell,
    // and no caller shares a table.
    DataTable(const DataTable&) = delete;
    DataTable& operator=(const DataTable&) = delete;

    std::size_t size() const { return data().rowCount; }
    bool empty() const { return data().rowCount == 0; }
    const DataRow& operator[](std::size_t i) const { return data().rows[i]; }
    const_iterator begin() const { return data().rows; }
    const_iterator end() const { return data().rows + data().rowCount; }
    std::string_view file() const { return data().file; }
    /// Column names exactly as the header line writes them, repeats included.
    std::span<const std::string_view> columns() const { return data().columns; }

private:
    friend class CSVReader;

    explicit DataTable(detail::TableData::Owner data);
    const detail::TableData& data() const;

    detail::TableData::Owner data_;
};

}  // namespace bellacove::game
