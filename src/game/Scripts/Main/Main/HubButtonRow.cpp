/*
 * Spreads the active buttons evenly around x = 0, passing over the hidden ones.
 */
#include "game/Scripts/Main/Main/HubButtonRow.h"

#include <algorithm>

#include "engine/Element.h"

namespace bellacove::game {

void HubButtonRow::arrange() {
    engine::Element& row = element();
    // The sort reads the starting places, which the loop below overwrites, so the order is taken
    // again only when the number of children changes.
    if (order_.size() != row.children().size()) {
        order_.clear();
        for (const auto& child : row.children()) order_.push_back(child.get());
        std::stable_sort(order_.begin(), order_.end(), [](engine::Element* a, engine::Element* b) {
            return a->transform().position.x < b->transform().position.x;
        });
    }
    size_t shown = 0;
    for (engine::Element* b : order_)
        if (b->activeSelf()) ++shown;
    // Three buttons at spacing 100 start at -100 and end at 100; a single one stands at 0.
    float x = -spacing_ * (static_cast<float>(shown) - 1) / 2;
    for (engine::Element* b : order_) {
        if (!b->activeSelf()) continue;
        b->transform().position.x = x;
        x += spacing_;
    }
}

}  // namespace bellacove::game
