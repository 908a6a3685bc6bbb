#pragma once
// The problems one validation run found, each tied to a place in a table file.

#include <string>
#include <vector>

namespace bellacove::validator {

struct Problem {
    std::string file;  ///< relative to the content folder, e.g. "CSV/Dress.csv"
    int line = 0;      ///< 1-based; 0 when the file itself is missing
    int column = 0;    ///< 1-based header position; 0 when no cell is meant
    std::string what;
};

class Report {
public:
    void add(std::string file, int line, int column, std::string what);

    bool empty() const { return problems_.empty(); }
    std::size_t size() const { return problems_.size(); }

    /// "file:line:column: what", ordered by file, line and column; problems at the same place
    /// keep the order in which they were found.
    std::vector<std::string> lines() const;

private:
    std::vector<Problem> problems_;
};

}  // namespace bellacove::validator
