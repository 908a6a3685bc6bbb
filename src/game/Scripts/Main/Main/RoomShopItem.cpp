/*
 * Redraws one furniture cell each time it is enabled, from the static lists RoomShopManager fills
 * and from the save. The shop level is tested first, then ownership, and only a piece that passes
 * both gets its price. A piece above the player's level therefore shows as locked even if it is
 * owned.
 */
#include "game/Scripts/Main/Main/RoomShopItem.h"

#include "engine/Element.h"
#include "engine/RichText.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Main/Main/RoomShopManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

RoomShopItem::RoomShopItem() : ShopItemBase("RoomShopItem") {
    expose("iconLocker", iconLocker);
    expose("iconComplete", iconComplete);
    expose("imagePrice", imagePrice);
    expose("imageLocked", imageLocked);
    expose("textLocked", textLocked);
}

void RoomShopItem::onEnable() {
    using M = RoomShopManager;
    auto at = position(M::strList_ItemImage.size());
    if (!at) return;
    engine::Element& cell = element();

    int level = M::intList_ItemLevel[*at];
    bool locked = saved::myLevel.get() < level;
    show(imageLocked, locked);
    if (locked) {
        // Levels count the shops from 0; the player counts them from 1.
        std::string words = M::strLocked;
        // The marker is three characters long, and a level of 9 puts "10" in its place. The text
        // is a copy, so the shared template keeps its marker for the other cells.
        if (auto mark = words.find("{0}"); mark != std::string::npos)
            words.replace(mark, 3, std::to_string(level + 1));
        // The label names one shop ("Boutique 10"): its number never starts a line of its own.
        setText(textLocked, engine::unbreakable(words));
        show(iconLocker, true);
        show(iconComplete, false);
        show(imagePrice, false);
        cell.button().pressable = false;
        cell.sprite().tint = {kLockedGrey, kLockedGrey, kLockedGrey, 1};
        return;
    }
    show(iconLocker, false);
    // Clears the grey that an earlier locked showing may have left on this cell.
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
