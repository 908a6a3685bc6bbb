/*
 * Each cell is hidden at creation and decides its heart anew whenever it is enabled, by comparing
 * its element's name with the wished image at playPartsNum.
 */
#include "game/Scripts/Main/Play/DressInventoryItem.h"

#include "engine/Element.h"
#include "game/Scripts/Main/Play/PlayManager.h"

namespace bellacove::game {

int DressInventoryItem::playPartsNum = 0;

DressInventoryItem::DressInventoryItem() {
    expose("icon_Heart", icon_Heart);
    expose("icon_Item", icon_Item);
    expose("image_SelectedCell", image_SelectedCell);
}

void DressInventoryItem::onCreate() {
    playPartsNum = 0;
    element().setActive(false);
}

void DressInventoryItem::onEnable() {
    if (!icon_Heart) return;
    icon_Heart->setActive(false);
    if (PlayManager::booFreePlay) return;
    const auto& wanted = PlayManager::strList_SelectedPlayPartsImage;
    // The index has to be current before a cell is shown, because the heart is not worked out
    // again later.
    if (playPartsNum < 0 || static_cast<size_t>(playPartsNum) >= wanted.size()) return;
    if (element().name() == wanted[static_cast<size_t>(playPartsNum)]) icon_Heart->setActive(true);
}

}  // namespace bellacove::game
