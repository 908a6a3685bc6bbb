#include "game/Scripts/Main/Shopping/ShoppingManager.h"

#include <algorithm>
#include <charconv>

#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/CSVReader.h"
#include "game/Scripts/Global/ElementEdits.h"
#include "game/Scripts/Global/MyMoneyManager.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "game/Scripts/Main/Play/PlayManager.h"
#include "platform/Culture.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {
namespace {

void setConfirm(engine::Element* button, bool on, const char* activeSprite,
                const char* inactiveSprite) {
    if (!button) return;
    button->button().pressable = on;
    button->sprite().path = on ? activeSprite : inactiveSprite;
}

std::string coloured(const char* colour, int amount) {
    return std::string("<color=") + colour + ">" + culture().formatN0(amount) + "</color>";
}

int coins() {
    return saved::myCoin.get();
}

}  // namespace

ShoppingManager* ShoppingManager::instance = nullptr;
std::vector<int> ShoppingManager::intList_DressPrice;
bool ShoppingManager::boolBuyPlayItem = false;

ShoppingManager::ShoppingManager() {
    expose("panel_Shopping", panel_Shopping);
    expose("btnList_DressItem", btnList_DressItem);
    expose("textTitle", textTitle);
    expose("textConfirm_Buy", textConfirm_Buy);
    expose("textDescription", textDescription);
    expose("panel_ShoppingBuy", panel_ShoppingBuy);
    expose("image_BuyItem", image_BuyItem);
    expose("textPrice", textPrice);
    expose("textCategory", textCategory);
    expose("btn_Confirm_Buy", btn_Confirm_Buy);
    expose("icon_Alarm", icon_Alarm);
    expose("textTotalPrice", textTotalPrice);
    expose("textConfirm_BuyAll", textConfirm_BuyAll);
    expose("btn_Confirm_BuyAll", btn_Confirm_BuyAll);
}

ShoppingManager::~ShoppingManager() {
    releaseInstance(instance);
}

void ShoppingManager::onCreate() {
    if (!claimInstance(instance)) return;
    boolBuyPlayItem = false;
    SetTag();  // the cells find their stock position by name, whatever the tables hold
    DataDressTab();
    DataDressItem();
}

void ShoppingManager::onStart() {
    show(panel_Shopping, false);
    show(panel_ShoppingBuy, false);
    SetImage();
    CheckAlarm();
    setText(textTitle, "● " + SystemTextManager::Text(201));
    setText(textConfirm_Buy, SystemTextManager::Text(101));
    setText(textDescription, "★ " + SystemTextManager::Text(304));
    setText(textConfirm_BuyAll, SystemTextManager::Text(102));
}

void ShoppingManager::DataDressTab() {
    strList_Tab.clear();
    strList_TabName.clear();
    DataTable table = CSVReader::Read("CSV/DressTab");
    std::string column = "tabName" + saved::language.get();
    for (const auto& row : table) {
        if (row.Int("shopping") != 1) continue;
        std::string tab = row.Text("tab");
        std::string name = row.Text(column);
        strList_Tab.push_back(std::move(tab));
        strList_TabName.push_back(std::move(name));
    }
}

void ShoppingManager::DataDressItem() {
    strList_DressCategory.clear();
    strList_DressImage.clear();
    intList_DressPrice.clear();
    DataTable table = CSVReader::Read("CSV/Dress");
    int shop = saved::myShop.get();
    for (const auto& row : table) {
        if (row.Int("shop") != shop) continue;
        std::string category = row.Text("category");
        std::string image = row.Text("image");
        int rowPrice = row.Int("price");
        strList_DressCategory.push_back(std::move(category));
        strList_DressImage.push_back(std::move(image));
        intList_DressPrice.push_back(rowPrice);
    }
}

void ShoppingManager::SetTag() {
    for (size_t i = 0; i < btnList_DressItem.size(); ++i)
        btnList_DressItem[i]->setName(std::to_string(i));
}

void ShoppingManager::SetImage() {
    for (size_t i = 0; i < strList_DressImage.size() && i < btnList_DressItem.size(); ++i)
        if (auto* icon = btnList_DressItem[i]->find("Icon"))
            icon->sprite().path = "Icon/Dress/I_" + strList_DressImage[i];
}

void ShoppingManager::HideOrShowList(const std::vector<engine::Element*>& listName, bool boolean) {
    for (auto* e : listName) show(e, boolean);
}

void ShoppingManager::SetShowItem() {
    totalPrice = 0;
    strList_ItemBuyAll_Name.clear();
    HideOrShowList(btnList_DressItem, false);
    for (size_t i = 0; i < strList_DressImage.size() && i < btnList_DressItem.size(); ++i) {
        if (saved::myDress(strList_DressImage[i]).get() != 0) continue;
        show(btnList_DressItem[i], true);
        totalPrice += intList_DressPrice[i];
        strList_ItemBuyAll_Name.push_back(strList_DressImage[i]);
    }
    bool affordable = !strList_ItemBuyAll_Name.empty() && coins() >= totalPrice;
    bool red = !strList_ItemBuyAll_Name.empty() && coins() < totalPrice;
    setText(textTotalPrice, coloured(red ? "#910000" : "#ffffff", totalPrice));
    setConfirm(btn_Confirm_BuyAll, affordable, "UI/UI_Confirm_Active_Short",
               "UI/UI_Confirm_Inactive_Short");
}

void ShoppingManager::Btn_OpenShopping() {
    SetShowItem();
    show(panel_Shopping, true);
    if (MyMoneyManager::instance) MyMoneyManager::instance->UI_SortUp();
    if (AudioManager::instance) AudioManager::instance->PlayPaperSound();
}

void ShoppingManager::Btn_CloseShopping() {
    show(panel_Shopping, false);
    if (MyMoneyManager::instance) MyMoneyManager::instance->UI_SortDown();
    CheckAlarm();
}

void ShoppingManager::Btn_CloseShoppingBuy() {
    show(panel_ShoppingBuy, false);
    boolBuyPlayItem = false;
}

void ShoppingManager::Btn_DressItem() {
    engine::Element* pressed = host().selectedButton();
    if (!pressed) return;
    const std::string& name = pressed->name();
    int position = 0;
    if (std::from_chars(name.data(), name.data() + name.size(), position).ec != std::errc{} ||
        position < 0 || position >= static_cast<int>(strList_DressImage.size()))
        return;
    index = position;
    strDressItemImage = strList_DressImage[static_cast<size_t>(index)];
    if (image_BuyItem) image_BuyItem->sprite().path = "Icon/Dress/I_" + strDressItemImage;
    price = intList_DressPrice[static_cast<size_t>(index)];
    setText(textPrice, culture().formatN0(price));
    SetGetItemInfo();
    setConfirm(btn_Confirm_Buy, true, "UI/UI_Confirm_Active", "UI/UI_Confirm_Inactive");
    show(panel_ShoppingBuy, true);
}

void ShoppingManager::SetGetItemInfo() {
    auto item = std::find(strList_DressImage.begin(), strList_DressImage.end(), strDressItemImage);
    if (item == strList_DressImage.end()) {
        // Not of this shop's stock: nothing here says what it costs, so it is not for sale.
        price = 0;
        index_Tab = -1;
        setText(textCategory, "");
        return;
    }
    size_t at = static_cast<size_t>(item - strList_DressImage.begin());
    price = intList_DressPrice[at];
    auto tab = std::find(strList_Tab.begin(), strList_Tab.end(), strList_DressCategory[at]);
    index_Tab = tab == strList_Tab.end() ? -1 : static_cast<int>(tab - strList_Tab.begin());
    setText(textCategory,
            index_Tab < 0 ? "" : "● " + strList_TabName[static_cast<size_t>(index_Tab)]);
}

void ShoppingManager::Btn_Confirm_Buy() {
    saved::myDress(strDressItemImage).set(1);
    if (MyMoneyManager::instance) MyMoneyManager::instance->LoseMoney("Coin", price);
    SetShowItem();
    if (boolBuyPlayItem && PlayManager::instance) PlayManager::instance->Btn_ShowPlayInfo();
    CheckAlarm();
    Btn_CloseShoppingBuy();
    if (AudioManager::instance) AudioManager::instance->PlayCoinSound();
}

void ShoppingManager::Btn_Confirm_BuyAll() {
    show(btn_Confirm_BuyAll, false);
    show(btn_Confirm_BuyAll, true);
    for (const auto& image : strList_ItemBuyAll_Name) saved::myDress(image).set(1);
    if (MyMoneyManager::instance) MyMoneyManager::instance->LoseMoney("Coin", totalPrice);
    saved::shopMoneyCoin.set(saved::shopMoneyCoin.get() - totalPrice);
    SetShowItem();
    if (AudioManager::instance) AudioManager::instance->PlayCoinSound();
}

void ShoppingManager::CheckAlarm() {
    show(icon_Alarm, false);
    if (saved::clearShop.get() <= 0) return;
    DataTable table = CSVReader::Read("CSV/Dress");
    int shop = saved::myShop.get();
    int count = 0;
    for (const auto& row : table)
        if (row.Int("shop") == shop && saved::myDress(row.Text("image")).get() == 0) ++count;
    if (count != 0) show(icon_Alarm, true);
}

void ShoppingManager::Btn_BuyPlayItem(const std::string& playItemImage) {
    strDressItemImage = playItemImage;
    if (image_BuyItem) image_BuyItem->sprite().path = "Icon/Dress/I_" + playItemImage;
    SetGetItemInfo();
    bool known = index_Tab >= 0 || std::find(strList_DressImage.begin(), strList_DressImage.end(),
                                             playItemImage) != strList_DressImage.end();
    bool affordable = known && coins() >= price;
    setText(textPrice, coloured(coins() < price ? "#910000" : "#FFFFFF", price));
    setConfirm(btn_Confirm_Buy, affordable, "UI/UI_Confirm_Active", "UI/UI_Confirm_Inactive");
    show(panel_ShoppingBuy, true);
}

}  // namespace bellacove::game
