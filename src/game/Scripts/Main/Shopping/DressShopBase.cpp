/*
 * Fills the parallel tab and item lists of a dress shop from the catalogue tables and turns a cell
 * press into an open buy panel. The derived shop supplies the row filters, the price column and
 * the price list. Items refer to tabs by code, so loadTabs() and loadItems() must both have run
 * before showCategory() can name a category. The base class reads the image and price lists
 * through references, so reloading them here changes what it sells.
 */
#include "game/Scripts/Main/Shopping/DressShopBase.h"

#include <algorithm>

#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

// The base is constructed before this class's own vectors, so it may only bind references to them;
// reading the cells or images in its constructor would touch vectors that do not exist yet.
DressShopBase::DressShopBase(std::string_view moneyType, void (AudioManager::*purchaseSound)(),
                             bool rechecks, engine::Element* const& panel,
                             engine::Element* const& buyPanel, std::vector<int>& prices)
    : ShopManagerBase({.moneyType = moneyType,
                       .ownership = saved::myDress,
                       .iconPath = "Icon/Dress/I_",
                       .purchaseSound = purchaseSound,
                       .listsEverything = false,
                       .rechecks = rechecks},
                      {panel, buyPanel, btnList_DressItem, strList_DressImage, prices, nullptr}),
      prices_(prices) {
    expose("btnList_DressItem", btnList_DressItem);
}

void DressShopBase::loadTabs(const TabFilter& wanted) {
    strList_Tab.clear();
    strList_TabName.clear();
    for (const DressTabRow& row : Catalogue::dressTabs(saved::language.get())) {
        if (wanted && !wanted(row)) continue;
        // Both cells are read before either is appended, so a bad row leaves the lists the
        // same length.
        const std::string& tab = *row.tab;
        const std::string& name = *row.tabName;
        strList_Tab.push_back(tab);
        strList_TabName.push_back(name);
    }
}

// The member pointer chooses which column of the row is the price. Unlike in loadTabs(), the
// filter must be set, because calling an empty std::function throws.
void DressShopBase::loadItems(const ItemFilter& wanted, CheckedInt DressRow::*price) {
    strList_DressCategory.clear();
    strList_DressImage.clear();
    prices_.clear();
    for (const DressRow& row : Catalogue::dress()) {
        if (!wanted(row)) continue;
        // Every cell is read before anything is appended, so a bad row leaves the lists the
        // same length.
        const std::string& category = *row.category;
        const std::string& image = *row.image;
        int rowPrice = *(row.*price);
        strList_DressCategory.push_back(category);
        strList_DressImage.push_back(image);
        prices_.push_back(rowPrice);
    }
}

void DressShopBase::showCategory(size_t at) {
    auto tab = std::find(strList_Tab.begin(), strList_Tab.end(), strList_DressCategory[at]);
    // An item whose tab was filtered out gets -1 and a blank category line. With tabs A and B
    // loaded, an item of category B gets 1 and the second tab's name.
    index_Tab = tab == strList_Tab.end() ? -1 : static_cast<int>(tab - strList_Tab.begin());
    setText(textCategory,
            index_Tab < 0 ? "" : "● " + strList_TabName[static_cast<size_t>(index_Tab)]);
}

void DressShopBase::openPressedItem() {
    auto at = pressedItem();
    if (!at) return;
    strDressItemImage = strList_DressImage[*at];
    showCategory(*at);
    openBuyPanel(*at);
}

}  // namespace bellacove::game
