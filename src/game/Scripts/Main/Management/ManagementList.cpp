/*
 * Shows one management step and sells it. Enabling the view copies the step at its tag's position
 * out of ManagementManager's static lists; confirming saves the step as done, takes the cash and
 * has the manager rebuild the list. That rebuild enables the remaining views again, which prices
 * them anew.
 */
#include "game/Scripts/Main/Management/ManagementList.h"

#include "engine/Element.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/CellNumber.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/MyMoneyManager.h"
#include "game/Scripts/Global/PriceText.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Main/Management/ManagementManager.h"
#include "platform/Culture.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {
namespace {

using M = ManagementManager;

// All five lists must have the same length, so that a position valid in one is valid in each. The
// negative test comes first, so -1 is refused before any indexing.
bool inList(int position) {
    return position >= 0 && position < static_cast<int>(M::intList_Id.size()) &&
           M::intList_Id.size() == M::intList_Price.size() &&
           M::intList_Id.size() == M::strList_Image.size() &&
           M::intList_Id.size() == M::strList_Description.size() &&
           M::intList_Id.size() == M::strList_SaveCode.size();
}

int cash() {
    return saved::myCash.get();
}

}  // namespace

ManagementList::ManagementList() {
    expose("icon_Furniture", icon_Furniture);
    expose("textDescription", textDescription);
    expose("textPrice", textPrice);
    expose("btn_Confirm", btn_Confirm);
}

void ManagementList::onCreate() {
    element().setActive(false);
}

void ManagementList::onEnable() {
    // The tag is written by ManagementManager::SetTag and equals the step's position in the lists.
    std::optional<int> position = cellNumber(element().tag());
    if (!position || !inList(*position)) {
        index = -1;  // a view beyond the shop's steps sells nothing
        return;
    }
    index = *position;
    auto at = static_cast<size_t>(index);
    strImage = M::strList_Image[at];
    price = M::intList_Price[at];
    setSprite(icon_Furniture, "Icon/Furniture/I_" + strImage);
    setText(textDescription, M::strList_Description[at]);
    bool affordable = cash() >= price;
    setText(textPrice, priceText(price, affordable));
    setPressable(btn_Confirm, affordable, "UI/UI_Confirm_Active_Short",
                 "UI/UI_Confirm_Inactive_Short");
}

void ManagementList::Btn_Confirm() {
    // Also refuses a view whose last showing found no step, since its index is then -1.
    if (!inList(index)) return;
    auto at = static_cast<size_t>(index);
    const auto done = saved::management(M::intList_Id[at]);
    // The button is the only check the purchase has; a second press that reaches it after
    // the step was bought, or with the cash gone meanwhile, must not buy again and take the
    // wallet below zero.
    if (done.get() != 0 || cash() < price) return;
    saved::furniture(strImage).set(1);
    saved::managementFlag(M::strList_SaveCode[at]).set(1);
    // The done mark must be saved before the manager refreshes, because the refresh lists every
    // step whose mark is still 0.
    done.set(1);
    // The charge comes before the refresh so that the other steps are priced against what is left:
    // with 100 in cash and two steps at 60, buying one leaves 40 and the other turns unaffordable.
    if (MyMoneyManager::instance) MyMoneyManager::instance->LoseMoney("Cash", price);
    if (M::instance) M::instance->SetShowManagement();
    if (AudioManager::instance) AudioManager::instance->PlayCookieSound();
    // The refresh already leaves a finished step hidden; this also hides the view when there is no
    // manager.
    element().setActive(false);
}

}  // namespace bellacove::game
