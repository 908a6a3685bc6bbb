/*
 * Runs the dress shop that sells for coins. onCreate claims the shared instance and loads the tabs
 * and the stock of the saved shop, onStart fills the texts and panels, and the button methods
 * answer presses, mostly by handing on to DressShopBase. strDressItemImage carries the chosen item
 * from the opening of the buy panel to the purchase, and boolBuyPlayItem tells the purchase to
 * refresh the play screen as well.
 */
#include "game/Scripts/Main/Shopping/ShoppingManager.h"

#include <algorithm>

#include "engine/Element.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/PriceText.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "game/Scripts/Main/Play/PlayManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

ShoppingManager* ShoppingManager::instance = nullptr;
std::vector<int> ShoppingManager::intList_DressPrice;
bool ShoppingManager::boolBuyPlayItem = false;

ShoppingManager::ShoppingManager()
    : DressShopBase("Coin", &AudioManager::PlayCoinSound, /*rechecks=*/false, panel_Shopping,
                    panel_ShoppingBuy, intList_DressPrice) {
    expose("panel_Shopping", panel_Shopping);
    expose("textDescription", textDescription);
    expose("panel_ShoppingBuy", panel_ShoppingBuy);
    expose("icon_Alarm", icon_Alarm);
}

ShoppingManager::~ShoppingManager() {
    releaseInstance(instance);
}

void ShoppingManager::onCreate() {
    // An object that fails to claim the instance stops here and loads no tabs or stock.
    if (!claimInstance(instance)) return;
    // The flag is static and would otherwise carry its value over from an earlier manager.
    boolBuyPlayItem = false;
    // The cells find their stock position by name, whatever the tables hold.
    SetTag(btnList_DressItem.size());
    DataDressTab();
    DataDressItem();
}

void ShoppingManager::onStart() {
    startPanels(201);
    setText(textEmpty, SystemTextManager::Text(801));
    setText(textDescription, "★ " + SystemTextManager::Text(304));
    SetImage();
    CheckAlarm();
}

void ShoppingManager::DataDressTab() {
    loadTabs([](const DressTabRow& row) { return *row.shopping == 1; });
}

void ShoppingManager::DataDressItem() {
    int shop = saved::myShop.get();
    // The shop number is captured once, so the stock stays that of the shop saved at this moment
    // until the items are loaded again.
    loadItems([shop](const DressRow& row) { return *row.shop == shop; }, &DressRow::price);
}

void ShoppingManager::Btn_OpenShopping() {
    openList();
}

void ShoppingManager::Btn_CloseShopping() {
    closeList();
    CheckAlarm();
}

void ShoppingManager::Btn_CloseShoppingBuy() {
    closeBuyPanel();
    boolBuyPlayItem = false;
}

void ShoppingManager::Btn_DressItem() {
    openPressedItem();
}

// The position found in the image list also indexes the price list, so the two must stay parallel.
bool ShoppingManager::SetGetItemInfo() {
    auto item = std::find(strList_DressImage.begin(), strList_DressImage.end(), strDressItemImage);
    if (item == strList_DressImage.end()) {
        // Not of this shop's stock (an earlier shop's item): not for sale here, but the panel
        // still says what it is rather than showing a blank header.
        price = 0;
        index_Tab = -1;
        setText(textCategory, "");
        for (const DressRow& row : Catalogue::dress()) {
            if (*row.image != strDressItemImage) continue;
            auto tab = std::find(strList_Tab.begin(), strList_Tab.end(), *row.category);
            if (tab != strList_Tab.end())
                setText(textCategory,
                        "● " + strList_TabName[static_cast<size_t>(tab - strList_Tab.begin())]);
            // The first row with this image decides; if its category has no tab here, the text
            // stays blank as set above.
            break;
        }
        return false;
    }
    auto at = static_cast<size_t>(item - strList_DressImage.begin());
    price = intList_DressPrice[at];
    showCategory(at);
    return true;
}

void ShoppingManager::Btn_Confirm_Buy() {
    buyItem(strDressItemImage, false);  // a single purchase leaves the shop's earnings alone
    // This must come before Btn_CloseShoppingBuy, which clears the flag.
    if (boolBuyPlayItem && PlayManager::instance) PlayManager::instance->Btn_ShowPlayInfo();
    CheckAlarm();
    Btn_CloseShoppingBuy();
    playPurchaseSound();
}

void ShoppingManager::Btn_Confirm_BuyAll() {
    buyAll();
}

// The icon is hidden first and comes back only when clearShop is above zero and the current shop
// still has a dress saved as 0. With three such rows saved as 1, 0 and 1, count is 1 and the icon
// shows.
void ShoppingManager::CheckAlarm() {
    show(icon_Alarm, false);
    if (saved::clearShop.get() <= 0) return;
    int shop = saved::myShop.get();
    int count = 0;
    for (const DressRow& row : Catalogue::dress())
        if (*row.shop == shop && saved::myDress(*row.image).get() == 0) ++count;
    if (count != 0) show(icon_Alarm, true);
}

void ShoppingManager::Btn_BuyPlayItem(const std::string& playItemImage) {
    strDressItemImage = playItemImage;
    setSprite(image_BuyItem, "Icon/Dress/I_" + playItemImage);
    bool known = SetGetItemInfo();
    bool affordable = balance() >= price;
    setText(textPrice, priceText(price, affordable));
    // An item outside the stock has price 0, which a balance of 0 already covers, so being
    // affordable is not enough and known is needed too.
    setPressable(btn_Confirm_Buy, known && affordable, "UI/UI_Confirm_Active",
                 "UI/UI_Confirm_Inactive");
    show(panel_ShoppingBuy, true);
}

}  // namespace bellacove::game
