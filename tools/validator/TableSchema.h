#pragma once
// The thirteen tables and the columns the game reads from each, with the kind every cell of a
// column must have. Localised columns are a base name that takes every language code.

#include <string>
#include <string_view>
#include <vector>

namespace bellacove::validator {

enum class Kind { Int, Text };

struct ColumnSpec {
    std::string name;
    Kind kind;
    bool localised = false;  ///< `name` is a base: one column name + code per language
    bool required = true;    ///< false for designer columns the game does not read
};

struct TableSpec {
    std::string name;  ///< "Dress" for the resource "CSV/Dress"
    std::vector<ColumnSpec> columns;
};

class TableSchema {
public:
    static const std::vector<TableSpec>& tables();
    static const TableSpec* find(std::string_view table);

    /// The table's columns with every localised base expanded for `codes`, in the table's order.
    static std::vector<ColumnSpec> expand(const TableSpec& entry,
                                          const std::vector<std::string>& codes);
};

}  // namespace bellacove::validator
