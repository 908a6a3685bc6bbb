/*
 * Loads the furniture tables into parallel lists and runs the furniture shop on top of
 * ShopManagerBase, which opens and closes its panels and does the buying. The static lists are
 * filled on creation and read by each RoomShopItem when it is enabled, one index standing for the
 * same piece in every list. Pressing a cell remembers its piece, and the confirm button then buys
 * that one.
 */
#include "game/Scripts/Main/Main/RoomShopManager.h"

#include "engine/Element.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "game/Scripts/Main/Management/ManagementManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

RoomShopManager* RoomShopManager::instance = nullptr;
std::vector<std::string> RoomShopManager::strList_ItemImage;
std::vector<int> RoomShopManager::intList_ItemLevel;
std::vector<int> RoomShopManager::intList_ItemPrice;
std::string RoomShopManager::strLocked;

// The base is constructed before this class's own members, so its constructor must not read the
// panel pointers or the button list yet.
RoomShopManager::RoomShopManager()
    : ShopManagerBase({.moneyType = "Cash",
                       .ownership = saved::roomFurniture,
                       .iconPath = "Icon/Room/I_",
                       .purchaseSound = &AudioManager::PlayCookieSound,
                       .listsEverything = true,
                       .rechecks = true},
                      {panel_RoomShop, panel_RoomShopBuy, btnList_RoomItem, strList_ItemImage,
                       intList_ItemPrice, &intList_ItemLevel}) {
    expose("panel_RoomShop", panel_RoomShop);
    expose("btnList_RoomItem", btnList_RoomItem);
    expose("textDescription", textDescription);
    expose("panel_RoomShopBuy", panel_RoomShopBuy);
}

RoomShopManager::~RoomShopManager() {
    releaseInstance(instance);
}

void RoomShopManager::onCreate() {
    // An instance that fails to claim the slot stops here, before it can clear and refill the
    // static lists the cells read.
    if (!claimInstance(instance)) return;
    DataFurnitureTab();
    DataRoomItem();
    // The number of tags comes from the loaded list, so the furniture data has to be read first.
    SetTag(strList_ItemImage.size());
    SetImage();
}

void RoomShopManager::onStart() {
    startPanels(210);
    setText(textDescription, "★ " + SystemTextManager::Text(319));
    // Locked cells copy this template when they are enabled, so it must be set before the list is
    // first opened.
    strLocked = SystemTextManager::Text(803);
}

void RoomShopManager::DataFurnitureTab() {
    strList_FurnitureTab_Category.clear();
    strList_FurnitureTab_Name.clear();
    for (const FurnitureTabRow& row : Catalogue::furnitureTabs(saved::language.get())) {
        // Both cells are read before either is appended, so a bad row leaves the lists the
        // same length.
        const std::string& category = *row.category;
        const std::string& name = *row.message;
        strList_FurnitureTab_Category.push_back(category);
        strList_FurnitureTab_Name.push_back(name);
    }
}

void RoomShopManager::DataRoomItem() {
    strList_ItemImage.clear();
    strList_RoomItemCategory.clear();
    intList_ItemLevel.clear();
    intList_ItemPrice.clear();
    for (const FurnitureRow& row : Catalogue::furniture()) {
        int rowPrice = *row.price;
        // Skipped rows leave no gap, so a position here is not a table row: prices 0, 50, 80 put
        // the piece costing 50 at position 0.
        if (rowPrice <= 0) continue;  // given by the room, not sold
        const std::string& image = *row.image;
        const std::string& category = *row.category;
        int rowLevel = *row.level;
        strList_ItemImage.push_back(image);
        strList_RoomItemCategory.push_back(category);
        intList_ItemLevel.push_back(rowLevel);
        intList_ItemPrice.push_back(rowPrice);
    }
}

void RoomShopManager::Btn_OpenRoomShop() {
    openList();
}

void RoomShopManager::Btn_CloseRoomShop() {
    closeList();
    // Cash spent here changes which management steps are affordable.
    if (ManagementManager::instance) ManagementManager::instance->CheckAlarm();
}

void RoomShopManager::Btn_CloseRoomShopBuy() {
    closeBuyPanel();
}

void RoomShopManager::Btn_RoomItem() {
    auto at = pressedItem();
    if (!at) return;
    // Confirming buys by this image name and not by position, so it is stored before the buy panel
    // opens.
    strRoomItemImage = strList_ItemImage[*at];
    SearchingFurnitureTab(strList_RoomItemCategory[*at]);
    openBuyPanel(*at);
}

// Puts the display name of the piece's category on the buy panel. The search doesn't stop at a
// match, so with a category listed twice the later name would stay.
void RoomShopManager::SearchingFurnitureTab(const std::string& tab) {
    for (size_t j = 0; j < strList_FurnitureTab_Category.size(); ++j)
        if (strList_FurnitureTab_Category[j] == tab)
            setText(textCategory, "● " + strList_FurnitureTab_Name[j]);
}

// Relies on Btn_RoomItem having stored the chosen piece.
void RoomShopManager::Btn_Confirm_Buy() {
    buyAndClose(strRoomItemImage);
}

void RoomShopManager::Btn_Confurm_BuyAll() {
    buyAll();
}

}  // namespace bellacove::game
