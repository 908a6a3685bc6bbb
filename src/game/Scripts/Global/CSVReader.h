#pragma once
// Reads the game's CSV tables ("CSV/Dress" is content/CSV/Dress.csv) into DataTables.
//
// Format: lines end at \r\n, \n\r, \n or \r (never quote-aware). A comma separates cells when
// an even number of double quotes follows it on its line. Each cell loses the quotes at its
// edges; "//" is dropped, "<br>" becomes a line feed and "<c>" a comma. A cell that reads as
// a 32-bit integer is an integer, else one that reads as a number is a float, else text.
// Lines whose first cell is empty are skipped. The splitters are linear scans equivalent to
// the two patterns below (the tests hold them to a regex engine).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/Global/DataTable.h"

namespace bellacove::game {

class CSVReader {
public:
    static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
    static constexpr std::string_view SPLIT_RE = R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re";
    /// Characters dropped from both edges of every cell.
    static constexpr std::string_view TRIM_CHARS = "\"";

    using TextLoader = std::function<std::optional<std::string>(std::string_view resourcePath)>;
    /// A loader that hands over a text it keeps, such as a resource cache's; null: not found.
    /// The text must not change while it is shared: its UTF-8 check is done once per text.
    using SharedTextLoader =
        std::function<std::shared_ptr<const std::string>(std::string_view resourcePath)>;

    /// Loads the text resource `file` (e.g. "CSV/Dress") and parses it. A missing resource, a
    /// path that is absolute or climbs with "..", and text that is not UTF-8 throw
    /// engine::DataError. A leading UTF-8 byte-order mark is dropped.
    static DataTable Read(std::string_view file);

    /// Parses `text` as a table; `file` names it in data errors.
    static DataTable Parse(std::string_view text, std::string_view file);

    /// Replaces the resource loader; an empty one restores the default, which reads
    /// <content dir>/<path>.csv.
    static void setTextLoader(TextLoader loader);
    /// Replaces the resource loader by one that shares its texts (an empty one restores the
    /// default, as above).
    static void setSharedTextLoader(SharedTextLoader loader);

    /// The separators float cells are read with (the device's number format); '.' and ','
    /// until set. A no-break space separator also accepts a plain space.
    static void setNumberFormat(char32_t decimalSeparator, char32_t groupSeparator);

    /// Counts the changes of loader and number format: a table read under one count may read
    /// differently under the next, so what is kept from the tables is kept per count.
    static uint64_t contentGeneration();

    /// The lines of `text` as LINE_SPLIT_RE splits them (an empty text is one empty line).
    static std::vector<std::string_view> SplitLines(std::string_view text);
    /// The cells of one line as SPLIT_RE splits them (an empty line is one empty cell).
    static std::vector<std::string_view> SplitCells(std::string_view line);

private:
    /// Parses the text from `start`: `shared` when set, else `owned`. Text cells view the
    /// table's own copy, converted in place; a shared text that no conversion touches is
    /// kept shared instead of copied.
    static DataTable parseText(std::shared_ptr<const std::string> shared, std::string owned,
                               std::size_t start, std::string_view file);
};

}  // namespace bellacove::game
