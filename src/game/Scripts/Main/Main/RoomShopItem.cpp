#include "game/Scripts/Main/Main/RoomShopItem.h"

#include <charconv>

#include "engine/Element.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Main/Main/RoomShopManager.h"
#include "platform/Culture.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

RoomShopItem::RoomShopItem() {
    expose("textPrice", textPrice);
    expose("iconLocker", iconLocker);
    expose("iconComplete", iconComplete);
    expose("imagePrice", imagePrice);
}

void RoomShopItem::onCreate() {
    element().setActive(false);
}

void RoomShopItem::onEnable() {
    using M = RoomShopManager;
    const std::string& name = element().name();
    int position = 0;
    if (std::from_chars(name.data(), name.data() + name.size(), position).ec != std::errc{} ||
        position < 0 || position >= static_cast<int>(M::strList_ItemImage.size()))
        return;
    auto at = static_cast<size_t>(position);
    engine::Element& cell = element();

    if (saved::myLevel.get() < M::intList_ItemLevel[at]) {
        show(iconLocker, true);
        show(iconComplete, false);
        show(imagePrice, false);
        cell.button().pressable = false;
        cell.sprite().tint = {kLockedGrey, kLockedGrey, kLockedGrey, 1};
        return;
    }
    show(iconLocker, false);
    cell.sprite().tint = engine::Color::white();

    if (saved::roomFurniture(M::strList_ItemImage[at]).get() == 1) {
        show(iconComplete, true);
        show(imagePrice, false);
        cell.button().pressable = false;
        return;
    }
    int price = M::intList_ItemPrice[at];
    bool affordable = saved::myCash.get() >= price;
    setText(textPrice, std::string(affordable ? "<color=#FFFFFF>" : "<color=#910000>") +
                           culture().formatN0(price) + "</color>");
    cell.button().pressable = affordable;
    show(iconComplete, false);
    show(imagePrice, true);
}

}  // namespace bellacove::game
