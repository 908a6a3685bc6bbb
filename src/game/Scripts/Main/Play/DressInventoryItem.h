#pragma once
// One cell of the play inventory, named by its item's image: hidden until the dressing
// offers it, and each time it shows it marks itself with a heart when it holds the item the
// guest wished for in the current part.

#include "engine/Component.h"

namespace bellacove::game {

class DressInventoryItem : public engine::Component {
public:
    /// The requested part being dressed, mirrored by PlayManager for every cell.
    static int playPartsNum;

    engine::Element* icon_Heart = nullptr;
    engine::Element* icon_Item = nullptr;           ///< the item's picture on the slot
    engine::Element* image_SelectedCell = nullptr;  ///< the frame while it is on display

    DressInventoryItem();
    std::string_view typeName() const override { return "DressInventoryItem"; }
    void onCreate() override;
    void onEnable() override;
};

}  // namespace bellacove::game
