#include "game/Scripts/Intro/IntroManager.h"

#include "engine/DataError.h"
#include "engine/Element.h"
#include "engine/Host.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/CSVReader.h"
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
    DataTable data = CSVReader::Read("CSV/Shop");
    if (level < 0 || static_cast<size_t>(level) >= data.size())
        throw engine::DataError(std::string(data.file()), 0, 0,
                                "no shop row for level " + std::to_string(level));
    const DataRow& row = data[static_cast<size_t>(level)];
    saved::myShop.set(row.Int("id"));
    saved::guestMaxTime.set(row.Int("maxTime"));
    saved::playerRate.set(row.Int("playerRate"));
    saved::adsRate.set(row.Int("adsRate"));
    saved::guestCash.set(row.Int("guestCash"));
}

void IntroManager::DataDress() {
    strList_DressCategory.clear();
    strList_DressImage.clear();
    DataTable data = CSVReader::Read("CSV/Dress");
    for (const auto& row : data) {
        int isDefault = row.Int("default");
        std::string image = row.Text("image");
        std::string category = row.Text("category");
        strList_DressCategory.push_back(category);
        strList_DressImage.push_back(image);
        if (isDefault == 1) saved::myDress(image).set(1);
    }
}

void IntroManager::SetDefaultDress() {
    for (const char* image :
         {"101_Body01", "102_Face_Eye01", "103_Face_Eyebrow01", "104_Face_Cheek01",
          "105_Face_Lips01", "106_Hair_Front07", "107_Hair_Back09"})
        saved::dress(image).set(1);
    saved::dressColor("102_Face_Eye01").set("c67958");
    saved::dressColor("103_Face_Eyebrow01").set("c67958");
    saved::dressColor("104_Face_Cheek01").set("ffa5a5");
    SetChangeColor("c67958", "Face_Eye");
    SetChangeColor("c67958", "Face_Eyebrow");
    SetChangeColor("ffa5a5", "Face_Cheek");
    for (const char* image :
         {"109_D_Top01", "110_D_Bottom01", "111_D_Socks01", "112_D_Shoes01", "113_D_Hat01"})
        saved::dress(image).set(1);
}

void IntroManager::SetChangeColor(const std::string& hexCode, const std::string& tab) {
    for (size_t i = 0; i < strList_DressCategory.size(); ++i)
        if (strList_DressCategory[i] == tab) saved::dressColor(strList_DressImage[i]).set(hexCode);
}

}  // namespace bellacove::game
