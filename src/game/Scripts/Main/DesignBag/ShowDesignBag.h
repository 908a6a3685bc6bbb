#pragma once
// A view of the shop's bag outside the designer (the bag at packing, the one the guest
// carries away, the hub's button): it draws the saved design each time it is shown, so a
// change in the designer shows at the next packing without telling anyone.

#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class ShowDesignBag : public engine::Component {
public:
    engine::Element* textBagName = nullptr;
    engine::Element* image_BagBody = nullptr;
    engine::Element* image_BagPattern = nullptr;
    engine::Element* image_BagHandle = nullptr;
    engine::Element* image_SmallBagBody = nullptr;
    engine::Element* image_SmallBagPattern = nullptr;
    engine::Element* image_SmallBagHandle = nullptr;
    /// Printed on the plate in the name's place while the shop has no name of its own, so the
    /// bag is never handed over with a blank plate; optional.
    engine::Element* textDefaultName = nullptr;
    /// The small bag's own print of the name and of the default; optional.
    engine::Element* textSmallBagName = nullptr;
    engine::Element* textSmallDefaultName = nullptr;

    ShowDesignBag();
    ~ShowDesignBag() override;
    std::string_view typeName() const override { return "ShowDesignBag"; }
    void onEnable() override;

    /// Draws every view that is showing now again (the designer closes over the hub).
    static void RedrawShown();

private:
    void Redraw();
    static std::vector<ShowDesignBag*> views_;
};

}  // namespace bellacove::game
