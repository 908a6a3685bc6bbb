/*
 * Lays out a table's single heap block and finds cells in it by column name. DataRow turns a name
 * into a cell index through columnOf, then checks the kind the cell holds; Int and Text both end
 * in fail() when either step does not succeed. Rows carry a raw pointer to the TableData, which
 * stays at its address when the DataTable owning it is moved.
 */
#include "game/Scripts/Global/DataTable.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <new>
#include <type_traits>

#include "engine/DataError.h"

namespace bellacove::game {

namespace detail {

// The result is below count or -1, so it can index the row's cells directly. With the header a, b,
// a, the name a gives 2 for a row of three cells and 0 for a row of two.
int TableData::columnOf(std::string_view name, uint32_t count) const {
    if (index.empty()) {
        // The latest occurrence the line reaches wins.
        for (std::size_t j = std::min<std::size_t>(count, columns.size()); j-- > 0;)
            if (columns[j] == name) return static_cast<int>(j);
        return -1;
    }
    const auto it = index.find(name);
    if (it == index.end()) return -1;
    const ColumnSlot slot = it->second;
    if (slot.last < count) return static_cast<int>(slot.last);
    if (slot.first >= count) return -1;
    // A repeated name on a short line: the latest occurrence the line reaches wins.
    for (uint32_t j = count; j-- > slot.first;) {
        if (columns[j] == name) return static_cast<int>(j);
    }
    return static_cast<int>(slot.first);
}

// Ignores how many cells a row has, which lets fail() tell an absent column from a line that is
// too short.
int TableData::firstColumnOf(std::string_view name) const {
    if (index.empty()) {
        for (std::size_t j = 0; j < columns.size(); ++j)
            if (columns[j] == name) return static_cast<int>(j);
        return -1;
    }
    const auto it = index.find(name);
    return it == index.end() ? -1 : static_cast<int>(it->second.first);
}

namespace {

// Rounds up to a multiple of `to`: 13 becomes 16 for 8, and 16 stays 16.
constexpr std::size_t roundUp(std::size_t n, std::size_t to) {
    return (n + to - 1) / to * to;
}

}  // namespace

TableData::Owner TableData::create(std::string_view file, std::size_t columns, std::size_t rows,
                                   std::size_t cells, Room& room) {
    static_assert(std::is_trivially_destructible_v<DataRow> &&
                  std::is_trivially_destructible_v<Cell>);
    constexpr std::size_t kAlign = 8;
    // The offsets below are multiples of 8 from the block's start, so they are aligned only if the
    // block and each type meet these limits.
    static_assert(alignof(TableData) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ &&
                  alignof(std::string_view) <= kAlign && alignof(DataRow) <= kAlign &&
                  alignof(Cell) <= kAlign);
    const std::size_t fileAt = sizeof(TableData);
    const std::size_t columnsAt = roundUp(fileAt + file.size(), kAlign);
    const std::size_t rowsAt = columnsAt + columns * sizeof(std::string_view);
    const std::size_t cellsAt = roundUp(rowsAt + rows * sizeof(DataRow), kAlign);
    const std::size_t size = cellsAt + cells * sizeof(Cell);

    auto* block = static_cast<std::byte*>(::operator new(size));
    // The head sits at the very start of the block, so the deleter can release the whole block
    // through the head's pointer.
    Owner data(new (block) TableData);
    auto* name = reinterpret_cast<char*>(block + fileAt);
    // An empty view may hold a null pointer, which memcpy must not be given.
    if (!file.empty()) std::memcpy(name, file.data(), file.size());
    data->file = std::string_view(name, file.size());
    room.columns = reinterpret_cast<std::string_view*>(block + columnsAt);
    room.rows = reinterpret_cast<DataRow*>(block + rowsAt);
    room.cells = reinterpret_cast<Cell*>(block + cellsAt);
    return data;
}

void TableData::Deleter::operator()(TableData* data) const noexcept {
    // Rows, cells and column names are trivially destructible: only the head has work.
    data->~TableData();
    ::operator delete(static_cast<void*>(data));
}

}  // namespace detail

namespace {

std::string describe(const Cell& cell) {
    if (const auto* i = std::get_if<int32_t>(&cell)) return "the integer " + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&cell)) {
        char buf[32];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // float, such as 0.1, which fits the buffer.
        const auto res = std::to_chars(buf, buf + sizeof buf, *f);
        return "the float " + std::string(buf, res.ptr);
    }
    constexpr std::size_t kShown = 40;
    const std::string_view text = std::get<std::string_view>(cell);
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    return "the text \"" + shown + "\"";
}

}  // namespace

const Cell* DataRow::find(std::string_view column) const {
    const int j = table_->columnOf(column, count_);
    return j < 0 ? nullptr : cells_ + j;
}

// Nothing is converted: a float cell fails even when its value is whole.
int32_t DataRow::Int(std::string_view column) const {
    const int j = table_->columnOf(column, count_);
    if (j >= 0) {
        if (const auto* v = std::get_if<int32_t>(cells_ + j)) return *v;
    }
    fail(column, j, "an integer");
}

std::string DataRow::Text(std::string_view column) const {
    const int j = table_->columnOf(column, count_);
    if (j >= 0) {
        if (const auto* v = std::get_if<std::string_view>(cells_ + j)) return std::string(*v);
    }
    fail(column, j, "text");
}

// Index is 0-based or -1, while the error counts columns from 1 and uses 0 when the header has no
// such column.
void DataRow::fail(std::string_view column, int index, std::string_view wanted) const {
    const std::string name = "\"" + std::string(column) + "\"";
    if (index >= 0) {
        throw engine::DataError(std::string(table_->file), line_, index + 1,
                                "column " + name + " holds " + describe(cells_[index]) +
                                    ", expected " + std::string(wanted));
    }
    // From here the row has no cell under the name. For a column at header index 4 and a row of
    // three cells, the error names column 5.
    const int first = table_->firstColumnOf(column);
    if (first < 0) {
        throw engine::DataError(std::string(table_->file), line_, 0,
                                "no column " + name + " in the header");
    }
    throw engine::DataError(std::string(table_->file), line_, first + 1,
                            "row has no cell for column " + name + " (line too short)");
}

DataTable::DataTable(std::string_view file) {
    detail::TableData::Room room;
    // Even a table without rows gets a block, so file() can still name its resource.
    data_ = detail::TableData::create(file, 0, 0, 0, room);
}

DataTable::DataTable(detail::TableData::Owner data) : data_(std::move(data)) {}

DataTable::~DataTable() = default;
// Only the owning pointer moves, so rows and text cells stay valid; the source is left with null,
// which data() handles.
DataTable::DataTable(DataTable&&) noexcept = default;
DataTable& DataTable::operator=(DataTable&&) noexcept = default;

const detail::TableData& DataTable::data() const {
    // A moved-from table reads as an empty one.
    static const detail::TableData kEmpty;
    return data_ ? *data_ : kEmpty;
}

}  // namespace bellacove::game
