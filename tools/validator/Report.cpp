/*
 * Stores problems in the order they are found and puts them in order only when the text lines are
 * asked for, leaving the stored list unchanged.
 */
#include "validator/Report.h"

#include <algorithm>
#include <tuple>

namespace bellacove::validator {

void Report::add(std::string file, int line, int column, std::string what) {
    problems_.push_back({std::move(file), line, column, std::move(what)});
}

std::vector<std::string> Report::lines() const {
    std::vector<const Problem*> order;
    order.reserve(problems_.size());
    for (const Problem& p : problems_) order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [](const Problem* a, const Problem* b) {
        return std::tie(a->file, a->line, a->column) < std::tie(b->file, b->line, b->column);
    });
    std::vector<std::string> out;
    out.reserve(order.size());
    for (const Problem* p : order) {
        out.push_back(p->file + ":" + std::to_string(p->line) + ":" + std::to_string(p->column) +
                      ": " + p->what);
    }
    return out;
}

}  // namespace bellacove::validator
