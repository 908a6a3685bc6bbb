/*
 * Ties every stock cell to the manager's shared price list and the "Coin" key.
 */
#include "game/Scripts/Main/Shopping/ShoppingItem.h"

#include "game/Scripts/Main/Shopping/ShoppingManager.h"

namespace bellacove::game {

ShoppingItem::ShoppingItem()
    : ListedShopItem("ShoppingItem", ShoppingManager::intList_DressPrice, "Coin") {}

}  // namespace bellacove::game
