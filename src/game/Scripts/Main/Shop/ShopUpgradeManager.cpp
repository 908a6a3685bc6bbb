#include "game/Scripts/Main/Shop/ShopUpgradeManager.h"

#include "engine/Element.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "game/Scripts/Main/Main/CatMessageManager.h"
#include "game/Scripts/Main/Main/MainManager.h"
#include "game/Scripts/Main/Play/GuestManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

ShopUpgradeManager* ShopUpgradeManager::instance = nullptr;
std::vector<int> ShopUpgradeManager::intList_ShopId;
std::vector<std::string> ShopUpgradeManager::strList_ShopName;

ShopUpgradeManager::ShopUpgradeManager() {
    expose("panel_ShopUpgrade", panel_ShopUpgrade);
    expose("shopList", shopList);
    expose("text_Title", text_Title);
    expose("text_Description", text_Description);
    expose("icon_CheckAlarm", icon_CheckAlarm);
    expose("panel_StartInterior", panel_StartInterior);
    expose("text_Description_StartInterior", text_Description_StartInterior);
    expose("textTitleStartInterior", textTitleStartInterior);
    expose("textConfirmStartInterior", textConfirmStartInterior);
    expose("panel_Interior", panel_Interior);
}

ShopUpgradeManager::~ShopUpgradeManager() {
    releaseInstance(instance);
}

void ShopUpgradeManager::onCreate() {
    claimInstance(instance);
}

void ShopUpgradeManager::onStart() {
    // The panels go away and the badge is set before the shop table is read: a broken table
    // must not leave the confirmation over the hub.
    show(panel_ShopUpgrade, false);
    show(panel_StartInterior, false);
    CheckAlarm();
    DataShop();
    setText(text_Title, "● " + SystemTextManager::Text(206));
    setText(text_Description, "★ " + SystemTextManager::Text(304));
    setText(text_Description_StartInterior, SystemTextManager::Text(308));
    setText(textTitleStartInterior, SystemTextManager::Text(903));
    setText(textConfirmStartInterior, SystemTextManager::Text(904));
}

void ShopUpgradeManager::DataShop() {
    intList_ShopId.clear();
    strList_ShopName.clear();
    const auto& table = Catalogue::shops(saved::language.get());
    for (size_t i = 0; i < table.size(); ++i) {
        int id = *table[i].id;
        const std::string& name = *table[i].shopName;
        intList_ShopId.push_back(id);
        strList_ShopName.push_back(name);
        if (i < shopList.size() && shopList[i]) {
            shopList[i]->setName(std::to_string(id));
            shopList[i]->setTag(std::to_string(i));
        }
    }
}

void ShopUpgradeManager::CheckAlarm() {
    show(icon_CheckAlarm, false);
    if (saved::readyForUpgrade.get() < 1) return;
    show(icon_CheckAlarm, true);
    int last = static_cast<int>(shopList.size()) - 1;
    if (saved::myLevel.get() == last && saved::upgradeBtnAlarm.get() == 1)
        show(icon_CheckAlarm, false);
}

void ShopUpgradeManager::Btn_OpenShopUpgrade() {
    if (MainManager::instance) MainManager::instance->CheckFurnitureCount();
    HideOrShowList(shopList, true);
    show(panel_ShopUpgrade, true);
    if (AudioManager::instance) AudioManager::instance->PlayPaperSound();
}

void ShopUpgradeManager::Btn_CloseShopUpgrade() {
    CheckAlarm();
    show(panel_ShopUpgrade, false);
}

void ShopUpgradeManager::Btn_ShopUpgrade(int myLevel) {
    if (myLevel < static_cast<int>(intList_ShopId.size()) - 1) {
        show(panel_StartInterior, true);
        return;
    }
    if (CatMessageManager::instance) CatMessageManager::instance->OpenSystemMessage(501);
}

void ShopUpgradeManager::Btn_CloseStartInterior() {
    show(panel_StartInterior, false);
}

void ShopUpgradeManager::Btn_Confirm_StartInterior() {
    if (moving_) return;
    int next = saved::myLevel.get() + 1;
    // Only reachable below the last shop; a table that shrank since the panel was loaded
    // leaves the shop as it is rather than half cleared.
    if (next >= static_cast<int>(Catalogue::shops(saved::language.get()).size())) return;
    GuestManager::timerActive = false;
    // Written first and alone: from here on a restart finishes the move instead of leaving
    // a shop with its progress half cleared.
    saved::moveToLevel.set(next);
    MoveToShop(next);
    moving_ = true;
    show(panel_Interior, true);
}

bool ShopUpgradeManager::FinishInterruptedMove() {
    if (!saved::moveToLevel.has()) return false;
    int level = saved::moveToLevel.get();
    if (level < 1 || level >= static_cast<int>(Catalogue::shops(saved::language.get()).size())) {
        // Nothing to finish into: the shop stays the one the level names.
        saved::moveToLevel.erase();
        return false;
    }
    MoveToShop(level);
    return true;
}

void ShopUpgradeManager::MoveToShop(int level) {
    // Every table is read before the first key changes, so a data error leaves the old shop
    // whole (or, on a restart, the move still pending).
    const std::string language = saved::language.get();
    const ShopRow& row = Catalogue::shops(language)[static_cast<size_t>(level)];
    int id = *row.id;
    int maxTime = *row.maxTime;
    int playerRate = *row.playerRate;
    int adsRate = *row.adsRate;
    int guestCash = *row.guestCash;
    std::vector<std::string> tabs;
    for (const DressTabRow& tab : Catalogue::dressTabs(language)) {
        const std::string& name = *tab.tab;
        if (*tab.shopping > 0) tabs.push_back(name);
    }

    saved::guestResetTime.erase();
    ResetShop();
    ResetUpgradeDress(tabs);
    DataNewShop(level, id, maxTime, playerRate, adsRate, guestCash);
    saved::moveToLevel.erase();
}

void ShopUpgradeManager::ResetShop() {
    for (const auto& key : {saved::shopMoneyCoin, saved::shopMoneyCash, saved::clearShop,
                            saved::upgradeBtnAlarm, saved::readyForUpgrade, saved::gageCount,
                            saved::gageMaxCount, saved::goals, saved::tutorialClear})
        key.erase();
    saved::changeSkin.erase();
}

void ShopUpgradeManager::ResetUpgradeDress(const std::vector<std::string>& tabs) {
    for (const auto& tab : tabs) saved::priceUpgrade(tab).erase();
}

void ShopUpgradeManager::DataNewShop(int level, int id, int maxTime, int playerRate, int adsRate,
                                     int guestCash) {
    // The level is the move's target, not the stored level + 1: a move finished after a
    // restart may find the level written already.
    saved::myLevel.set(level);
    saved::myShop.set(id);
    saved::changeSkin.set(std::to_string(id));
    saved::guestMaxTime.set(maxTime);
    saved::playerRate.set(playerRate);
    saved::adsRate.set(adsRate);
    saved::guestCash.set(guestCash);
    saved::myCoin.set(170);
    saved::shopMoneyCoin.set(170);
    saved::shopMoneyCash.set(saved::myCash.get());
}

}  // namespace bellacove::game
