// The back key on the shipped tables, past what tests/qa/escape_key.qa plays: the close rule by
// handler name, the quit itself, the dress-up scene's way home, and a hub covered by the
// interior refresh, which has no close button.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/Scripts/Global/EscapeKey.h"
#include "game/Scripts/Main/Main/QuitQuestion.h"
#include "game/Scripts/Main/Shop/ShopUpgradeManager.h"

namespace bellacove::game::testing {
namespace {

class EscapeKeyTest : public GameTest {
protected:
    void intoHub() {
        launch();
        game().run(16);
        ASSERT_EQ(host().sceneName(), "Main");
        escape();  // the goals panel
    }
    void escape() {
        host().keyEscape();
        game().frames(1);
    }
};

TEST(EscapeCloseRuleTest, CloseHandlersByName) {
    struct Case {
        const char* name;
        bool closes;
    };
    for (auto c : {Case{"Btn_CloseGoals", true}, Case{"Btn_CloseTutorial_DesignBag", true},
                   Case{"Btn_Close_CatMessage_ClearRoom", true}, Case{"CloseFullScreen", true},
                   Case{"Close", true}, Case{"Dismiss", true}, Case{"Btn_OpenCloset", false},
                   Case{"Btn_Closet", false}, Case{"Btn_Confirm_Buy", false}, Case{"", false},
                   Case{"Btn_GoToMain", false}})
        EXPECT_EQ(isCloseHandler(c.name), c.closes) << c.name;
}

TEST_F(EscapeKeyTest, TheQuestionQuitsOnlyWhenConfirmed) {
    intoHub();
    escape();
    auto& q = *QuitQuestion::instance;
    ASSERT_TRUE(q.panel->activeInTree());
    EXPECT_FALSE(host().quitRequested());
    // Asking again while it shows changes nothing; its own close button is the topmost.
    EXPECT_EQ(reachableCloseButton(host())->buttonPart()->handlerName, "Close");
    q.Confirm();
    EXPECT_TRUE(host().quitRequested());
}

TEST_F(EscapeKeyTest, DressUpGoesBackToTheHub) {
    intoHub();
    prefs().setInt("saveMyLevel", 1);
    prefs().setInt("saveTutorial_DressUp", 1);
    host().loadScene("DressUp");
    game().run(3);
    ASSERT_EQ(host().sceneName(), "DressUp");
    escape();
    game().run(3);
    EXPECT_EQ(host().sceneName(), "Main");
    EXPECT_FALSE(QuitQuestion::instance->panel->activeInTree());
}

TEST_F(EscapeKeyTest, NothingHappensUnderTheInteriorRefresh) {
    intoHub();
    auto& upgrade = *ShopUpgradeManager::instance;
    upgrade.Btn_OpenShopUpgrade();
    game().frames(1);
    upgrade.panel_Interior->setActive(true);  // covers the upgrade panel's close button
    game().frames(1);
    EXPECT_EQ(reachableCloseButton(host()), nullptr);
    escape();
    EXPECT_TRUE(upgrade.panel_ShopUpgrade->activeInTree());
    EXPECT_FALSE(QuitQuestion::instance->panel->activeInTree());
}

}  // namespace
}  // namespace bellacove::game::testing
