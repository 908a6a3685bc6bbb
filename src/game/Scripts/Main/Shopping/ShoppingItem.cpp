#include "game/Scripts/Main/Shopping/ShoppingItem.h"

#include <charconv>

#include "engine/Element.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Main/Shopping/ShoppingManager.h"
#include "platform/Culture.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

ShoppingItem::ShoppingItem() {
    expose("textPrice", textPrice);
}

void ShoppingItem::onCreate() {
    element().setActive(false);
}

void ShoppingItem::onEnable() {
    const std::string& name = element().name();
    int position = 0;
    const auto& prices = ShoppingManager::intList_DressPrice;
    if (std::from_chars(name.data(), name.data() + name.size(), position).ec != std::errc{} ||
        position < 0 || position >= static_cast<int>(prices.size()))
        return;
    int price = prices[static_cast<size_t>(position)];
    bool affordable = saved::myCoin.get() >= price;
    if (textPrice)
        textPrice->text().text = std::string(affordable ? "<color=#FFFFFF>" : "<color=#910000>") +
                                 culture().formatN0(price) + "</color>";
    element().button().pressable = affordable;
}

}  // namespace bellacove::game
