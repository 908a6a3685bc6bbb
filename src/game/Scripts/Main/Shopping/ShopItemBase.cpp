/*
 * Prices a shop cell against the wallet, using the number in the cell's name as its place in a
 * price list. A name that gives no position leaves the label and button as they were.
 */
#include "game/Scripts/Main/Shopping/ShopItemBase.h"

#include "engine/Element.h"
#include "game/Scripts/Global/CellNumber.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/PriceText.h"
#include "game/Scripts/Global/SavedKeys.h"

namespace bellacove::game {

ShopItemBase::ShopItemBase(std::string_view typeName) : typeName_(typeName) {
    expose("textPrice", textPrice);
}

void ShopItemBase::onCreate() {
    element().setActive(false);
}

std::optional<size_t> ShopItemBase::position(size_t count) const {
    return cellPosition(element().name(), count);
}

void ShopItemBase::showPrice(int price, std::string_view moneyType) {
    bool affordable = saved::myMoney(moneyType).get() >= price;
    setText(textPrice, priceText(price, affordable));
    element().button().pressable = affordable;
}

// The price list is held by reference, so a reload by the shop is seen at the next showing. The
// list and the characters behind both string views must outlive the cell.
ListedShopItem::ListedShopItem(std::string_view typeName, const std::vector<int>& prices,
                               std::string_view moneyType)
    : ShopItemBase(typeName), prices_(prices), moneyType_(moneyType) {}

void ListedShopItem::onEnable() {
    if (auto at = position(prices_.size())) showPrice(prices_[*at], moneyType_);
}

}  // namespace bellacove::game
