#pragma once
// One cell of the stock list, priced against the coins in the wallet.

#include "game/Scripts/Main/Shopping/ShopItemBase.h"

namespace bellacove::game {

struct ShoppingItem : ListedShopItem {
    ShoppingItem();
};

}  // namespace bellacove::game
