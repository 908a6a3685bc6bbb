#pragma once
// The stock the shop owns, on the wall shelves of its look: the pictures of the current
// shop's items the player has, in table order, as many as the shelves hold. Each frame the
// places follow the shown look, which is scaled to cover the screen's shape; the pictures are
// chosen again when the scene starts and after every purchase.

#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class ShelfStock : public engine::Component {
public:
    static ShelfStock* instance;

    /// One place a shelf, left to right along each shelf, top shelves first.
    std::vector<engine::Element*> itemList;

    ShelfStock();
    ~ShelfStock() override;
    std::string_view typeName() const override { return "ShelfStock"; }
    void onCreate() override;
    void onStart() override { Refresh(); }
    void onUpdate(float) override { Place(); }

    /// Chooses the pictures again (after a purchase).
    static void RefreshShown();
    void Refresh();
    /// Puts the places on the shown look's shelves.
    void Place();

    /// Where place i sits on a look, in its 1100 x 1500 picture's pixels (the middle of the
    /// item's bottom edge, on the shelf's board), and the items' drawn size there.
    static constexpr int kPlaces = 12;
    static float placeX(int i);
    static float placeY(int i);
    static constexpr float kItemPx = 46;
};

}  // namespace bellacove::game
