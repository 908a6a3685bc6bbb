/*
 * Collects the pixel sizes of texts in repeated list cells and reports each kind that has more
 * than one entry, with its first and last size and a path for both.
 */
#include "game/Testing/ListTextSizes.h"

namespace bellacove::game::qa {

std::string ListTextSizes::kindOf(const engine::Element& text) {
    std::string inside;
    for (const engine::Element* e = &text; e->parent(); e = e->parent()) {
        if (e->parent()->gridPart()) return e->parent()->path() + "/*" + inside;
        inside = "/" + e->name() + inside;
    }
    return {};
}

void ListTextSizes::add(const engine::Element& text, int px) {
    std::string kind = kindOf(text);
    if (!kind.empty()) sizes_[kind].emplace(px, text.path());
}

std::vector<ListTextSizes::Mismatch> ListTextSizes::mismatches() const {
    std::vector<Mismatch> out;
    for (const auto& [kind, sizes] : sizes_)
        if (sizes.size() > 1)
            out.push_back({kind, sizes.begin()->first, sizes.begin()->second, sizes.rbegin()->first,
                           sizes.rbegin()->second});
    return out;
}

}  // namespace bellacove::game::qa
