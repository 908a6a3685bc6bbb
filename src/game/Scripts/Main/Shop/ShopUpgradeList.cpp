#include "game/Scripts/Main/Shop/ShopUpgradeList.h"

#include "engine/Element.h"
#include "engine/RichText.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/CellNumber.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/LoadingManager.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Main/Main/MainManager.h"
#include "game/Scripts/Main/Shop/ShopManager.h"
#include "game/Scripts/Main/Shop/ShopUpgradeManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {
namespace {

constexpr float kLockedGrey = 120.f / 255.f;

}  // namespace

ShopUpgradeList::ShopUpgradeList() {
    expose("icon_Shop", icon_Shop);
    expose("icon_Check", icon_Check);
    expose("icon_Locker", icon_Locker);
    expose("btn_Upgrade", btn_Upgrade);
    expose("btn_ChangeSkin", btn_ChangeSkin);
    expose("text_ShopName", text_ShopName);
}

void ShopUpgradeList::onCreate() {
    element().setActive(false);
}

void ShopUpgradeList::onEnable() {
    const auto& names = ShopUpgradeManager::strList_ShopName;
    std::optional<size_t> position = cellPosition(element().tag(), names.size());
    if (!position) return;
    index = static_cast<int>(*position);
    int level = saved::myLevel.get();
    setSprite(icon_Shop, "UI/Icon_Shop" + element().name());
    // A shop's name is kept on one line, as wherever it is shown.
    setText(text_ShopName, engine::unbreakable(names[static_cast<size_t>(index)]));

    if (level != 0) {
        show(btn_ChangeSkin, true);
        setPressable(btn_ChangeSkin, MainManager::boolSkinChange, "UI/Btn_Refresh_Active",
                     "UI/Btn_Refresh_Inactive");
    } else {
        show(btn_ChangeSkin, false);
    }

    if (index < level) {
        setSprite(icon_Check, "UI/Icon_Check_Active");
        show(icon_Locker, false);
        show(btn_Upgrade, false);
    } else if (index == level) {
        bool ready = saved::readyForUpgrade.get() != 0;
        setSprite(icon_Check, "UI/Icon_Check_Inactive");
        show(icon_Locker, false);
        show(btn_Upgrade, true);
        setPressable(btn_Upgrade, ready, "UI/UI_Button_Upgrade_Active",
                     "UI/UI_Button_Upgrade_Inactive");
        if (btn_Upgrade) btn_Upgrade->animation().playing = ready;
    } else {
        setSprite(icon_Check, "UI/Icon_Check_Inactive");
        show(btn_Upgrade, false);
        show(btn_ChangeSkin, false);
        show(icon_Locker, true);
        if (icon_Shop) icon_Shop->sprite().tint = {kLockedGrey, kLockedGrey, kLockedGrey, 1};
    }
}

void ShopUpgradeList::Btn_Upgrade() {
    saved::upgradeBtnAlarm.set(1);
    if (ShopUpgradeManager::instance) ShopUpgradeManager::instance->Btn_ShopUpgrade(index);
}

void ShopUpgradeList::Btn_ChangeSkin() {
    if (saved::changeSkin.get() == element().name()) return;
    saved::changeSkin.set(element().name());
    if (ShopManager::instance) ShopManager::instance->ShowChangeSkin();
    if (ShopUpgradeManager::instance) ShopUpgradeManager::instance->Btn_CloseShopUpgrade();
    if (LoadingManager::instance) LoadingManager::instance->ShowLoading_In();
}

}  // namespace bellacove::game
