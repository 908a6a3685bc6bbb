#pragma once
// One cell of the cash shop's list, priced against the cash in the wallet.

#include "game/Scripts/Main/Shopping/ShopItemBase.h"

namespace bellacove::game {

struct CashShopItem : ListedShopItem {
    CashShopItem();
};

}  // namespace bellacove::game
