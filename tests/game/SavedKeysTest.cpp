// The saved keys: the stored names players already have, how composed keys are written, and
// which entry a stored key belongs to.

#include "game/Scripts/Global/SavedKeys.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"

namespace bellacove::game::testing {
namespace {

using saved::Form;
using saved::Kind;

std::string describe(const saved::KeyInfo& k) {
    static const char* kKinds[] = {"int", "float", "text"};
    static const char* kForms[] = {"", " + index", " + name", " + index + name", " + code"};
    return std::string(k.name) + kForms[static_cast<int>(k.form)] + " : " +
           kKinds[static_cast<int>(k.kind)];
}

// The names, suffixes and kinds of every player's stored game. A change here loses or
// misreads what they saved: add keys, never rename one or change its kind.
TEST(SavedKeysTest, CatalogueKeepsTheStoredNamesAndKinds) {
    const std::vector<std::string> expected = {
        "saveLanguage : text",
        "saveSound : int",
        "saveIntro : int",
        "saveMyCoin : int",
        "saveMyCash : int",
        "saveShopMoneyCoin : int",
        "saveShopMoneyCash : int",
        "saveMyLevel : int",
        "saveMyShop : int",
        "saveGuestCash : int",
        "saveGuestMaxTime : int",
        "savePlayerRate : int",
        "saveAdsRate : int",
        "saveClearShop : int",
        "saveGoals : int",
        "saveGageCount : int",
        "saveGageMaxCount : int",
        "saveReadyForUpgrade : int",
        "saveUpgradeBtnAlarm : int",
        "saveChangeSkin : text",
        "saveTutorialClear : int",
        "saveMoveToLevel : int",
        "saveTutorial_DressUp : int",
        "saveTutorial_DesignBag : int",
        "saveTutorial_PlayInfo_Play : int",
        "saveTutorial_PlayInfo_FreePlay : int",
        "saveMyDress + name : int",
        "saveDress + name : int",
        "saveDressColor + name : text",
        "saveClosetSlot + index : int",
        "saveDress + index + name : int",
        "saveDressColor + index + name : text",
        "saveGuestSpot + index : int",
        "saveGuestId + index : int",
        "saveGuestResetTime : text",
        "savePriceUpgrade + name : int",
        "saveManagement + index : int",
        "saveFurniture + name : int",
        "saveFurnitureEffect + name : int",
        "save + code : int",
        "saveDefaultRoom : int",
        "saveRoomFurniture + name : int",
        "saveFurnitureRoom + index : text",
        "saveFurnitureRoomPos + index : text",
        "saveFurniturePosX + index : float",
        "saveFurniturePosY + index : float",
        "saveFurniturePosZ + index : float",
        "saveRoomWall : text",
        "saveRoomFloor : text",
        "saveDesignBagBody : text",
        "saveDesignBagHandle : text",
        "saveDesignBagPattern : text",
        "saveDesignBag + name : text",
        "saveShopName : text",
        "saveTodayAdsCount : int",
        "saveYesterday : int",
    };
    std::vector<std::string> listed;
    std::set<std::pair<std::string_view, Form>> seen;
    for (const auto& k : saved::kCatalogue) {
        listed.push_back(describe(k));
        EXPECT_TRUE(k.name.starts_with("save")) << k.name;
        EXPECT_FALSE(k.meaning.empty()) << k.name;
        EXPECT_TRUE(seen.emplace(k.name, k.form).second) << "listed twice: " << describe(k);
    }
    EXPECT_EQ(listed, expected);
}

TEST(SavedKeysTest, ComposedKeysAppendTheirSuffixWithNoSeparator) {
    const std::pair<std::string, const char*> cases[] = {
        {saved::guestSpot(5).name(), "saveGuestSpot5"},
        {saved::guestSpot(0).name(), "saveGuestSpot0"},
        {saved::guestId("3").name(), "saveGuestId3"},  // a cell's tag, written already
        {saved::management(12).name(), "saveManagement12"},
        {saved::myDress("101_Body01").name(), "saveMyDress101_Body01"},
        {saved::dress("101_Body01").name(), "saveDress101_Body01"},
        {saved::dressColor("102_Face_Eye01").name(), "saveDressColor102_Face_Eye01"},
        {saved::closetSlot(50).name(), "saveClosetSlot50"},
        {saved::closetDress(12, "101_Body01").name(), "saveDress12101_Body01"},
        {saved::closetDressColor(3, "101_Body01").name(), "saveDressColor3101_Body01"},
        {saved::priceUpgrade("D_Top").name(), "savePriceUpgradeD_Top"},
        {saved::managementFlag("PriceUpgradeD_Top").name(), "savePriceUpgradeD_Top"},
        {saved::furniturePosX(0).name(), "saveFurniturePosX0"},
        {saved::furnitureRoomPos(7).name(), "saveFurnitureRoomPos7"},
        {saved::designBag("Ribbon").name(), "saveDesignBagRibbon"},
        {saved::myMoney("Coin").name(), "saveMyCoin"},
        {saved::myMoney("Cash").name(), "saveMyCash"},
        {saved::shopMoney("Coin").name(), "saveShopMoneyCoin"},
        {saved::shopMoney("Cash").name(), "saveShopMoneyCash"},
    };
    for (const auto& [formed, expected] : cases) EXPECT_EQ(formed, expected);
}

TEST(SavedKeysTest, FindTellsWhichEntryAStoredKeyBelongsTo) {
    struct Case {
        const char* key;
        const char* entry;  ///< describe() of the match, or nullptr for none
        const char* suffix;
    };
    const Case cases[] = {
        {"saveMyCoin", "saveMyCoin : int", ""},
        {"saveGuestSpot5", "saveGuestSpot + index : int", "5"},
        {"saveGuestSpot0", "saveGuestSpot + index : int", "0"},
        {"saveMyDress101_Body01", "saveMyDress + name : int", "101_Body01"},
        {"saveDressColor3101_Body01", "saveDressColor + name : text", "3101_Body01"},
        {"savePriceUpgradeD_Top", "savePriceUpgrade + name : int", "D_Top"},
        // The longest prefix whose suffix fits wins over the shorter families.
        {"saveFurnitureEffectShop01_Counter", "saveFurnitureEffect + name : int", "Shop01_Counter"},
        {"saveFurnitureRoomPos3", "saveFurnitureRoomPos + index : text", "3"},
        {"saveFurnitureRoom3", "saveFurnitureRoom + index : text", "3"},
        {"saveFurniturePosZ3", "saveFurniturePosZ + index : float", "3"},
        {"saveDesignBagBody", "saveDesignBagBody : text", ""},
        {"saveDesignBagRibbon", "saveDesignBag + name : text", "Ribbon"},
        // A composed key with no suffix, or an index that is not plain decimal, is no key of
        // the game; nor is "save" + anything (the code entry never matches by itself).
        {"saveGuestSpot", nullptr, ""},
        {"saveGuestSpot05", nullptr, ""},
        {"saveGuestSpot-1", nullptr, ""},
        {"saveGuestSpotX", nullptr, ""},
        {"saveMyCoins", nullptr, ""},
        {"saveBogus", nullptr, ""},
        {"save", nullptr, ""},
        {"Coin", nullptr, ""},
        {"", nullptr, ""},
    };
    for (const auto& c : cases) {
        const saved::Match m = saved::find(c.key);
        if (!c.entry) {
            EXPECT_FALSE(m) << c.key << " matched " << describe(*m.info);
            continue;
        }
        ASSERT_TRUE(m) << c.key;
        EXPECT_EQ(describe(*m.info), c.entry) << c.key;
        EXPECT_EQ(m.suffix, c.suffix) << c.key;
    }
    // Every key an accessor forms is found as its own entry.
    EXPECT_EQ(saved::find(saved::tutorialPlayInfoFreePlay.name()).info,
              &saved::tutorialPlayInfoFreePlay.info());
    EXPECT_EQ(saved::find(saved::closetSlot(12).name()).info, &saved::closetSlot.info());
}

// The accessors read and write the kind they are listed with, on the game's own store
// unless given another, and read the kind's default when the key is absent.
TEST_F(MiniGameTest, SavedKeyAccessorsUseTheirKind) {
    launch();
    EXPECT_EQ(saved::myLevel.get(), 0);
    EXPECT_EQ(saved::shopName.get(), "");
    EXPECT_EQ(saved::guestSpot(3).get(), 0);
    EXPECT_EQ(saved::furniturePosY(1).get(), 0.0f);

    saved::goals.set(1);
    saved::changeSkin.set("4");
    const float x = 0.1f + 0.2f;
    saved::furniturePosX(2).set(x);
    EXPECT_EQ(prefs().getInt("saveGoals"), 1);
    EXPECT_EQ(prefs().getString("saveChangeSkin"), "4");
    const float back = prefs().getFloat("saveFurniturePosX2");
    EXPECT_EQ(std::memcmp(&back, &x, sizeof x), 0);
    bool found = false;
    for (const auto& e : prefs().entries()) {
        if (e.key != "saveFurniturePosX2") continue;
        found = true;
        EXPECT_EQ(e.kind, Kind::Float);
    }
    EXPECT_TRUE(found);

    EXPECT_TRUE(saved::goals.has());
    saved::goals.erase();
    saved::goals.erase();  // absent already: nothing happens
    EXPECT_FALSE(prefs().hasKey("saveGoals"));

    saved::guestId(4).set(9, prefs());
    EXPECT_EQ(saved::guestId("4").get(prefs()), 9);
}

}  // namespace
}  // namespace bellacove::game::testing
