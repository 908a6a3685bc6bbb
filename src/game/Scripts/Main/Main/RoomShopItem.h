#pragma once
// One cell of the furniture list: hidden when created, and each time it shows it marks its
// piece locked (shop level too low), owned, or priced against the cash in the wallet.

#include "engine/Component.h"

namespace bellacove::game {

class RoomShopItem : public engine::Component {
public:
    engine::Element* textPrice = nullptr;
    engine::Element* iconLocker = nullptr;
    engine::Element* iconComplete = nullptr;
    /// The price plate; it holds textPrice.
    engine::Element* imagePrice = nullptr;

    /// The tint of a cell whose piece opens at a later shop.
    static constexpr float kLockedGrey = 150.f / 255.f;

    RoomShopItem();
    std::string_view typeName() const override { return "RoomShopItem"; }
    void onCreate() override;
    void onEnable() override;
};

}  // namespace bellacove::game
