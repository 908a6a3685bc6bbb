/*
 * Finds the names nearest to a mistyped one and joins lists of names for messages. closeMatches
 * compares in lower case, keeps what is near enough or contained, and lets an ordered set sort by
 * distance and then by name.
 */
#include "game/Testing/CloseMatches.h"

#include <algorithm>
#include <set>
#include <utility>

namespace bellacove::game::qa {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Levenshtein distance with a single row: diagonal saves the value of the previous row that the
// last step overwrote. "kitten" to "sitting" gives 3.
size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t up = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::string> closeMatches(std::string_view wanted,
                                      const std::vector<std::string>& candidates, size_t max) {
    std::string w = lower(wanted);
    // Longer names may differ more: 4 letters allow 2 edits, 12 allow 4.
    size_t limit = std::max<size_t>(2, w.size() / 3);
    std::set<std::pair<size_t, std::string>> ranked;
    for (const std::string& c : candidates) {
        std::string l = lower(c);
        size_t d = editDistance(w, l);
        bool contained =
            w.size() >= 3 && (l.find(w) != std::string::npos || w.find(l) != std::string::npos);
        // A contained name ranks no worse than the limit: "coat" against "raincoat" is 4 edits
        // away but is ranked as 2.
        if (d <= limit || contained) ranked.insert({contained ? std::min(d, limit) : d, c});
    }
    std::vector<std::string> out;
    std::set<std::string> seen;
    for (const auto& [distance, name] : ranked) {
        if (out.size() >= max) break;
        if (seen.insert(name).second) out.push_back(name);
    }
    return out;
}

std::string joinList(const std::vector<std::string>& items) {
    if (items.empty()) return "none";
    std::string out;
    for (const auto& s : items) {
        if (!out.empty()) out += ", ";
        out += s;
    }
    return out;
}

}  // namespace bellacove::game::qa
