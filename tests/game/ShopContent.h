#pragma once
// The shop-series tests' tables on top of GuestShopContent.h: three shops (so one lies in
// the middle), their management steps and the texts of the upgrade panel; and a main scene
// that carries the shop looks and the upgrade panel.

#include <string>

#include "GuestShopContent.h"
#include "engine/Host.h"
#include "game/Scenes/Main/MainScene.h"

namespace bellacove::game::testing {

inline constexpr const char* kShopSeries =
    "id,shopNameEn,shopNameKo,maxTime,playerRate,adsRate,guestCash\n"
    "11,First,Cheot,40,3,4,5\n"
    "12,Second,Dul,60,4,5,8\n"
    "13,Third,Set,90,6,7,12\n";

// Shop 13 has the most steps: six, one for every gap the guests leave.
inline constexpr const char* kShopManagement =
    "shop,id,price,descriptionEn,descriptionKo,image,saveCode\n"
    "11,1,100,A new mirror,Geoul,Mirror01,PriceUpgradeD_Top\n"
    "11,2,200,A bigger rack,Geori,Rack01,PriceUpgradeD_Bottom\n"
    "12,3,400,A sofa,Sopa,Sofa01,PriceUpgradeD_Hat\n"
    "13,4,500,A lamp,Deung,Lamp01,PriceUpgradeD_Top\n"
    "13,5,500,A rug,Kkal,Rug01,PriceUpgradeD_Bottom\n"
    "13,6,500,A sign,Pan,Sign01,PriceUpgradeD_Shoes\n"
    "13,7,500,A plant,Hwa,Plant01,PriceUpgradeD_Hat\n"
    "13,8,500,A shelf,Seon,Shelf01,PriceUpgradeD_Socks\n"
    "13,9,500,A piano,Pi,Piano01,PriceUpgradeD_Top\n";

inline const std::string kShopSystemMessage = std::string(kGuestSystemMessage) +
                                              "206,Shop Upgrade,Eob\n"
                                              "308,Open the next shop?,Daeum\n"
                                              "501,This is the last shop.,Majimak\n"
                                              "1117,Complete,Wanryo\n"
                                              "1118,Buy everything: {0}/{1},Modu: {0}/{1}\n"
                                              "1119,Ready to open!,Junbi\n"
                                              "1120,Opens after the shop before,Ap\n";

/// The main scene as the game builds it.
inline void registerShopMain(engine::Host& host) {
    host.registerScene("Main", buildMainScene);
}

class ShopSeriesTest : public GuestShopTest {
protected:
    void SetUp() override {
        GuestShopTest::SetUp();
        writeContent("CSV/Shop.csv", kShopSeries);
        writeContent("CSV/Management.csv", kShopManagement);
        writeContent("CSV/SystemMessage.csv", kShopSystemMessage);
    }

    /// Through the title and the intro into the main scene, with the goals seen.
    void enterMain() {
        launch();
        registerShopMain(host());
        game().run(1.5 + 11 + 1.5);
        ASSERT_EQ(host().sceneName(), "Main");
        prefs().setInt("saveGoals", 1);
        reloadMain();
    }

    /// Closes the app and starts it again on the same store, into the main scene.
    void relaunchIntoMain() {
        game().relaunch();
        registerShopMain(host());
        game().run(1.5 + 1.5 + 1);
        ASSERT_EQ(host().sceneName(), "Main");
    }

    /// Makes shop level `level` (shop id 11 + level) the current one, then reloads.
    void atLevel(int level, bool ready) {
        prefs().setInt("saveMyLevel", level);
        prefs().setInt("saveMyShop", 11 + level);
        if (level > 0) prefs().setString("saveChangeSkin", std::to_string(11 + level));
        prefs().setInt("saveReadyForUpgrade", ready ? 1 : 0);
        prefs().setInt("saveGoals", 1);
        reloadMain();
    }
};

}  // namespace bellacove::game::testing
