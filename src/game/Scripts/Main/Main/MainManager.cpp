/*
 * Measures how far the current shop has come and shows it on the hub. onCreate picks this shop's
 * dresses and management steps from the tables and adds up their prices. Those totals are the
 * earning goals for coins and cash, while the number of entries is the full length of the progress
 * bar. Reaching both goals marks the shop cleared; owning every entry marks it ready for upgrade.
 * Results go to saved values, and the shop upgrade, shopping and cat message managers are called
 * where they exist.
 */
#include "game/Scripts/Main/Main/MainManager.h"

#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/GameSceneManager.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "game/Scripts/Main/Main/CatMessageManager.h"
#include "game/Scripts/Main/Shop/ShopUpgradeManager.h"
#include "game/Scripts/Main/Shopping/ShoppingManager.h"
#include "platform/Culture.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {
namespace {}  // namespace

MainManager* MainManager::instance = nullptr;
// Static, so it outlives the scene; it holds the result of the last CheckFurnitureCount.
bool MainManager::boolSkinChange = false;

MainManager::MainManager() {
    expose("image_Gage", image_Gage);
    expose("panel_Goals", panel_Goals);
    expose("textTitle", textTitle);
    expose("text_Description_Coin", text_Description_Coin);
    expose("text_Description_Cash", text_Description_Cash);
    expose("text_Cost_Coin", text_Cost_Coin);
    expose("text_Cost_Cash", text_Cost_Cash);
    expose("text_Description_Upgrade", text_Description_Upgrade);
    expose("text_CompleteMessage", text_CompleteMessage);
    expose("image_Check_Coin", image_Check_Coin);
    expose("image_Check_Cash", image_Check_Cash);
    expose("image_CheckCircle_Coin", image_CheckCircle_Coin);
    expose("image_CheckCircle_Cash", image_CheckCircle_Cash);
    expose("image_CompleteMessage", image_CompleteMessage);
    expose("btn_GoToDressUp", btn_GoToDressUp);
    expose("btn_RoomShop", btn_RoomShop);
    expose("btn_DesignBag", btn_DesignBag);
}

MainManager::~MainManager() {
    releaseInstance(instance);
}

void MainManager::onCreate() {
    // A second copy removes its object but still measures, as the first one does.
    if (instance && instance != this)
        host().destroy(element());
    else
        instance = this;

    int shop = saved::myShop.get();
    // The buttons first: a table error below must not leave a later shop's buttons showing.
    show(btn_GoToDressUp, false);
    show(btn_RoomShop, false);
    show(btn_DesignBag, false);
    int level = saved::myLevel.get();
    // Level 0 shows none of the three buttons, level 1 dress-up and room shop, level 2 and above
    // the bag designer as well.
    if (level > 0) {
        show(btn_GoToDressUp, true);
        show(btn_RoomShop, true);
    }
    if (level > 1) show(btn_DesignBag, true);

    strList_DressImage.clear();
    for (const DressRow& row : Catalogue::dress()) {
        // The cells are read before the shop is compared, so a bad cell stops the load even in
        // another shop's row.
        int rowShop = *row.shop;
        int price = *row.price;
        const std::string& image = *row.image;
        if (rowShop != shop) continue;
        totalPrice_Shopping += price;
        strList_DressImage.push_back(image);
        ++gageMaxCount;
    }

    intList_ManagementId.clear();
    for (const ManagementRow& row : Catalogue::management(saved::language.get())) {
        int id = *row.id;
        int rowShop = *row.shop;
        int price = *row.price;
        if (rowShop != shop) continue;
        totalPrice_Management += price;
        intList_ManagementId.push_back(id);
        ++gageMaxCount;
    }
    saved::gageMaxCount.set(gageMaxCount);
    // Reached only when both tables were read to the end; onStart relies on it.
    loaded_ = true;
}

void MainManager::onStart() {
    // Totals cut short by a table error would compare the earnings with too little and
    // could clear the shop for good; the goals wait for tables that read whole.
    if (!loaded_) return;
    // The clearing check comes first, because it can erase the saved goals flag that decides
    // whether SetGoals shows the panel.
    CheckTotalPrice();
    CheckGageCount();
    SetGoals();
}

void MainManager::CheckTotalPrice() {
    if (saved::clearShop.get() != 0) return;
    // Both earnings must reach their totals, and an exact match is enough. With totals of 5000
    // coins and 300 cash, 5000 and 299 do not clear the shop.
    if (saved::shopMoneyCoin.get() < totalPrice_Shopping) return;
    if (saved::shopMoneyCash.get() >= totalPrice_Management) {
        // Closing the panel had set this flag. Without erasing it, SetGoals would keep the panel
        // hidden and the player would not see the completion message.
        saved::goals.erase();
        saved::clearShop.set(1);
        CheckGageCount();
        SetGoals();
    }
}

void MainManager::CheckGageCount() {
    int count = 0;
    // This counts what is owned, not what was earned, so the bar and the goals can stand at
    // different points.
    for (const auto& image : strList_DressImage)
        if (saved::myDress(image).get() > 0) ++count;
    for (int id : intList_ManagementId)
        if (saved::management(id).get() > 0) ++count;
    // Division first, as the bar has always been measured; a shop without stock or steps
    // has nothing to fill.
    float width =
        gageMaxCount > 0 ? gageW / static_cast<float>(gageMaxCount) * static_cast<float>(count) : 0;
    if (image_Gage) image_Gage->transform().size = {width, gageH};
    saved::gageCount.set(count);
    // A shop with no entries passes as well, since 0 >= 0. The flag is only set here, never taken
    // back.
    if (count >= gageMaxCount) {
        saved::readyForUpgrade.set(1);
        if (ShopUpgradeManager::instance) ShopUpgradeManager::instance->CheckAlarm();
    }
}

void MainManager::SetGoals() {
    // A value other than 0 means the player has closed the goals; Btn_CloseGoals writes it.
    if (saved::goals.get() != 0) {
        show(panel_Goals, false);
        return;
    }
    setText(textTitle, "● " + SystemTextManager::Text(205));
    setText(text_Description_Coin, SystemTextManager::Text(302));
    setText(text_Description_Cash, SystemTextManager::Text(303));
    setText(text_Description_Upgrade, "★ " + SystemTextManager::Text(304));
    setText(text_CompleteMessage, SystemTextManager::Text(307));
    setText(text_Cost_Coin, culture().formatN0(totalPrice_Shopping));
    setText(text_Cost_Cash, culture().formatN0(totalPrice_Management));

    auto goal = [](bool reached, engine::Element* check, engine::Element* circle) {
        if (check)
            check->sprite().path =
                reached ? "UI/UI_Image_Complete_Active" : "UI/UI_Image_Complete_Inactive";
        show(circle, reached);
    };
    // The same comparisons as in CheckTotalPrice, but each goal is ticked on its own, so one can
    // show as reached while the other is open.
    goal(saved::shopMoneyCoin.get() >= totalPrice_Shopping, image_Check_Coin,
         image_CheckCircle_Coin);
    goal(saved::shopMoneyCash.get() >= totalPrice_Management, image_Check_Cash,
         image_CheckCircle_Cash);

    bool cleared = saved::clearShop.get() != 0;
    // The card is the message's parent and grows to make room for it; its height is set in both
    // cases.
    if (engine::Element* card = image_CompleteMessage ? image_CompleteMessage->parent() : nullptr)
        card->transform().size.y = cleared ? goalsCardTall : goalsCardShort;
    if (cleared) {
        show(image_CompleteMessage, true);
        if (ShoppingManager::instance) ShoppingManager::instance->CheckAlarm();
        // Clearing the shop at level 0 also ends the tutorial stage in the saved data.
        if (saved::myLevel.get() == 0) saved::tutorialClear.set(1);
    } else {
        show(image_CompleteMessage, false);
    }
    show(panel_Goals, true);
    if (AudioManager::instance) AudioManager::instance->PlayPaperSound();
}

void MainManager::CheckFurnitureCount() {
    boolSkinChange = false;
    size_t done = 0;
    for (int id : intList_ManagementId)
        if (saved::management(id).get() > 0) ++done;
    // True when every management step of this shop is owned, and also when it has none. The list
    // comes from onCreate, so this must run after it.
    if (done == intList_ManagementId.size()) boolSkinChange = true;
}

void MainManager::Btn_GoToDressUp() {
    if (GameSceneManager::instance) GameSceneManager::instance->LoadScene("DressUp");
}

void MainManager::Btn_CloseGoals() {
    // Saved before the hints are asked for, so the panel stays closed on the next start.
    saved::goals.set(1);
    show(panel_Goals, false);
    if (CatMessageManager::instance) {
        // Each hint tests its own level and flag, so both are simply asked for; from level 2 on
        // both can open if neither flag is set.
        CatMessageManager::instance->Tutorial_DressUp();
        CatMessageManager::instance->Tutorial_DesignBag();
    }
}

}  // namespace bellacove::game
