#include "game/Scripts/Main/Main/RoomShopItem.h"

#include "engine/Element.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Main/Main/RoomShopManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

RoomShopItem::RoomShopItem() : ShopItemBase("RoomShopItem") {
    expose("iconLocker", iconLocker);
    expose("iconComplete", iconComplete);
    expose("imagePrice", imagePrice);
}

void RoomShopItem::onEnable() {
    using M = RoomShopManager;
    auto at = position(M::strList_ItemImage.size());
    if (!at) return;
    engine::Element& cell = element();

    if (saved::myLevel.get() < M::intList_ItemLevel[*at]) {
        show(iconLocker, true);
        show(iconComplete, false);
        show(imagePrice, false);
        cell.button().pressable = false;
        cell.sprite().tint = {kLockedGrey, kLockedGrey, kLockedGrey, 1};
        return;
    }
    show(iconLocker, false);
    cell.sprite().tint = engine::Color::white();

    if (saved::roomFurniture(M::strList_ItemImage[*at]).get() == 1) {
        show(iconComplete, true);
        show(imagePrice, false);
        cell.button().pressable = false;
        return;
    }
    showPrice(M::intList_ItemPrice[*at], "Cash");
    show(iconComplete, false);
    show(imagePrice, true);
}

}  // namespace bellacove::game
