#pragma once
// One cell of the cash shop's list: hidden when created, and each time it shows it prices
// itself against the cash in the wallet and is pressable only when affordable.

#include "engine/Component.h"

namespace bellacove::game {

class CashShopItem : public engine::Component {
public:
    engine::Element* textPrice = nullptr;

    CashShopItem();
    std::string_view typeName() const override { return "CashShopItem"; }
    void onCreate() override;
    void onEnable() override;
};

}  // namespace bellacove::game
