#pragma once
// One cell of the furniture list: each time it shows it marks its piece locked (shop level
// too low, with the shop it opens at), owned, or priced against the cash in the wallet.

#include "game/Scripts/Main/Shopping/ShopItemBase.h"

namespace bellacove::game {

class RoomShopItem : public ShopItemBase {
public:
    engine::Element* iconLocker = nullptr;
    engine::Element* iconComplete = nullptr;
    /// The price plate; it holds textPrice.
    engine::Element* imagePrice = nullptr;
    /// The plate of a locked cell, which says the shop the piece opens at; it holds textLocked.
    engine::Element* imageLocked = nullptr;
    engine::Element* textLocked = nullptr;

    /// The tint of a cell whose piece opens at a later shop.
    static constexpr float kLockedGrey = 150.f / 255.f;

    RoomShopItem();
    void onEnable() override;
};

}  // namespace bellacove::game
