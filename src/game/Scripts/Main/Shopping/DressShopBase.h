#pragma once
// What the two shops of dress items share beyond every shop's list: the dress tabs that name
// an item's category, the catalogue of dress items, and the press on an item's cell. Each
// shop keeps its own class-wide price list, read by its cells, and says which rows of the
// two tables are its own.

#include <functional>
#include <string>
#include <vector>

#include "game/Scripts/Global/CatalogueRows.h"
#include "game/Scripts/Main/Shopping/ShopManagerBase.h"

namespace bellacove::game {

class DressShopBase : public ShopManagerBase {
public:
    /// Cell i shows catalogue item i.
    std::vector<engine::Element*> btnList_DressItem;
    /// The tabs: code and localised name.
    std::vector<std::string> strList_Tab;
    std::vector<std::string> strList_TabName;
    /// The catalogue, in table order (the prices are the shop's own class-wide list).
    std::vector<std::string> strList_DressCategory;
    std::vector<std::string> strList_DressImage;
    std::string strDressItemImage;  ///< the buy panel's item
    int index_Tab = 0;              ///< position of its category in strList_Tab

protected:
    /// Both sell dress items ("saveMyDress"), pictured from "Icon/Dress/I_", and list only
    /// what is for sale.
    DressShopBase(std::string_view moneyType, void (AudioManager::*purchaseSound)(), bool rechecks,
                  engine::Element* const& panel, engine::Element* const& buyPanel,
                  std::vector<int>& prices);

    using TabFilter = std::function<bool(const DressTabRow&)>;
    using ItemFilter = std::function<bool(const DressRow&)>;
    /// Takes the dress tabs ("CSV/DressTab") that `wanted` takes (all when it is empty), each
    /// named in the saved language.
    void loadTabs(const TabFilter& wanted);
    /// Takes the dress items ("CSV/Dress") that `wanted` takes, priced from `price`.
    void loadItems(const ItemFilter& wanted, CheckedInt DressRow::*price);

    /// The category line of item `at`, from the tab its category names.
    void showCategory(size_t at);
    /// The buy panel for the item of the cell pressed last.
    void openPressedItem();

private:
    std::vector<int>& prices_;
};

}  // namespace bellacove::game
