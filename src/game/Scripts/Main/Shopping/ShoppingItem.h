#pragma once
// One cell of the stock list: hidden when created, and each time it shows it prices itself
// against the coins in the wallet and is pressable only when affordable.

#include "engine/Component.h"

namespace bellacove::game {

class ShoppingItem : public engine::Component {
public:
    engine::Element* textPrice = nullptr;

    ShoppingItem();
    std::string_view typeName() const override { return "ShoppingItem"; }
    void onCreate() override;
    void onEnable() override;
};

}  // namespace bellacove::game
