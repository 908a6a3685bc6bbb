#pragma once
// One interior piece of a shop look, named after its management entry's image: a closed
// box until the entry is bought, then the piece, with an effect the first time it appears.

#include "engine/Component.h"

namespace bellacove::game {

class UnlockFurniture : public engine::Component {
public:
    engine::Element* imageBox = nullptr;
    engine::Element* image_Furniture = nullptr;
    engine::Element* image_Effect = nullptr;

    UnlockFurniture();
    std::string_view typeName() const override { return "UnlockFurniture"; }
    void onEnable() override;
};

}  // namespace bellacove::game
