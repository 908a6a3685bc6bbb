#include "game/Scripts/Main/Shop/ShopManager.h"

#include "engine/Element.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

ShopManager* ShopManager::instance = nullptr;

ShopManager::ShopManager() {
    expose("shopList", shopList);
}

ShopManager::~ShopManager() {
    releaseInstance(instance);
}

void ShopManager::onCreate() {
    if (!claimInstance(instance)) return;
    HideList(shopList);
}

void ShopManager::onStart() {
    ShopListRefresh();
}

void ShopManager::ShopListRefresh() {
    if (saved::changeSkin.has()) {
        ShowChangeSkin();
        return;
    }
    HideList(shopList);
    int level = saved::myLevel.get();
    if (level >= 0 && level < static_cast<int>(shopList.size()))
        show(shopList[static_cast<size_t>(level)], true);
}

void ShopManager::ShowChangeSkin() {
    // Hidden first, so the chosen look is shown again and its pieces refresh themselves.
    HideList(shopList);
    std::string skin = saved::changeSkin.get();
    for (auto* look : shopList)
        if (look && look->name() == skin) look->setActive(true);
}

}  // namespace bellacove::game
