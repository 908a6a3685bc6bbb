#include "game/Scripts/Main/Main/CashShopManager.h"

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
#include "game/Scripts/Main/Management/ManagementManager.h"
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

int cash() {
    return saved::myCash.get();
}

bool owned(const std::string& image) {
    return saved::myDress(image).get() != 0;
}

}  // namespace

CashShopManager* CashShopManager::instance = nullptr;
std::vector<int> CashShopManager::intList_DressPrice;

CashShopManager::CashShopManager() {
    expose("panel_CashShop", panel_CashShop);
    expose("btnList_DressItem", btnList_DressItem);
    expose("textTitle", textTitle);
    expose("textConfirm_Buy", textConfirm_Buy);
    expose("textTotalPrice", textTotalPrice);
    expose("textConfirm_BuyAll", textConfirm_BuyAll);
    expose("panel_CashShopBuy", panel_CashShopBuy);
    expose("image_BuyItem", image_BuyItem);
    expose("textPrice", textPrice);
    expose("textCategory", textCategory);
    expose("btn_Confirm_Buy", btn_Confirm_Buy);
    expose("icon_CashShop", icon_CashShop);
    expose("btn_Confirm_BuyAll", btn_Confirm_BuyAll);
}

CashShopManager::~CashShopManager() {
    releaseInstance(instance);
}

void CashShopManager::onCreate() {
    if (!claimInstance(instance)) return;
    // The price list is shared with the cells: a catalogue of an earlier scene must not
    // price this scene's cells when this level loads none.
    intList_DressPrice.clear();
    CheckShopIcon();
}

void CashShopManager::onStart() {
    show(panel_CashShop, false);
    show(panel_CashShopBuy, false);
    SetImage();
    setText(textTitle, "● " + SystemTextManager::Text(209));
    setText(textConfirm_Buy, SystemTextManager::Text(101));
    setText(textConfirm_BuyAll, SystemTextManager::Text(102));
}

void CashShopManager::CheckShopIcon() {
    show(icon_CashShop, false);
    if (saved::myLevel.get() < kOpenLevel) return;
    DataDressTab();
    DataDressItem();
    SetTag();
    bool left = std::any_of(strList_DressImage.begin(), strList_DressImage.end(),
                            [](const std::string& image) { return !owned(image); });
    if (left) show(icon_CashShop, true);
}

void CashShopManager::DataDressTab() {
    strList_Tab.clear();
    strList_TabName.clear();
    DataTable table = CSVReader::Read("CSV/DressTab");
    std::string column = "tabName" + saved::language.get();
    for (const auto& row : table) {
        std::string tab = row.Text("tab");
        std::string name = row.Text(column);
        strList_Tab.push_back(std::move(tab));
        strList_TabName.push_back(std::move(name));
    }
}

void CashShopManager::DataDressItem() {
    strList_DressCategory.clear();
    strList_DressImage.clear();
    intList_DressPrice.clear();
    DataTable table = CSVReader::Read("CSV/Dress");
    int level = saved::myLevel.get();
    for (const auto& row : table) {
        if (row.Int("cashShop") <= 0 || level < row.Int("cashOpenLevel")) continue;
        // Every cell is read before anything is appended, so a bad row leaves the lists
        // the same length.
        std::string category = row.Text("category");
        std::string image = row.Text("image");
        int rowPrice = row.Int("cashPrice");
        strList_DressCategory.push_back(std::move(category));
        strList_DressImage.push_back(std::move(image));
        intList_DressPrice.push_back(rowPrice);
    }
}

void CashShopManager::SetTag() {
    for (size_t i = 0; i < btnList_DressItem.size(); ++i)
        btnList_DressItem[i]->setName(std::to_string(i));
}

void CashShopManager::SetImage() {
    for (size_t i = 0; i < strList_DressImage.size() && i < btnList_DressItem.size(); ++i)
        if (auto* icon = btnList_DressItem[i]->find("Icon"))
            icon->sprite().path = "Icon/Dress/I_" + strList_DressImage[i];
}

void CashShopManager::HideOrShowList(const std::vector<engine::Element*>& listName, bool boolean) {
    for (auto* e : listName) show(e, boolean);
}

void CashShopManager::SetShowItem() {
    HideOrShowList(btnList_DressItem, false);
    totalPrice = 0;
    strList_ItemBuyAll_Name.clear();
    for (size_t i = 0; i < strList_DressImage.size() && i < btnList_DressItem.size(); ++i) {
        if (owned(strList_DressImage[i])) continue;
        show(btnList_DressItem[i], true);
        strList_ItemBuyAll_Name.push_back(strList_DressImage[i]);
        totalPrice += intList_DressPrice[i];
    }
    bool listed = !strList_ItemBuyAll_Name.empty();
    bool red = listed && cash() < totalPrice;
    setText(textTotalPrice, coloured(red ? "#910000" : "#ffffff", totalPrice));
    setConfirm(btn_Confirm_BuyAll, listed && !red, "UI/UI_Confirm_Active_Short",
               "UI/UI_Confirm_Inactive_Short");
}

void CashShopManager::Btn_OpenCashShop() {
    SetShowItem();
    show(panel_CashShop, true);
    if (MyMoneyManager::instance) MyMoneyManager::instance->UI_SortUp();
    if (AudioManager::instance) AudioManager::instance->PlayPaperSound();
}

void CashShopManager::Btn_CloseCashShop() {
    show(panel_CashShop, false);
    if (MyMoneyManager::instance) MyMoneyManager::instance->UI_SortDown();
    CheckShopIcon();
    SetImage();  // the reloaded catalogue keeps its pictures on the right cells
    if (ManagementManager::instance) ManagementManager::instance->CheckAlarm();
}

void CashShopManager::Btn_CloseCashShopBuy() {
    show(panel_CashShopBuy, false);
}

void CashShopManager::Btn_DressItem() {
    engine::Element* pressed = host().selectedButton();
    if (!pressed) return;
    const std::string& name = pressed->name();
    int position = 0;
    if (std::from_chars(name.data(), name.data() + name.size(), position).ec != std::errc{} ||
        position < 0 || position >= static_cast<int>(strList_DressImage.size()))
        return;
    index = position;
    strDressItemImage = strList_DressImage[static_cast<size_t>(index)];
    setSprite(image_BuyItem, "Icon/Dress/I_" + strDressItemImage);
    price = intList_DressPrice[static_cast<size_t>(index)];
    setText(textPrice, culture().formatN0(price));
    const std::string& category = strList_DressCategory[static_cast<size_t>(index)];
    auto tab = std::find(strList_Tab.begin(), strList_Tab.end(), category);
    index_Tab = tab == strList_Tab.end() ? -1 : static_cast<int>(tab - strList_Tab.begin());
    setText(textCategory,
            index_Tab < 0 ? "" : "● " + strList_TabName[static_cast<size_t>(index_Tab)]);
    setConfirm(btn_Confirm_Buy, true, "UI/UI_Confirm_Active", "UI/UI_Confirm_Inactive");
    show(panel_CashShopBuy, true);
}

void CashShopManager::Btn_Confirm_Buy() {
    // A second press on the same panel, or one the wallet no longer covers, must neither
    // charge again nor take the cash below zero.
    if (strDressItemImage.empty() || owned(strDressItemImage) || cash() < price) return;
    saved::myDress(strDressItemImage).set(1);
    if (MyMoneyManager::instance) MyMoneyManager::instance->LoseMoney("Cash", price);
    saved::shopMoneyCash.set(saved::shopMoneyCash.get() - price);
    SetShowItem();
    Btn_CloseCashShopBuy();
    if (AudioManager::instance) AudioManager::instance->PlayCookieSound();
}

void CashShopManager::Btn_Confurm_BuyAll() {
    show(btn_Confirm_BuyAll, false);
    show(btn_Confirm_BuyAll, true);
    // Only what the wallet covers, and nothing twice: after a purchase the list is empty.
    if (strList_ItemBuyAll_Name.empty() || cash() < totalPrice) return;
    for (const auto& image : strList_ItemBuyAll_Name) saved::myDress(image).set(1);
    if (MyMoneyManager::instance) MyMoneyManager::instance->LoseMoney("Cash", totalPrice);
    saved::shopMoneyCash.set(saved::shopMoneyCash.get() - totalPrice);
    SetShowItem();
    if (AudioManager::instance) AudioManager::instance->PlayCookieSound();
}

}  // namespace bellacove::game
