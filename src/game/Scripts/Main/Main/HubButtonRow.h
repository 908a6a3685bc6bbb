#pragma once
// Keeps the hub's round buttons in one row centred under the shop, however many of them the
// shop has opened: a new player's three stand in the middle, not huddled at the left with the
// places of the later ones left empty. The buttons keep their order (their starting places
// from left to right) and their spacing.

#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class HubButtonRow : public engine::Component {
public:
    explicit HubButtonRow(float spacing) : spacing_(spacing) {}
    std::string_view typeName() const override { return "HubButtonRow"; }
    void onEnable() override { arrange(); }
    void onUpdate(float) override { arrange(); }

private:
    void arrange();

    float spacing_;
    std::vector<engine::Element*> order_;  ///< the buttons, left to right, found once
};

}  // namespace bellacove::game
