// Refers to every public name the game's data, saves and tools rely on, so that a rename
// breaks the build instead of a QA script or a saved game. Compile-time checks only: this
// file is built into the game's test program but holds no test of its own to run.

#include <type_traits>

#include "game/Scenes/DressUp/DressUpScene.h"
#include "game/Scripts/DressUp/DressUpManager.h"
#include "game/Scripts/DressUp/FullScreen.h"
#include "game/Scripts/Global/AdminManager.h"
#include "game/Scripts/Global/AdmobManager.h"
#include "game/Scripts/Global/AdsManager.h"
#include "game/Scripts/Global/Banner_AdsManager.h"
#include "game/Scripts/Global/CSVReader.h"
#include "game/Scripts/Global/GameSceneManager.h"
#include "game/Scripts/Global/LanguageList.h"
#include "game/Scripts/Global/LoadingManager.h"
#include "game/Scripts/Global/ScreenManager.h"
#include "game/Scripts/Global/SettingsManager.h"
#include "game/Scripts/Main/DesignBag/DesignBagManager.h"
#include "game/Scripts/Main/DesignBag/ShowDesignBag.h"
#include "game/Scripts/Main/Main/CashShopItem.h"
#include "game/Scripts/Main/Main/CashShopManager.h"
#include "game/Scripts/Main/Main/MainManager.h"
#include "game/Scripts/Main/Main/RoomShopItem.h"
#include "game/Scripts/Main/Main/RoomShopManager.h"
#include "game/Scripts/Main/Management/ManagementList.h"
#include "game/Scripts/Main/Management/ManagementManager.h"
#include "game/Scripts/Main/Play/DressInventoryItem.h"
#include "game/Scripts/Main/Play/GuestManager.h"
#include "game/Scripts/Main/Play/MoveItem.h"
#include "game/Scripts/Main/Play/PlayBgColor.h"
#include "game/Scripts/Main/Play/PlayManager.h"
#include "game/Scripts/Main/Play/ShowGuest.h"
#include "game/Scripts/Main/Shop/ShopManager.h"
#include "game/Scripts/Main/Shop/ShopUpgradeList.h"
#include "game/Scripts/Main/Shop/ShopUpgradeManager.h"
#include "game/Scripts/Main/Shop/UnlockFurniture.h"
#include "game/Scripts/Main/Shopping/ShoppingItem.h"
#include "game/Scripts/Main/Shopping/ShoppingManager.h"
#include "game/Scripts/Title/TitleManager.h"

namespace bellacove::game {
namespace {

// Turns each name into a compile-time expression: most assertions pass a member's address, and one
// passes constants by value, to a template that accepts the argument and answers true. A renamed,
// removed or inaccessible name stops the compiler at that expression, before there is a result to
// test. Two classes are held through their base class instead. The groups do not depend on each
// other or on order, and nested namespaces let a short alias such as M stand for a different
// manager in each. Types, signatures and values are not compared, so only the names are protected.
template <class T>
constexpr bool named(T) {
    // The argument is never looked at, so even a null pointer would give true; the check is that
    // the call compiles. The constant true lets many names be joined with && in one assertion.
    // Every operand is compiled whatever the others return, so a bad name at the end of a chain is
    // still caught.
    return true;
}

namespace core {
// RequiredNamesTest.cpp repeats the checks of this group inside a test, so a deliberate rename
// here has to be made there as well.
static_assert(named(&CSVReader::Read));
// These are passed without &, so each argument must itself be a constant expression. An array that
// decays to its address or a constexpr value works; a string object filled at run time would stop
// the build even with its name unchanged.
static_assert(named(CSVReader::LINE_SPLIT_RE) && named(CSVReader::SPLIT_RE) &&
              named(CSVReader::TRIM_CHARS));
// The & gives an ordinary pointer for a static member and a pointer to member for a non-static
// one. T is deduced either way, so the same form serves both, and changing a member from one kind
// to the other goes unnoticed here.
static_assert(named(&GameSceneManager::instance) && named(&GameSceneManager::LoadScene) &&
              named(&GameSceneManager::WaitSceneOut));
// ShowLoading and ShowLoading_In are separate identifiers, as are the two panels, so keeping one
// of a pair does not satisfy the check on the other.
static_assert(named(&LoadingManager::instance) && named(&LoadingManager::panel_Loading_Out) &&
              named(&LoadingManager::panel_Loading_In) && named(&LoadingManager::ShowLoading) &&
              named(&LoadingManager::ShowLoading_In));
// No member is named here, so the class is held by its base. The trait needs the complete class,
// which is why a forward declaration of ScreenManager would not be enough. Dropping the
// engine::Component base makes this assertion false, unlike the named() checks, which fail by not
// compiling.
static_assert(std::is_base_of_v<engine::Component, ScreenManager>);
// SettingsManager has a DataLanguage too, checked in its own group; renaming one leaves the
// other's check untouched.
static_assert(named(&TitleManager::DataLanguage));
}  // namespace core

namespace play {
using P = PlayManager;
// Taking the address of a member reads nothing, so no PlayManager has to exist and the contents of
// instance and the lists do not matter.
static_assert(named(&P::instance) && named(&P::strList_GuestDress) && named(&P::guestIndex) &&
              named(&P::playId) && named(&P::guestBodyColor) && named(&P::guestEyeColor) &&
              named(&P::guestCheekColor) && named(&P::guestHairColor) && named(&P::booFreePlay) &&
              named(&P::strList_SelectedPlayPartsImage));
// Each method must have exactly one overload. With a second Btn_Next, for example, &P::Btn_Next
// would fit two types, T could not be deduced and the build would stop although the name still
// exists.
static_assert(named(&P::Btn_ShowPlayInfo) && named(&P::Btn_ClosePlayInfo) &&
              named(&P::Btn_PlayItemBuy) && named(&P::Btn_StartPlay) && named(&P::SetPlayClose) &&
              named(&P::SetTabGuestDress) && named(&P::SetHeart) && named(&P::Btn_ChangeDress) &&
              named(&P::Btn_Next) && named(&P::WaitBtn_DoPacking) &&
              named(&P::Btn_Confirm_DoPacking) && named(&P::WaitBtn_PackingEnd) &&
              named(&P::Btn_PackingEnd) && named(&P::WaitPackingEnd) && named(&P::Btn_ClosePlay));
// C++ cannot form a pointer to a bit-field or to a reference member, so packing playScore or
// guestCash into bits, or turning a panel into a reference, breaks this assertion without any
// rename.
static_assert(named(&P::panel_PlayInfo) && named(&P::panel_Play) && named(&P::panel_Packing) &&
              named(&P::panel_PlayEnd) && named(&P::iconList_Heart) && named(&P::iconList_Dress) &&
              named(&P::imageList_Dress) && named(&P::btnList_PlayItemBuy) && named(&P::btn_Next) &&
              named(&P::btn_Confirm_DoPacking) && named(&P::btn_PackingEnd) &&
              named(&P::btn_PlayEnd) && named(&P::image_Perfect) &&
              named(&P::image_SmallDesignBag) && named(&P::userDressTotalPrice) &&
              named(&P::playScore) && named(&P::guestTip) && named(&P::guestCash));
// A member moved up into an accessible base class still passes, because lookup through
// DressInventoryItem finds it there.
static_assert(named(&DressInventoryItem::playPartsNum) && named(&DressInventoryItem::icon_Heart));
// std::is_base_of ignores access, so this would stay true even if MoveItem inherited from
// engine::Component privately.
static_assert(std::is_base_of_v<engine::Component, MoveItem>);
static_assert(named(&PlayBgColor::strList_ColorList));
}  // namespace play

namespace guests_hub_and_dress_shop {
using G = GuestManager;
// Names are matched letter for letter: the member here is instnace, while the other managers
// checked in this file have instance. A search for instance alone misses it, so change the member,
// its uses and this line together.
static_assert(named(&G::instnace) && named(&G::strList_ColorPalette) &&
              named(&G::intList_GuestId) && named(&G::strList_Body) &&
              named(&G::strList_Face_Eyebrow) && named(&G::strList_Shoes) &&
              named(&G::intList_BodyColor) && named(&G::intList_HairColor) &&
              named(&G::guestPosList) && named(&G::guestList) && named(&G::textTimer) &&
              named(&G::maxTime) && named(&G::adsBlockTime) && named(&G::adsShowTime) &&
              named(&G::totalSeconds) && named(&G::guestSpotCount) && named(&G::playerRate) &&
              named(&G::adsRate) && named(&G::boolAdsMode) && named(&G::timerActive));
// A changed parameter list or return type still passes, since T takes whatever function type it is
// given. Callers have to be checked separately.
static_assert(named(&G::SetGuestReset) && named(&G::Btn_GuestReset) && named(&G::HideGuest) &&
              named(&G::SetGuestSpotCount));
// strList_GuestDress, imageList_Dress and Btn_ShowPlayInfo also exist in PlayManager. Each check
// is qualified by class, so renaming in one class must not be applied blindly to the other.
static_assert(named(&ShowGuest::strList_GuestDress) && named(&ShowGuest::imageList_Dress) &&
              named(&ShowGuest::ani_GuestIdle) && named(&ShowGuest::guestId) &&
              named(&ShowGuest::Btn_ShowPlayInfo));
// btn_OpenAds and Btn_OpenAds are two members that differ only in the case of the first letter; a
// case-insensitive replace would run them together.
static_assert(named(&AdsManager::instance) && named(&AdsManager::btn_OpenAds) &&
              named(&AdsManager::SetAdsBtn) && named(&AdsManager::HideAdsBtn) &&
              named(&AdsManager::Btn_OpenAds) && named(&AdsManager::Btn_CloseAds) &&
              named(&AdsManager::Btn_Confirm) && named(&AdsManager::panelAds) &&
              named(&AdsManager::textDescription) && named(&AdsManager::textGuestCount) &&
              named(&AdsManager::textAdsCount) && named(&AdsManager::strLeftTimes));
// The leading underscore of _adUnitId does not mark it as private: this code is an ordinary
// outsider to the class, so each member listed must stay accessible from outside.
static_assert(named(&AdmobManager::instance) && named(&AdmobManager::panelBlack) &&
              named(&AdmobManager::_adUnitId) && named(&AdmobManager::rewardedAd) &&
              named(&AdmobManager::boolAdSuccessLoaded) && named(&AdmobManager::adMaxCount) &&
              named(&AdmobManager::SetLoadAds) && named(&AdmobManager::ShowRewardedAd) &&
              named(&AdmobManager::OnConsentInfoUpdated) && named(&AdmobManager::LoadRewardedAd) &&
              named(&AdmobManager::WaitReward));
// _adUnitId appears in both ad managers as separate members, and playSecound is spelled here
// exactly as the class declares it.
static_assert(named(&Banner_AdsManager::instance) && named(&Banner_AdsManager::_adUnitId) &&
              named(&Banner_AdsManager::_bannerView) && named(&Banner_AdsManager::playSecound) &&
              named(&Banner_AdsManager::LoadAd) && named(&Banner_AdsManager::CreateBannerView) &&
              named(&Banner_AdsManager::DestroyBannerView));
// sound, text_Sound, btn_Sound, Btn_Sound and CheckSound are distinct members that share a word,
// so rename by whole identifier and not by partial text.
static_assert(named(&SettingsManager::panel_Settings) && named(&SettingsManager::text_Title) &&
              named(&SettingsManager::text_Description) && named(&SettingsManager::text_Sound) &&
              named(&SettingsManager::text_Language) && named(&SettingsManager::text_Privacy) &&
              named(&SettingsManager::text_SelectedLanguage) &&
              named(&SettingsManager::btn_Sound) && named(&SettingsManager::panel_Language) &&
              named(&SettingsManager::btnList_Language) && named(&SettingsManager::strList_Code) &&
              named(&SettingsManager::strList_Description) && named(&SettingsManager::sound) &&
              named(&SettingsManager::_privacyButton) &&
              named(&SettingsManager::Btn_OpenSettings) &&
              named(&SettingsManager::Btn_CloseSettings) && named(&SettingsManager::Btn_Sound) &&
              named(&SettingsManager::Btn_OpenSelectLanguage) &&
              named(&SettingsManager::Btn_CloseSelectLanguage) &&
              named(&SettingsManager::Btn_OpenPrivacy) && named(&SettingsManager::Btn_OpenGDPR) &&
              named(&SettingsManager::Btn_OpenInstagram) && named(&SettingsManager::CheckSound) &&
              named(&SettingsManager::DataLanguage));
static_assert(named(&LanguageList::index) && named(&LanguageList::text_Description) &&
              named(&LanguageList::Btn_ChangeLanguage));
using M = MainManager;
// M means MainManager only inside this namespace; the management group below gives the same letter
// to ManagementManager.
static_assert(named(&M::instance) && named(&M::boolSkinChange) && named(&M::image_Gage) &&
              named(&M::panel_Goals) && named(&M::btn_GoToDressUp) && named(&M::btn_RoomShop) &&
              named(&M::btn_DesignBag) && named(&M::gageW) && named(&M::gageH) &&
              named(&M::CheckTotalPrice) && named(&M::CheckGageCount) && named(&M::SetGoals) &&
              named(&M::CheckFurnitureCount) && named(&M::Btn_GoToDressUp) &&
              named(&M::Btn_CloseGoals));
using S = ShoppingManager;
// Element types are not held: a list of int prices that became a list of another number type would
// still pass, so code that reads intList_DressPrice needs its own check.
static_assert(named(&S::instance) && named(&S::btnList_DressItem) && named(&S::icon_Alarm) &&
              named(&S::intList_DressPrice) && named(&S::boolBuyPlayItem) &&
              named(&S::Btn_OpenShopping) && named(&S::Btn_CloseShopping) &&
              named(&S::Btn_DressItem) && named(&S::Btn_Confirm_Buy) &&
              named(&S::Btn_CloseShoppingBuy) && named(&S::Btn_Confirm_BuyAll) &&
              named(&S::CheckAlarm) && named(&S::Btn_BuyPlayItem));
// CashShopItem and RoomShopItem have a textPrice as well, each checked on its own class.
static_assert(named(&ShoppingItem::textPrice));
}  // namespace guests_hub_and_dress_shop

namespace management {
using M = ManagementManager;
// RoomShopTest reads icon_Alarm through instance. With 120 cash and a cheapest step of 100 the
// badge shows; after a purchase of 40 leaves 80 it stays on while the furniture shop is open, and
// goes off when that shop closes.
static_assert(named(&M::instance) && named(&M::panel_Management) && named(&M::textTitle) &&
              named(&M::textDescription) && named(&M::icon_Alarm) && named(&M::ScrollContent) &&
              named(&M::intList_Id) && named(&M::strList_Description) && named(&M::strList_Image) &&
              named(&M::strList_SaveCode) && named(&M::intList_Price) &&
              named(&M::imageList_Management));
// CheckAlarm is also a method name in ShoppingManager and ShopUpgradeManager, and each one is held
// separately.
static_assert(named(&M::Btn_OpenManagement) && named(&M::Btn_CloseManagement) &&
              named(&M::SetShowManagement) && named(&M::ShowManagementList) &&
              named(&M::CheckAlarm));
using L = ManagementList;
// Deleting an entry from a chain never fails the build; it just ends the protection of that name.
// Take one out only together with the member itself.
static_assert(named(&L::icon_Furniture) && named(&L::textDescription) && named(&L::textPrice) &&
              named(&L::btn_Confirm) && named(&L::index) && named(&L::price) &&
              named(&L::strImage) && named(&L::Btn_Confirm));
}  // namespace management

namespace shop {
using U = ShopUpgradeManager;
// shopList is also the name of a member of ShopManager, checked further down, so the two can be
// renamed independently.
static_assert(named(&U::instance) && named(&U::panel_ShopUpgrade) && named(&U::shopList) &&
              named(&U::text_Title) && named(&U::text_Description) && named(&U::icon_CheckAlarm) &&
              named(&U::panel_StartInterior) && named(&U::text_Description_StartInterior) &&
              named(&U::panel_Interior) && named(&U::intList_ShopId) &&
              named(&U::strList_ShopName));
static_assert(named(&U::Btn_OpenShopUpgrade) && named(&U::Btn_CloseShopUpgrade) &&
              named(&U::CheckAlarm) && named(&U::Btn_ShopUpgrade) &&
              named(&U::Btn_CloseStartInterior) && named(&U::Btn_Confirm_StartInterior));
using E = ShopUpgradeList;
static_assert(named(&E::icon_Shop) && named(&E::icon_Check) && named(&E::icon_Locker) &&
              named(&E::btn_Upgrade) && named(&E::btn_ChangeSkin) && named(&E::text_ShopName) &&
              named(&E::index) && named(&E::Btn_Upgrade) && named(&E::Btn_ChangeSkin));
static_assert(named(&ShopManager::instance) && named(&ShopManager::shopList) &&
              named(&ShopManager::ShopListRefresh) && named(&ShopManager::ShowChangeSkin));
static_assert(named(&UnlockFurniture::imageBox) && named(&UnlockFurniture::image_Furniture) &&
              named(&UnlockFurniture::image_Effect));
}  // namespace shop

namespace cash_and_room_shops {
using C = CashShopManager;
// This group and the room shop's look alike but are not interchangeable: the cells here are
// btnList_DressItem, there btnList_RoomItem, and only this class is checked for tab lists and
// icon_CashShop.
static_assert(named(&C::instance) && named(&C::panel_CashShop) && named(&C::btnList_DressItem) &&
              named(&C::textTitle) && named(&C::textConfirm_Buy) && named(&C::textTotalPrice) &&
              named(&C::textConfirm_BuyAll) && named(&C::panel_CashShopBuy) &&
              named(&C::image_BuyItem) && named(&C::textPrice) && named(&C::textCategory) &&
              named(&C::btn_Confirm_Buy) && named(&C::icon_CashShop) &&
              named(&C::btn_Confirm_BuyAll) && named(&C::strList_Tab) &&
              named(&C::strList_TabName) && named(&C::strList_DressCategory) &&
              named(&C::strList_DressImage) && named(&C::intList_DressPrice));
// The buy-all handler is Btn_Confurm_BuyAll here and in RoomShopManager, but Btn_Confirm_BuyAll in
// ShoppingManager. The last operand belongs to CashShopItem, not to the manager.
static_assert(named(&C::Btn_OpenCashShop) && named(&C::Btn_CloseCashShop) &&
              named(&C::Btn_DressItem) && named(&C::Btn_Confirm_Buy) &&
              named(&C::Btn_CloseCashShopBuy) && named(&C::Btn_Confurm_BuyAll) &&
              named(&C::CheckShopIcon) && named(&CashShopItem::textPrice));
using R = RoomShopManager;
// The item lists run in parallel by catalogue position. With the test tables, position 2 is Sofa01
// in strList_ItemImage, 2 in intList_ItemLevel, 1200 in intList_ItemPrice and Furniture in
// strList_RoomItemCategory, so a row added to or dropped from one list alone would shift the
// others out of step.
static_assert(named(&R::instance) && named(&R::panel_RoomShop) && named(&R::btnList_RoomItem) &&
              named(&R::textTitle) && named(&R::textDescription) && named(&R::textConfirm_Buy) &&
              named(&R::textCategory) && named(&R::textTotalPrice) &&
              named(&R::textConfirm_BuyAll) && named(&R::panel_RoomShopBuy) &&
              named(&R::image_BuyItem) && named(&R::textPrice) && named(&R::btn_Confirm_Buy) &&
              named(&R::btn_Confirm_BuyAll) && named(&R::strList_ItemImage) &&
              named(&R::intList_ItemLevel) && named(&R::intList_ItemPrice) &&
              named(&R::strList_RoomItemCategory));
// Buttons also carry their handler's name as text: RoomShopTest expects the hub button's
// handlerName to be "Btn_OpenRoomShop". The compiler cannot compare that string with the method,
// so a rename has to change both. In the same test btn_Confirm_Buy is the element that is tapped
// and Btn_Confirm_Buy the method that is called.
static_assert(named(&R::Btn_OpenRoomShop) && named(&R::Btn_CloseRoomShop) &&
              named(&R::Btn_RoomItem) && named(&R::Btn_Confirm_Buy) &&
              named(&R::Btn_CloseRoomShopBuy) && named(&R::Btn_Confurm_BuyAll) &&
              named(&RoomShopItem::textPrice));
}  // namespace cash_and_room_shops

namespace dress_up {
using D = DressUpManager;
// Btn_ChangeDress is also a PlayManager method, held in its own group.
static_assert(named(&D::instance) && named(&D::Btn_Tab) && named(&D::Btn_ChangeDress) &&
              named(&D::Btn_ClearDress) && named(&D::Btn_ChangeColor) &&
              named(&D::Btn_AllClearDress) && named(&D::Btn_GoToMain) && named(&D::LoadDress) &&
              named(&D::SetChangeColor) && named(&D::SetDefaultDress) && named(&D::SaveDress) &&
              named(&D::ShowMyDress) && named(&D::SetForTab));
// strList_Tab, strList_TabOn and strList_TabPalette share a prefix, as do imageList_Dress and
// imageList_DressCloset, so replacing the shorter name as plain text would damage the longer ones.
static_assert(named(&D::strList_Tab) && named(&D::strList_TabOn) && named(&D::strList_TabPalette) &&
              named(&D::strList_DressCategory) && named(&D::strList_DressImage) &&
              named(&D::strList_ColorPalette) && named(&D::iconList_Tab) &&
              named(&D::iconList_Dress) && named(&D::iconList_ColorPalette) &&
              named(&D::imageList_Dress) && named(&D::imageList_DressCloset) &&
              named(&D::bg_ColorPalette) && named(&D::btn_ClearDress) &&
              named(&D::ani_CharacterIdle) && named(&D::index_Tab) && named(&D::strTab) &&
              named(&D::strImage) && named(&D::inactiveColor));
static_assert(named(&FullScreen::uiDress) && named(&FullScreen::btn_CloseFullScreen) &&
              named(&FullScreen::OpenFullScreen) && named(&FullScreen::CloseFullScreen));
// The one free function checked here. Its address is an ordinary function pointer, and a second
// overload would make it ambiguous just as for a method.
static_assert(named(&buildDressUpScene));
}  // namespace dress_up

namespace developer {
using A = AdminManager;
// AdminManager has to be declared in every configuration that builds the test program; hiding the
// class behind a build switch would break this line. The operations are not symmetrical: Dress has
// both Save and Reset, while Body is listed only with Save and Room only with Reset.
static_assert(named(&A::instance) && named(&A::panelAdmin) && named(&A::Btn_OpenAdmin) &&
              named(&A::Btn_CloseAdmin) && named(&A::Btn_SaveReset) && named(&A::Shop_Save) &&
              named(&A::Body_Save) && named(&A::Room_Reset) && named(&A::Dress_Save) &&
              named(&A::Dress_Reset) && named(&A::Coin_Add) && named(&A::Coin_Full) &&
              named(&A::Coin_Reset) && named(&A::Cash_Add) && named(&A::Cash_Full) &&
              named(&A::Cash_Reset) && named(&A::Guest_Reset) && named(&A::ShopData_Save) &&
              named(&A::TodayAdsCount_Reset) && named(&A::ShopMoney_Full) &&
              named(&A::GoToDressUp));
}  // namespace developer

namespace design_bag {
using B = DesignBagManager;
// index, strImage and strCategory are plain names that other classes may use too; the B:: prefix
// ties each check to DesignBagManager.
static_assert(named(&B::instance) && named(&B::panel_DesignBag) && named(&B::btnList_Item) &&
              named(&B::image_BagBody) && named(&B::image_BagHandle) &&
              named(&B::image_BagPattern) && named(&B::textTitle) && named(&B::textBagName) &&
              named(&B::textInputName) && named(&B::strList_Category) && named(&B::strList_Image) &&
              named(&B::strCategory) && named(&B::strImage) && named(&B::index) &&
              named(&B::Btn_OpenDesignBag) && named(&B::Btn_CloseDesignBag) &&
              named(&B::Btn_ChangeImage) && named(&B::Btn_SaveName));
using V = ShowDesignBag;
// The body, pattern and handle images come in a normal and a Small set. The normal three share
// their names with members of DesignBagManager, so a rename meant for both classes has to change
// both groups.
static_assert(named(&V::textBagName) && named(&V::image_BagBody) && named(&V::image_BagPattern) &&
              named(&V::image_BagHandle) && named(&V::image_SmallBagBody) &&
              named(&V::image_SmallBagPattern) && named(&V::image_SmallBagHandle));
}  // namespace design_bag

}  // namespace
}  // namespace bellacove::game
