#pragma once
// What the dress stock shop, the cash shop and the furniture shop share: a list of cells over
// a catalogue, a buy panel for one item and a buy-all row, all paid from one money of the
// wallet. Each shop keeps its panels, cells and catalogue under its own names and hands them
// here once; the handlers stay on the shops and call these steps.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "game/Scripts/Global/SavedKeys.h"

namespace bellacove::game {

class AudioManager;

class ShopManagerBase : public engine::Component {
public:
    engine::Element* textTitle = nullptr;
    engine::Element* textConfirm_Buy = nullptr;  ///< label of the buy panel's confirm button
    engine::Element* image_BuyItem = nullptr;    ///< the item's picture in the buy panel
    engine::Element* textPrice = nullptr;        ///< the price in the buy panel
    engine::Element* textCategory = nullptr;     ///< the category line of the buy panel
    engine::Element* btn_Confirm_Buy = nullptr;
    engine::Element* textTotalPrice = nullptr;  ///< the buy-all total
    engine::Element* textConfirm_BuyAll = nullptr;
    engine::Element* btn_Confirm_BuyAll = nullptr;
    engine::Element* text_ShortOfMoney = nullptr;  ///< why buy-all is off: the wallet falls short
    /// Says that nothing is left for sale, shown when the list of what is for sale is empty.
    engine::Element* textEmpty = nullptr;
    /// Sizes the list's card to the cells shown (the scene's layout), after every refresh.
    std::function<void(size_t shown)> fitCard;

    /// Image names of what buy-all would buy, in catalogue order; rebuilt by every refresh.
    std::vector<std::string> strList_ItemBuyAll_Name;
    int totalPrice = 0;  ///< what strList_ItemBuyAll_Name costs together
    int price = 0;       ///< the price of the buy panel's item
    int index = 0;       ///< the catalogue position of the cell pressed last

protected:
    /// How a shop sells.
    struct Rules {
        std::string_view moneyType;                       ///< "Coin" or "Cash"
        const saved::Named<saved::Kind::Int>& ownership;  ///< not 0: the item is the player's
        std::string_view iconPath;  ///< an item's picture: this path + its image name
        void (AudioManager::*purchaseSound)();
        /// The list shows the whole catalogue, each cell marking its own state; otherwise it
        /// shows only what is for sale.
        bool listsEverything;
        /// A purchase checks again that the item is for sale and affordable, against a press
        /// that the buttons' state should already have stopped.
        bool rechecks;
    };
    /// The shop's own panels, cells and catalogue lists, position i of each for item i.
    struct Shelf {
        engine::Element* const& panel;     ///< the list
        engine::Element* const& buyPanel;  ///< one item's buy panel
        const std::vector<engine::Element*>& cells;
        const std::vector<std::string>& images;
        const std::vector<int>& prices;
        const std::vector<int>* levels;  ///< the shop level each item opens at; none: all open
    };

    ShopManagerBase(Rules rules, Shelf shelf);

    int balance() const;
    bool owned(const std::string& image) const;
    bool opened(size_t at) const;

    /// Hides both panels and writes the texts every shop has.
    void startPanels(int titleMessage);
    /// Names cells 0 to count - 1 by their position, which they and pressedItem() read back.
    void SetTag(size_t count);
    void SetImage();
    /// Shows the wanted cells (each prices itself as it shows) and prices the buy-all row.
    void SetShowItem();

    void openList();
    void closeList();
    void closeBuyPanel();
    /// The catalogue position of the cell pressed last, when it names one.
    std::optional<size_t> pressedItem() const;
    /// The buy panel for item `at`: its picture and price, and a confirm button that takes
    /// presses (the cell could only be pressed when affordable).
    void openBuyPanel(size_t at);

    /// Buys `image` for `price`; `fromShop`: the current shop's earnings pay too. False when
    /// the shop re-checks and the item is no longer for sale or affordable.
    bool buyItem(const std::string& image, bool fromShop);
    /// buyItem from the shop's earnings too, then the buy panel closes with the purchase
    /// sound; a purchase the re-check stops leaves the panel open.
    void buyAndClose(const std::string& image);
    /// Buys every listed item; the shop's earnings pay too.
    void buyAll();
    void playPurchaseSound();

private:
    bool forSale(const std::string& image) const;
    void pay(const std::vector<std::string>& images, int amount, bool fromShop);

    Rules rules_;
    Shelf shelf_;
};

}  // namespace bellacove::game
