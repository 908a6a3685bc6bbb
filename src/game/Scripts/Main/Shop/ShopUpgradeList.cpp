#include "game/Scripts/Main/Shop/ShopUpgradeList.h"

#include <algorithm>
#include <string>

#include "engine/Element.h"
#include "engine/RichText.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/CellNumber.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/LoadingManager.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "game/Scripts/Main/Main/MainManager.h"
#include "game/Scripts/Main/Shop/ShopManager.h"
#include "game/Scripts/Main/Shop/ShopUpgradeManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {
namespace {

constexpr float kLockedGrey = 120.f / 255.f;

// Where the state line stands: across the cell's foot, or, in a locked cell (which has no
// buttons), in the room beside the picture, where a longer sentence has lines to wrap on.
constexpr engine::Vec2 kFootAt{0, 108};
constexpr engine::Vec2 kFootSize{415, 60};
constexpr engine::Vec2 kBesideAt{78, 20};
constexpr engine::Vec2 kBesideSize{270, 170};

// A message with "{0}" and "{1}" set: the counts are kept together on one line.
std::string withCounts(const std::string& message, int done, int total) {
    std::string words = message;
    const std::string counts[] = {std::to_string(done), std::to_string(total)};
    for (int i = 0; i < 2; ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        if (auto at = words.find(mark); at != std::string::npos)
            words.replace(at, mark.size(), counts[i]);
    }
    return words;
}

}  // namespace

ShopUpgradeList::ShopUpgradeList() {
    expose("icon_Shop", icon_Shop);
    expose("icon_Check", icon_Check);
    expose("icon_Locker", icon_Locker);
    expose("btn_Upgrade", btn_Upgrade);
    expose("btn_ChangeSkin", btn_ChangeSkin);
    expose("text_ShopName", text_ShopName);
    expose("text_Status", text_Status);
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

    // Only a shop she has finished is ticked: an empty box beside the others would read as
    // a task left undone.
    show(icon_Check, index < level);
    if (text_Status) {
        const bool locked = index > level;
        text_Status->transform().position = locked ? kBesideAt : kFootAt;
        text_Status->transform().size = locked ? kBesideSize : kFootSize;
    }
    if (index < level) {
        show(icon_Locker, false);
        show(btn_Upgrade, false);
        setText(text_Status, SystemTextManager::Text(1117));
    } else if (index == level) {
        bool ready = saved::readyForUpgrade.get() != 0;
        show(icon_Locker, false);
        show(btn_Upgrade, true);
        setPressable(btn_Upgrade, ready, "UI/UI_Button_Upgrade_Active",
                     "UI/UI_Button_Upgrade_Inactive");
        if (btn_Upgrade) btn_Upgrade->animation().playing = ready;
        // The grey button says why it is grey: the gauge's count of what is still to buy.
        const int total = saved::gageMaxCount.get();
        const int done = std::min(saved::gageCount.get(), total);
        setText(text_Status, ready ? SystemTextManager::Text(1119)
                                   : engine::unbreakable(
                                         withCounts(SystemTextManager::Text(1118), done, total)));
    } else {
        show(btn_Upgrade, false);
        show(btn_ChangeSkin, false);
        show(icon_Locker, true);
        if (icon_Shop) icon_Shop->sprite().tint = {kLockedGrey, kLockedGrey, kLockedGrey, 1};
        setText(text_Status, SystemTextManager::Text(1120));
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
