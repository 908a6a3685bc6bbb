#pragma once
// A fault in shipped data: a missing table, a missing column, a cell of the wrong kind.
// It ends the operation that met it; the host catches it at the operation's boundary
// (a lifecycle call, a press handler, a timed sequence), logs it once and the game goes on.

#include <stdexcept>
#include <string>

namespace bellacove::engine {

class DataError : public std::runtime_error {
public:
    /// line and column are 1-based; 0 means "not applicable" (a missing file has neither).
    DataError(std::string file, int line, int column, const std::string& what)
        : std::runtime_error(format(file, line, column, what)),
          file_(std::move(file)),
          line_(line),
          column_(column) {}

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    int column() const { return column_; }

private:
    static std::string format(const std::string& file, int line, int column,
                              const std::string& what) {
        std::string s = file;
        if (line > 0) s.append(":").append(std::to_string(line));
        if (column > 0) s.append(":").append(std::to_string(column));
        return s.append(": ").append(what);
    }

    std::string file_;
    int line_;
    int column_;
};

}  // namespace bellacove::engine
