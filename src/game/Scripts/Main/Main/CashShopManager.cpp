/*
 * Offers dress items for cash on top of DressShopBase, which does the listing, panels and buying.
 * What this class adds is the choice of rows, the price column and the hub icon. CheckShopIcon is
 * the centre: it runs at creation and after the list closes, and loads tabs and items before it
 * looks for anything unowned.
 */
#include "game/Scripts/Main/Main/CashShopManager.h"

#include <algorithm>

#include "engine/Element.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Main/Management/ManagementManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

CashShopManager* CashShopManager::instance = nullptr;
std::vector<int> CashShopManager::intList_DressPrice;

// The panel fields belong to this class and get their values only after the base is built, so the
// base constructor must not read them.
CashShopManager::CashShopManager()
    : DressShopBase("Cash", &AudioManager::PlayCookieSound, /*rechecks=*/true, panel_CashShop,
                    panel_CashShopBuy, intList_DressPrice) {
    expose("panel_CashShop", panel_CashShop);
    expose("panel_CashShopBuy", panel_CashShopBuy);
    expose("icon_CashShop", icon_CashShop);
}

CashShopManager::~CashShopManager() {
    releaseInstance(instance);
}

void CashShopManager::onCreate() {
    if (!claimInstance(instance)) return;
    // The price list is shared with the cells: a catalogue of an earlier scene must not
    // price this scene's cells when this level loads none.
    intList_DressPrice.clear();
    CheckShopIcon();
}

void CashShopManager::onStart() {
    // The catalogue was loaded in onCreate, if the level allows one, so the pictures can be set
    // here.
    startPanels(209);
    SetImage();
}

void CashShopManager::CheckShopIcon() {
    // Hidden first, so that a low level, a failed load or a fully owned list all leave no icon.
    show(icon_CashShop, false);
    if (saved::myLevel.get() < kOpenLevel) return;
    DataDressTab();
    DataDressItem();
    SetTag(btnList_DressItem.size());
    // An empty catalogue gives false here, so the icon stays hidden.
    bool left = std::any_of(strList_DressImage.begin(), strList_DressImage.end(),
                            [this](const std::string& image) { return !owned(image); });
    if (left) show(icon_CashShop, true);
}

void CashShopManager::DataDressTab() {
    loadTabs({});
}

void CashShopManager::DataDressItem() {
    int level = saved::myLevel.get();
    loadItems(
        [level](const DressRow& row) { return *row.cashShop > 0 && level >= *row.cashOpenLevel; },
        &DressRow::cashPrice);
}

void CashShopManager::Btn_OpenCashShop() {
    openList();
}

void CashShopManager::Btn_CloseCashShop() {
    closeList();
    // Purchases may have emptied the shop, so the icon is decided again from a fresh load.
    CheckShopIcon();
    SetImage();  // the reloaded catalogue keeps its pictures on the right cells
    if (ManagementManager::instance) ManagementManager::instance->CheckAlarm();
}

void CashShopManager::Btn_CloseCashShopBuy() {
    closeBuyPanel();
}

void CashShopManager::Btn_DressItem() {
    openPressedItem();
}

void CashShopManager::Btn_Confirm_Buy() {
    buyAndClose(strDressItemImage);
}

void CashShopManager::Btn_Confurm_BuyAll() {
    buyAll();
}

}  // namespace bellacove::game
