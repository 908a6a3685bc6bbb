#include "game/Scripts/Intro/IntroManager.h"

#include "engine/DataError.h"
#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/BaseOutfit.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

IntroManager* IntroManager::instance = nullptr;

IntroManager::IntroManager() {
    expose("panel_Interior", panel_Interior);
}

IntroManager::~IntroManager() {
    releaseInstance(instance);
}

void IntroManager::onStart() {
    // A data error ends the set-up, not the scene: the refresh still plays and leads on to
    // the main scene, where the player is not left in front of an empty intro for good.
    host().guard([this] {
        saved::myCoin.set(kStartingCoins);
        saved::shopMoneyCoin.set(kStartingCoins);
        DataShop();
        DataDress();
        SetDefaultDress();
        // Marked done only once everything above is stored: a game killed half-way through
        // the set-up runs it again instead of starting without its shop or its clothes.
        saved::intro.set(1);
    });
    if (panel_Interior) panel_Interior->setActive(true);
}

void IntroManager::DataShop() {
    int level = saved::myLevel.get();
    const auto& shops = Catalogue::shops(saved::language.get());
    if (level < 0 || static_cast<size_t>(level) >= shops.size())
        throw engine::DataError(std::string(shops.file()), 0, 0,
                                "no shop row for level " + std::to_string(level));
    const ShopRow& row = shops[static_cast<size_t>(level)];
    saved::myShop.set(*row.id);
    saved::guestMaxTime.set(*row.maxTime);
    saved::playerRate.set(*row.playerRate);
    saved::adsRate.set(*row.adsRate);
    saved::guestCash.set(*row.guestCash);
}

void IntroManager::DataDress() {
    strList_DressCategory.clear();
    strList_DressImage.clear();
    for (const DressRow& row : Catalogue::dress()) {
        int isDefault = *row.isDefault;
        const std::string& image = *row.image;
        const std::string& category = *row.category;
        strList_DressCategory.push_back(category);
        strList_DressImage.push_back(image);
        if (isDefault == 1) saved::myDress(image).set(1);
    }
}

void IntroManager::SetDefaultDress() {
    for (const BaseOutfitItem& item : baseOutfit()) saved::dress(item.image).set(1);
    saved::dressColor("102_Face_Eye01").set("c67958");
    saved::dressColor("103_Face_Eyebrow01").set("c67958");
    saved::dressColor("104_Face_Cheek01").set("ffa5a5");
    SetChangeColor("c67958", "Face_Eye");
    SetChangeColor("c67958", "Face_Eyebrow");
    SetChangeColor("ffa5a5", "Face_Cheek");
    for (const BaseOutfitItem& item : firstRunClothes()) saved::dress(item.image).set(1);
}

void IntroManager::SetChangeColor(const std::string& hexCode, const std::string& tab) {
    for (size_t i = 0; i < strList_DressCategory.size(); ++i)
        if (strList_DressCategory[i] == tab) saved::dressColor(strList_DressImage[i]).set(hexCode);
}

}  // namespace bellacove::game
