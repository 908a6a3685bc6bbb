#include "game/Scripts/Main/Main/RoomShopManager.h"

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

int cash() {
    return saved::myCash.get();
}

int level() {
    return saved::myLevel.get();
}

bool owned(const std::string& image) {
    return saved::roomFurniture(image).get() == 1;
}

void spendShopCash(int amount) {
    saved::shopMoneyCash.set(saved::shopMoneyCash.get() - amount);
}

}  // namespace

RoomShopManager* RoomShopManager::instance = nullptr;
std::vector<std::string> RoomShopManager::strList_ItemImage;
std::vector<int> RoomShopManager::intList_ItemLevel;
std::vector<int> RoomShopManager::intList_ItemPrice;

RoomShopManager::RoomShopManager() {
    expose("panel_RoomShop", panel_RoomShop);
    expose("btnList_RoomItem", btnList_RoomItem);
    expose("textTitle", textTitle);
    expose("textDescription", textDescription);
    expose("textConfirm_Buy", textConfirm_Buy);
    expose("textCategory", textCategory);
    expose("textTotalPrice", textTotalPrice);
    expose("textConfirm_BuyAll", textConfirm_BuyAll);
    expose("panel_RoomShopBuy", panel_RoomShopBuy);
    expose("image_BuyItem", image_BuyItem);
    expose("textPrice", textPrice);
    expose("btn_Confirm_Buy", btn_Confirm_Buy);
    expose("btn_Confirm_BuyAll", btn_Confirm_BuyAll);
}

RoomShopManager::~RoomShopManager() {
    releaseInstance(instance);
}

void RoomShopManager::onCreate() {
    if (!claimInstance(instance)) return;
    DataFurnitureTab();
    DataRoomItem();
    SetTag();
    SetImage();
}

void RoomShopManager::onStart() {
    show(panel_RoomShop, false);
    show(panel_RoomShopBuy, false);
    setText(textTitle, "● " + SystemTextManager::Text(210));
    setText(textConfirm_Buy, SystemTextManager::Text(101));
    setText(textDescription, "★ " + SystemTextManager::Text(319));
    setText(textConfirm_BuyAll, SystemTextManager::Text(102));
}

void RoomShopManager::DataFurnitureTab() {
    strList_FurnitureTab_Category.clear();
    strList_FurnitureTab_Name.clear();
    DataTable table = CSVReader::Read("CSV/FurnitureTab");
    std::string column = "message" + saved::language.get();
    for (const auto& row : table) {
        // Both cells are read before either is appended, so a bad row leaves the lists the
        // same length.
        std::string category = row.Text("category");
        std::string name = row.Text(column);
        strList_FurnitureTab_Category.push_back(std::move(category));
        strList_FurnitureTab_Name.push_back(std::move(name));
    }
}

void RoomShopManager::DataRoomItem() {
    strList_ItemImage.clear();
    strList_RoomItemCategory.clear();
    intList_ItemLevel.clear();
    intList_ItemPrice.clear();
    DataTable table = CSVReader::Read("CSV/Furniture");
    for (const auto& row : table) {
        int rowPrice = row.Int("price");
        if (rowPrice <= 0) continue;  // given by the room, not sold
        std::string image = row.Text("image");
        std::string category = row.Text("category");
        int rowLevel = row.Int("level");
        strList_ItemImage.push_back(std::move(image));
        strList_RoomItemCategory.push_back(std::move(category));
        intList_ItemLevel.push_back(rowLevel);
        intList_ItemPrice.push_back(rowPrice);
    }
}

void RoomShopManager::SetTag() {
    for (size_t i = 0; i < strList_ItemImage.size() && i < btnList_RoomItem.size(); ++i)
        btnList_RoomItem[i]->setName(std::to_string(i));
}

void RoomShopManager::SetImage() {
    for (size_t i = 0; i < strList_ItemImage.size() && i < btnList_RoomItem.size(); ++i)
        setSprite(btnList_RoomItem[i]->find("Icon"), "Icon/Room/I_" + strList_ItemImage[i]);
}

void RoomShopManager::HideOrShowList(const std::vector<engine::Element*>& listName, bool boolean) {
    for (auto* e : listName) show(e, boolean);
}

void RoomShopManager::SetShowItem() {
    HideOrShowList(btnList_RoomItem, false);
    for (size_t i = 0; i < strList_ItemImage.size() && i < btnList_RoomItem.size(); ++i)
        show(btnList_RoomItem[i], true);

    totalPrice = 0;
    strList_ItemBuyAll_Name.clear();
    for (size_t i = 0; i < strList_ItemImage.size(); ++i) {
        if (level() < intList_ItemLevel[i]) continue;
        if (saved::roomFurniture(strList_ItemImage[i]).get() != 0) continue;
        strList_ItemBuyAll_Name.push_back(strList_ItemImage[i]);
        totalPrice += intList_ItemPrice[i];
    }

    bool nothing = strList_ItemBuyAll_Name.empty();
    bool shortOfCash = !nothing && cash() < totalPrice;
    setText(textTotalPrice, std::string(shortOfCash ? "<color=#910000>" : "<color=#ffffff>") +
                                culture().formatN0(totalPrice) + "</color>");
    bool on = !nothing && !shortOfCash;
    if (btn_Confirm_BuyAll) {
        btn_Confirm_BuyAll->button().pressable = on;
        btn_Confirm_BuyAll->sprite().path =
            on ? "UI/UI_Confirm_Active_Short" : "UI/UI_Confirm_Inactive_Short";
    }
}

void RoomShopManager::Btn_OpenRoomShop() {
    SetShowItem();
    show(panel_RoomShop, true);
    if (MyMoneyManager::instance) MyMoneyManager::instance->UI_SortUp();
    if (AudioManager::instance) AudioManager::instance->PlayPaperSound();
}

void RoomShopManager::Btn_CloseRoomShop() {
    show(panel_RoomShop, false);
    if (MyMoneyManager::instance) MyMoneyManager::instance->UI_SortDown();
    // Cash spent here changes which management steps are affordable.
    if (ManagementManager::instance) ManagementManager::instance->CheckAlarm();
}

void RoomShopManager::Btn_CloseRoomShopBuy() {
    show(panel_RoomShopBuy, false);
}

void RoomShopManager::Btn_RoomItem() {
    engine::Element* pressed = host().selectedButton();
    if (!pressed) return;
    const std::string& name = pressed->name();
    int position = 0;
    if (std::from_chars(name.data(), name.data() + name.size(), position).ec != std::errc{} ||
        position < 0 || position >= static_cast<int>(strList_ItemImage.size()))
        return;
    index = position;
    auto at = static_cast<size_t>(index);
    strRoomItemImage = strList_ItemImage[at];
    setSprite(image_BuyItem, "Icon/Room/I_" + strRoomItemImage);
    price = intList_ItemPrice[at];
    setText(textPrice, culture().formatN0(price));
    SearchingFurnitureTab(strList_RoomItemCategory[at]);
    if (btn_Confirm_Buy) {
        btn_Confirm_Buy->button().pressable = true;
        btn_Confirm_Buy->sprite().path = "UI/UI_Confirm_Active";
    }
    show(panel_RoomShopBuy, true);
}

void RoomShopManager::SearchingFurnitureTab(const std::string& tab) {
    for (size_t j = 0; j < strList_FurnitureTab_Category.size(); ++j)
        if (strList_FurnitureTab_Category[j] == tab)
            setText(textCategory, "● " + strList_FurnitureTab_Name[j]);
}

void RoomShopManager::Btn_Confirm_Buy() {
    // The confirm button is the purchase's only check: a second press that reaches it after
    // the piece was bought, or one for a piece the wallet or the level no longer allows,
    // must not buy again or take the wallet below zero.
    if (strRoomItemImage.empty() || index < 0 ||
        index >= static_cast<int>(strList_ItemImage.size()) ||
        strList_ItemImage[static_cast<size_t>(index)] != strRoomItemImage)
        return;
    if (owned(strRoomItemImage) || level() < intList_ItemLevel[static_cast<size_t>(index)] ||
        cash() < price)
        return;
    saved::roomFurniture(strRoomItemImage).set(1);
    if (MyMoneyManager::instance) MyMoneyManager::instance->LoseMoney("Cash", price);
    spendShopCash(price);
    SetShowItem();
    Btn_CloseRoomShopBuy();
    if (AudioManager::instance) AudioManager::instance->PlayCookieSound();
}

void RoomShopManager::Btn_Confurm_BuyAll() {
    show(btn_Confirm_BuyAll, false);
    show(btn_Confirm_BuyAll, true);
    // As for one piece: a press with nothing left, or with the total out of reach, buys
    // nothing (the list was rebuilt by the last purchase, so a second press finds it empty).
    if (strList_ItemBuyAll_Name.empty() || cash() < totalPrice) return;
    for (const auto& image : strList_ItemBuyAll_Name) saved::roomFurniture(image).set(1);
    if (MyMoneyManager::instance) MyMoneyManager::instance->LoseMoney("Cash", totalPrice);
    spendShopCash(totalPrice);
    SetShowItem();
    if (AudioManager::instance) AudioManager::instance->PlayCookieSound();
}

}  // namespace bellacove::game
