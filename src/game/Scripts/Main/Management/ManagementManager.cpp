/*
 * Keeps the current shop's management steps in parallel static lists, shows those not yet done and
 * drives the alarm icon. The lists are filled once, on creation, and the entry views find their
 * step in them through the tags set here. Opening the panel and buying a step both go through
 * SetShowManagement, so the rows always come from the saved done marks. Closing it checks the
 * alarm again and refreshes the shop's look.
 */
#include "game/Scripts/Main/Management/ManagementManager.h"

#include "engine/Element.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/MyMoneyManager.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "game/Scripts/Main/Shop/ShopManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

ManagementManager* ManagementManager::instance = nullptr;
std::vector<int> ManagementManager::intList_Id;
std::vector<std::string> ManagementManager::strList_Description;
std::vector<std::string> ManagementManager::strList_Image;
std::vector<std::string> ManagementManager::strList_SaveCode;
std::vector<int> ManagementManager::intList_Price;

ManagementManager::ManagementManager() {
    expose("panel_Management", panel_Management);
    expose("textTitle", textTitle);
    expose("textDescription", textDescription);
    expose("icon_Alarm", icon_Alarm);
    expose("ScrollContent", ScrollContent);
    expose("imageList_Management", imageList_Management);
}

ManagementManager::~ManagementManager() {
    releaseInstance(instance);
}

void ManagementManager::onCreate() {
    // A failed claim leaves the static lists as the first instance filled them.
    if (!claimInstance(instance)) return;
    DataManagement();
    SetTag();
}

void ManagementManager::onStart() {
    show(panel_Management, false);
    setText(textTitle, "● " + SystemTextManager::Text(202));
    setText(textDescription, "★ " + SystemTextManager::Text(304));
    setText(textEmpty, SystemTextManager::Text(802));
    // Needs the lists that onCreate loaded.
    CheckAlarm();
}

void ManagementManager::DataManagement() {
    intList_Id.clear();
    strList_Description.clear();
    strList_Image.clear();
    strList_SaveCode.clear();
    intList_Price.clear();
    // The shop is read once per load, and only onCreate loads, so the lists keep to the shop that
    // was current at that moment.
    int shop = saved::myShop.get();
    for (const ManagementRow& row : Catalogue::management(saved::language.get())) {
        if (*row.shop != shop) continue;
        // Every cell is read before anything is appended, so a bad row leaves the lists
        // the same length.
        int id = *row.id;
        const std::string& description = *row.description;
        const std::string& image = *row.image;
        const std::string& saveCode = *row.saveCode;
        int price = *row.price;
        intList_Id.push_back(id);
        strList_Description.push_back(description);
        strList_Image.push_back(image);
        strList_SaveCode.push_back(saveCode);
        intList_Price.push_back(price);
    }
}

void ManagementManager::SetTag() {
    // The tag is the slot's own index, so an empty slot doesn't shift the ones after it: with slot
    // 1 null, the third view still gets "2".
    for (size_t i = 0; i < imageList_Management.size(); ++i)
        if (imageList_Management[i]) imageList_Management[i]->setTag(std::to_string(i));
}

void ManagementManager::ShowManagementList() {
    // Hiding every view first means each one shown below is enabled anew, and that is when a
    // ManagementList reads its step and compares the price with the cash. Without it, a view that
    // stayed visible would keep an old price colour and button.
    HideList(imageList_Management);
    size_t shown = 0;
    // View i stands for step i, so done steps leave their views hidden and the later ones are not
    // renumbered. Steps beyond the last view are not shown.
    for (size_t i = 0; i < intList_Id.size() && i < imageList_Management.size(); ++i)
        if (saved::management(intList_Id[i]).get() == 0) {
            show(imageList_Management[i], true);
            ++shown;
        }
    show(textEmpty, shown == 0);
    // The callback is optional, and calling an empty std::function would throw.
    if (fitCard) fitCard(shown);
}

// Runs on opening and again after each purchase, so UI_SortUp may be called several times before
// the single UI_SortDown on closing.
void ManagementManager::SetShowManagement() {
    ShowManagementList();
    if (MyMoneyManager::instance) MyMoneyManager::instance->UI_SortUp();
    show(panel_Management, true);
}

void ManagementManager::Btn_OpenManagement() {
    // The scroll position is reset here and not in SetShowManagement, so that buying a step
    // doesn't throw the player back to the start of the list.
    if (ScrollContent) ScrollContent->transform().position = {0, 0};
    SetShowManagement();
    if (AudioManager::instance) AudioManager::instance->PlayPaperSound();
}

void ManagementManager::Btn_CloseManagement() {
    if (MyMoneyManager::instance) MyMoneyManager::instance->UI_SortDown();
    // Purchases change both the cash and the steps left, so the alarm is worked out again on
    // closing.
    CheckAlarm();
    show(panel_Management, false);
    // Showing the look again lets the pieces bought meanwhile appear with their effect.
    if (ShopManager::instance) ShopManager::instance->ShopListRefresh();
}

void ManagementManager::CheckAlarm() {
    // Starts from off, and one step that is undone and affordable turns it on: with 50 in cash and
    // undone steps at 80 and 40, the second one does.
    show(icon_Alarm, false);
    int cash = saved::myCash.get();
    for (size_t i = 0; i < intList_Id.size() && i < intList_Price.size(); ++i)
        if (saved::management(intList_Id[i]).get() == 0 && cash >= intList_Price[i])
            show(icon_Alarm, true);
}

}  // namespace bellacove::game
