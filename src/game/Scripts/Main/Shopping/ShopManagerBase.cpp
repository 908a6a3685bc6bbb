/*
 * Runs a shop's list, its one-item buy panel and its buy-all row over lists that the derived shop
 * owns. SetShowItem() works out what is for sale from the saved level and ownership, and leaves
 * the names and total that buyAll() later spends. For a single item, pressedItem() gives the
 * position, openBuyPanel() fixes the price, and buyItem() pays it. Both kinds of purchase end in
 * pay(), which refreshes the list again. SetTag() must have named the cells before a press can be
 * read.
 */
#include "game/Scripts/Main/Shopping/ShopManagerBase.h"

#include <algorithm>

#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/CellNumber.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/MyMoneyManager.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "game/Scripts/Main/Shop/ShelfStock.h"
#include "platform/Culture.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

// Copying the shelf copies only references and a pointer, so panels and catalogue lists filled in
// later are still seen here.
ShopManagerBase::ShopManagerBase(Rules rules, Shelf shelf) : rules_(rules), shelf_(shelf) {
    expose("textTitle", textTitle);
    expose("textConfirm_Buy", textConfirm_Buy);
    expose("image_BuyItem", image_BuyItem);
    expose("textPrice", textPrice);
    expose("textCategory", textCategory);
    expose("btn_Confirm_Buy", btn_Confirm_Buy);
    expose("textTotalPrice", textTotalPrice);
    expose("textConfirm_BuyAll", textConfirm_BuyAll);
    expose("btn_Confirm_BuyAll", btn_Confirm_BuyAll);
    expose("text_ShortOfMoney", text_ShortOfMoney);
}

int ShopManagerBase::balance() const {
    return saved::myMoney(rules_.moneyType).get();
}

bool ShopManagerBase::owned(const std::string& image) const {
    return rules_.ownership(image).get() != 0;
}

// An item without a level entry counts as open, whether the shop has no level list or the list is
// too short. An entry of 2 opens the item at saved level 2 and above.
bool ShopManagerBase::opened(size_t at) const {
    return !shelf_.levels || at >= shelf_.levels->size() ||
           saved::myLevel.get() >= (*shelf_.levels)[at];
}

void ShopManagerBase::startPanels(int titleMessage) {
    show(shelf_.panel, false);
    show(shelf_.buyPanel, false);
    setText(textTitle, "● " + SystemTextManager::Text(titleMessage));
    setText(textConfirm_Buy, SystemTextManager::Text(101));
    setText(textConfirm_BuyAll, SystemTextManager::Text(102));
}

void ShopManagerBase::SetTag(size_t count) {
    for (size_t i = 0; i < count && i < shelf_.cells.size(); ++i)
        shelf_.cells[i]->setName(std::to_string(i));
}

void ShopManagerBase::SetImage() {
    for (size_t i = 0; i < shelf_.images.size() && i < shelf_.cells.size(); ++i)
        setSprite(shelf_.cells[i]->find("Icon"), std::string(rules_.iconPath) + shelf_.images[i]);
}

// All cells are hidden first, so a cell that stays listed is shown anew and prices itself against
// the present wallet. For prices 100, 250 and 300 with the second item owned, the total is 400; a
// balance of 350 then turns it red and disables buy-all.
void ShopManagerBase::SetShowItem() {
    HideOrShowList(shelf_.cells, false);
    totalPrice = 0;
    strList_ItemBuyAll_Name.clear();
    size_t shown = 0;
    for (size_t i = 0; i < shelf_.images.size() && i < shelf_.cells.size(); ++i) {
        bool forSale = opened(i) && !owned(shelf_.images[i]);
        if (forSale || rules_.listsEverything) {
            show(shelf_.cells[i], true);
            ++shown;
        }
        // In a shop that lists everything, owned or unopened items stay visible but must not enter
        // the buy-all names or total.
        if (!forSale) continue;
        strList_ItemBuyAll_Name.push_back(shelf_.images[i]);
        // Prices are read at the image's position, so the price list must be at least as long as
        // the images the cells cover.
        totalPrice += shelf_.prices[i];
    }
    bool listed = !strList_ItemBuyAll_Name.empty();
    show(textEmpty, shown == 0);
    if (fitCard) fitCard(shown);
    // An empty list is not a shortage: buy-all is disabled, but the total stays white and the
    // explanation hidden.
    bool shortOfMoney = listed && balance() < totalPrice;
    setText(textTotalPrice, std::string(shortOfMoney ? "<color=#910000>" : "<color=#ffffff>") +
                                culture().formatN0(totalPrice) + "</color>");
    setPressable(btn_Confirm_BuyAll, listed && !shortOfMoney, "UI/UI_Confirm_Active_Short",
                 "UI/UI_Confirm_Inactive_Short");
    show(text_ShortOfMoney, shortOfMoney);
}

void ShopManagerBase::openList() {
    SetShowItem();
    show(shelf_.panel, true);
    if (MyMoneyManager::instance) MyMoneyManager::instance->UI_SortUp();
    if (AudioManager::instance) AudioManager::instance->PlayPaperSound();
}

void ShopManagerBase::closeList() {
    show(shelf_.panel, false);
    if (MyMoneyManager::instance) MyMoneyManager::instance->UI_SortDown();
}

void ShopManagerBase::closeBuyPanel() {
    show(shelf_.buyPanel, false);
}

std::optional<size_t> ShopManagerBase::pressedItem() const {
    engine::Element* pressed = host().selectedButton();
    if (!pressed) return std::nullopt;
    return cellPosition(pressed->name(), shelf_.images.size());
}

// The price stored here is what buyItem() later charges, so this must run for an item before it is
// bought. The position must lie within both the image and price lists.
void ShopManagerBase::openBuyPanel(size_t at) {
    index = static_cast<int>(at);
    setSprite(image_BuyItem, std::string(rules_.iconPath) + shelf_.images[at]);
    price = shelf_.prices[at];
    setText(textPrice, culture().formatN0(price));
    setPressable(btn_Confirm_Buy, true, "UI/UI_Confirm_Active", "UI/UI_Confirm_Inactive");
    show(shelf_.buyPanel, true);
}

bool ShopManagerBase::forSale(const std::string& image) const {
    auto item = std::find(shelf_.images.begin(), shelf_.images.end(), image);
    if (item == shelf_.images.end() || owned(image)) return false;
    // The balance is compared with the price of the item last opened in the buy panel, not with
    // one looked up for this image, so the two must belong together.
    return opened(static_cast<size_t>(item - shelf_.images.begin())) && balance() >= price;
}

// Ownership and the wallet are changed before the closing refresh, which reads both to rebuild the
// list and total. The refresh must also stay last because buyAll() passes strList_ItemBuyAll_Name
// itself by reference, and SetShowItem() clears it.
void ShopManagerBase::pay(const std::vector<std::string>& images, int amount, bool fromShop) {
    for (const auto& image : images) rules_.ownership(image).set(1);
    ShelfStock::RefreshShown();
    if (MyMoneyManager::instance)
        MyMoneyManager::instance->LoseMoney(std::string(rules_.moneyType), amount);
    if (fromShop) {
        auto earned = saved::shopMoney(rules_.moneyType);
        earned.set(earned.get() - amount);
    }
    SetShowItem();
}

bool ShopManagerBase::buyItem(const std::string& image, bool fromShop) {
    // A second press that reaches the confirm button after the purchase, or one the wallet
    // no longer covers, must not buy again or take the wallet below zero.
    if (rules_.rechecks && !forSale(image)) return false;
    pay({image}, price, fromShop);
    return true;
}

void ShopManagerBase::buyAndClose(const std::string& image) {
    if (!buyItem(image, true)) return;
    closeBuyPanel();
    playPurchaseSound();
}

void ShopManagerBase::buyAll() {
    // Hidden and shown again at once, so that whatever the button does on showing runs again.
    show(btn_Confirm_BuyAll, false);
    show(btn_Confirm_BuyAll, true);
    // After a purchase the list is empty, so a second press buys nothing.
    if (rules_.rechecks && (strList_ItemBuyAll_Name.empty() || balance() < totalPrice)) return;
    pay(strList_ItemBuyAll_Name, totalPrice, true);
    playPurchaseSound();
}

void ShopManagerBase::playPurchaseSound() {
    // The rules hold a pointer to a member function, so each shop chooses its own sound while the
    // call goes through the shared instance.
    if (AudioManager::instance) (AudioManager::instance->*rules_.purchaseSound)();
}

}  // namespace bellacove::game
