// A new player's first minute: title, the one-time set-up, the interior refresh, the hub.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/Log.h"
#include "engine/RichText.h"
#include "game/Scripts/Main/Main/InteriorManager.h"

namespace bellacove::game::testing {
namespace {

using IntroTest = MiniGameTest;

// Adds 1 for each recorded event that is an effect with this path and 0 for the rest, so another
// kind of event with the same path isn't counted.
int effectCount(const engine::RecordingAudio& audio, const std::string& path) {
    int n = 0;
    for (auto& e : audio.events())
        n += e.kind == engine::RecordingAudio::Event::Effect && e.path == path;
    return n;
}

// Starts without any saved data and stops after 1.5 s, while the intro is still showing, so the
// values read here come from the set-up and not from play in the hub.
TEST_F(IntroTest, SetsUpANewPlayerWithinTheFirstFrame) {
    launch();
    game().run(1.5);
    ASSERT_EQ(host().sceneName(), "Intro");
    EXPECT_EQ(prefs().getInt("saveIntro"), 1);
    EXPECT_EQ(prefs().getInt("saveMyCoin"), 1200);
    EXPECT_EQ(prefs().getInt("saveShopMoneyCoin"), 1200);
    // Cash has no key at all rather than a stored 0, whereas the same 1200 coins are saved under
    // two keys.
    EXPECT_FALSE(prefs().hasKey("saveShopMoneyCash"));
    EXPECT_EQ(prefs().getInt("saveMyShop"), 11);
    EXPECT_EQ(prefs().getInt("saveGuestMaxTime"), 40);
    EXPECT_EQ(prefs().getInt("savePlayerRate"), 3);
    EXPECT_EQ(prefs().getInt("saveAdsRate"), 4);
    EXPECT_EQ(prefs().getInt("saveGuestCash"), 5);
    // Granted: rows whose default is exactly 1.
    EXPECT_EQ(prefs().getInt("saveMyDress101_Body01"), 1);
    EXPECT_EQ(prefs().getInt("saveMyDress113_D_Hat01"), 1);
    EXPECT_FALSE(prefs().hasKey("saveMyDress102_Face_Eye02"));
    EXPECT_FALSE(prefs().hasKey("saveMyDress109_D_Top02"));
    // Worn and owned are separate: saveDress marks what the character has on, saveMyDress what the
    // player has.
    for (const char* worn :
         {"101_Body01", "102_Face_Eye01", "103_Face_Eyebrow01", "104_Face_Cheek01",
          "105_Face_Lips01", "106_Hair_Front07", "107_Hair_Back09", "109_D_Top01", "110_D_Bottom01",
          "111_D_Socks01", "112_D_Shoes01", "113_D_Hat01"})
        EXPECT_EQ(prefs().getInt(std::string("saveDress") + worn), 1) << worn;
    // Every face item gets the default tint, worn or not; nothing else is tinted.
    for (const char* eye :
         {"102_Face_Eye01", "102_Face_Eye02", "102_Face_Eye08", "103_Face_Eyebrow01"})
        EXPECT_EQ(prefs().getString(std::string("saveDressColor") + eye), "c67958") << eye;
    for (const char* cheek : {"104_Face_Cheek01", "104_Face_Cheek02"})
        EXPECT_EQ(prefs().getString(std::string("saveDressColor") + cheek), "ffa5a5") << cheek;
    // The lips are in this list although their name has Face in it: of the face items checked
    // here, the eyes, eyebrows and cheeks carry a tint and the lips don't.
    for (const char* plain : {"101_Body01", "105_Face_Lips01", "106_Hair_Front07", "109_D_Top01"})
        EXPECT_FALSE(prefs().hasKey(std::string("saveDressColor") + plain)) << plain;
}

TEST_F(IntroTest, TheRefreshPlaysItsStepsAndLandsInMain) {
    launch();
    game().run(1.5);
    ASSERT_EQ(host().sceneName(), "Intro");
    EXPECT_TRUE(visible("Canvas/Panel_Interior/Image_Hammer"));
    EXPECT_FALSE(visible("Canvas/Panel_Interior/Image_Message"));
    // The sign holds the name as engine::unbreakable returns it, so the expected text goes through
    // the same call.
    EXPECT_EQ(host().find("Canvas/Panel_Interior/Image_Message/Text_ShopName")->text().text,
              engine::unbreakable("Bellacove"));
    EXPECT_EQ(host().find("Canvas/Panel_Interior/Text_Description_Interior")->text().text,
              "Fixing up the shop...");
    // The times noted below count from the end of the first 1.5 s run, so the first hammer sound
    // has to fall between 0.45 s and 0.55 s.
    game().run(0.45);
    EXPECT_EQ(effectCount(game().audio(), "Sound/Hammer"), 0);
    game().run(0.1);
    EXPECT_EQ(effectCount(game().audio(), "Sound/Hammer"), 1);
    game().run(5.5);  // 6.05 s
    EXPECT_FALSE(visible("Canvas/Panel_Interior/Image_Hammer"));
    EXPECT_FALSE(visible("Canvas/Panel_Interior/Image_Effect"));
    game().run(2.0);  // 8.05 s
    EXPECT_TRUE(visible("Canvas/Panel_Interior/Image_Effect"));
    EXPECT_TRUE(visible("Canvas/Panel_Interior/Image_Message"));
    game().run(2.9);  // 10.95 s
    EXPECT_FALSE(visible("Canvas/Panel_Loading_Out"));
    game().run(0.1);
    EXPECT_TRUE(visible("Canvas/Panel_Loading_Out"));
    // These times count from the launch instead: 1.5 s and the 11.05 s run since make 12.55 s.
    // This step ends at 13.95 s, just short of the change, and the next 0.1 s crosses 14.0 s.
    game().run(1.4);  // the request came at 12.5 s: the scene changes at 14.0 s
    EXPECT_EQ(host().sceneName(), "Intro");
    game().run(0.1);
    EXPECT_EQ(host().sceneName(), "Main");
    EXPECT_TRUE(game().audio().musicPlaying());
}

TEST_F(IntroTest, LaterLaunchesGoStraightToMain) {
    playIntoMain();
    game().relaunch();
    game().run(1.5);
    EXPECT_EQ(host().sceneName(), "Main");
}

TEST_F(IntroTest, ASetUpThatFailsIsNotMarkedDone) {
    writeContent("CSV/Dress.csv", "image,category,default\n101_Body01,Body,yes\n");
    std::vector<std::string> logged;
    engine::setLogSink([&](engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    launch();
    game().run(1.5);
    // The sink holds a reference to the local list, so it has to be taken out before the test
    // returns.
    engine::setLogSink({});
    EXPECT_FALSE(prefs().hasKey("saveIntro"));  // the next launch runs the set-up again
    bool named = false;
    for (auto& m : logged) named |= m.find("CSV/Dress:2:3") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(IntroTest, ShopNameShownAsSavedOrTheDefaultWhenBlank) {
    launch();
    struct Case {
        const char* saved;
        const char* shown;
    };
    for (auto c : {Case{nullptr, "Bellacove"}, Case{"", "Bellacove"}, Case{" \t ", "Bellacove"},
                   Case{"  Rose  ", "  Rose  "}, Case{"로즈 숍", "로즈 숍"}}) {
        // A null stands for a player who never saved a name, which is a different case from an
        // empty one. Spaces alone count as blank, but a real name keeps the spaces around it.
        if (c.saved)
            prefs().setString("saveShopName", c.saved);
        else
            prefs().deleteKey("saveShopName");
        EXPECT_EQ(InteriorManager::shownShopName(), c.shown);
    }
}

}  // namespace
}  // namespace bellacove::game::testing
