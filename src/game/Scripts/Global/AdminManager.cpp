/*
 * Button handlers of a panel that overwrites saved progress directly: clothes, furniture, money,
 * guests, shop figures and the day's ad count. The handlers for the player's coins and cash also
 * have the display redrawn when a money manager exists. The guest reset and the scene change go
 * through their managers and do nothing while there is none.
 */
#include "game/Scripts/Global/AdminManager.h"

#include <string>

#include "engine/DataError.h"
#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/GameSceneManager.h"
#include "game/Scripts/Global/MyMoneyManager.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Main/Play/GuestManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

AdminManager* AdminManager::instance = nullptr;

namespace {
constexpr int kCoinStep = 1000;
constexpr int kCashStep = 100;
constexpr int kFull = 1000000;
}  // namespace

AdminManager::AdminManager() {
    expose("panelAdmin", panelAdmin);
}

AdminManager::~AdminManager() {
    releaseInstance(instance);
}

void AdminManager::onCreate() {
    claimInstance(instance);
}

void AdminManager::onStart() {
    if (panelAdmin) panelAdmin->setActive(false);
}

void AdminManager::Btn_OpenAdmin() {
    if (panelAdmin) panelAdmin->setActive(true);
}

void AdminManager::Btn_CloseAdmin() {
    if (panelAdmin) panelAdmin->setActive(false);
}

// The store is emptied at once; the quit follows a second later in ExitGame, which runs as a
// sequence so that this handler need not wait.
void AdminManager::Btn_SaveReset() {
    store().deleteAll();
    startSequence(ExitGame());
}

engine::Sequence AdminManager::ExitGame() {
    co_await engine::seconds(1);
    host().quit();
}

// Writes the same value for each catalogue row, so Dress_Reset also takes away the items marked as
// default; Body_Save gives those back.
void AdminManager::DataDress(int value) {
    for (const DressRow& row : Catalogue::dress()) saved::myDress(*row.image).set(value);
}

void AdminManager::Dress_Save() {
    DataDress(1);
}

void AdminManager::Dress_Reset() {
    DataDress(0);
}

// Only adds: clothes of other shops keep whatever ownership they had.
void AdminManager::Shop_Save() {
    int shop = saved::myShop.get();
    for (const DressRow& row : Catalogue::dress())
        if (*row.shop == shop) saved::myDress(*row.image).set(1);
}

void AdminManager::Body_Save() {
    for (const DressRow& row : Catalogue::dress())
        if (*row.isDefault == 1) saved::myDress(*row.image).set(1);
}

// Level 0 pieces, the ones SetDefaultRoom grants, stay owned. Only ownership is written here, not
// what the room's slots hold.
void AdminManager::Room_Reset() {
    for (const FurnitureRow& row : Catalogue::furniture())
        if (*row.level >= 1) saved::roomFurniture(*row.image).set(0);
}

void AdminManager::showMoney() {
    if (MyMoneyManager::instance) MyMoneyManager::instance->ShowMyMoney();
}

void AdminManager::Coin_Add() {
    saved::myCoin.set(saved::myCoin.get() + kCoinStep);
    showMoney();
}

void AdminManager::Coin_Full() {
    saved::myCoin.set(kFull);
    showMoney();
}

void AdminManager::Coin_Reset() {
    saved::myCoin.erase();
    showMoney();
}

void AdminManager::Cash_Add() {
    saved::myCash.set(saved::myCash.get() + kCashStep);
    showMoney();
}

void AdminManager::Cash_Full() {
    saved::myCash.set(kFull);
    showMoney();
}

void AdminManager::Cash_Reset() {
    saved::myCash.erase();
    showMoney();
}

void AdminManager::Guest_Reset() {
    // The same call as an ad's reward, without counting an ad.
    GuestManager* guests = GuestManager::instnace;
    if (!guests) return;
    guests->boolAdsMode = true;
    guests->SetGuestReset();
}

// The level is the row's index, counted from 0, while the id saved as the shop comes from the row
// itself. With 5 rows, levels 0 to 4 pass and 5 throws.
void AdminManager::ShopData_Save() {
    const auto& shops = Catalogue::shops(saved::language.get());
    int level = saved::myLevel.get();
    // A level past the table has no row: say so instead of reading past the end.
    if (level < 0 || static_cast<size_t>(level) >= shops.size())
        throw engine::DataError(std::string(shops.file()), 0, 0,
                                "no row for shop level " + std::to_string(level) +
                                    " (the table has " + std::to_string(shops.size()) + " rows)");
    const ShopRow& row = shops[static_cast<size_t>(level)];
    // All five fields are read before the first is saved, so an error while reading one would
    // leave the earlier shop figures complete.
    int id = *row.id;
    int maxTime = *row.maxTime;
    int playerRate = *row.playerRate;
    int adsRate = *row.adsRate;
    int guestCash = *row.guestCash;
    saved::myShop.set(id);
    saved::guestMaxTime.set(maxTime);
    saved::playerRate.set(playerRate);
    saved::adsRate.set(adsRate);
    saved::guestCash.set(guestCash);
}

void AdminManager::TodayAdsCount_Reset() {
    saved::todayAdsCount.erase();
}

// Fills the shop's own coin and cash, kept apart from the player's myCoin and myCash, so showMoney
// is not called.
void AdminManager::ShopMoney_Full() {
    saved::shopMoneyCoin.set(kFull);
    saved::shopMoneyCash.set(kFull);
}

void AdminManager::GoToDressUp() {
    if (GameSceneManager::instance) GameSceneManager::instance->LoadScene("DressUp");
}

}  // namespace bellacove::game
