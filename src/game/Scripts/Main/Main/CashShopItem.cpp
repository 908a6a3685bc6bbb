/*
 * Gives the shared list cell CashShopManager's static price list and the "Cash" name.
 */
#include "game/Scripts/Main/Main/CashShopItem.h"

#include "game/Scripts/Main/Main/CashShopManager.h"

namespace bellacove::game {

CashShopItem::CashShopItem()
    : ListedShopItem("CashShopItem", CashShopManager::intList_DressPrice, "Cash") {}

}  // namespace bellacove::game
