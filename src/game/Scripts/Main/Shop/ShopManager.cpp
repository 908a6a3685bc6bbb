#include "game/Scripts/Main/Shop/ShopManager.h"

#include "engine/Element.h"
#include "engine/Log.h"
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
    if (shopList.empty()) return;
    int level = saved::myLevel.get();
    const int last = static_cast<int>(shopList.size()) - 1;
    if (level < 0 || level > last) {
        // A level no shop has (a damaged store): the floor would stay empty. Said as the data
        // error it is, and the nearest shop's look is shown so the hub stays usable.
        engine::logError("saveMyLevel holds " + std::to_string(level) +
                         ", beyond the shop levels 0 to " + std::to_string(last) +
                         "; the shop floor shows level " + std::to_string(level < 0 ? 0 : last));
        level = level < 0 ? 0 : last;
    }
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
