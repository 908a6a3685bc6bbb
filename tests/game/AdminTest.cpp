// The developer panel exists only in a developer run, and its wipe quits a second later.

#include "GameFixture.h"
#include "game/Scripts/Global/AdminManager.h"

namespace bellacove::game::testing {
namespace {

// Checks both kinds of run: without the developer option neither the manager, its button nor a
// handler naming it exists, while with the option, set before the game starts, the wipe clears the
// saved keys at once and delays only the quit.
class AdminTest : public MiniGameTest {};

TEST_F(AdminTest, APlayersRunHasNoWayToThePanel) {
    playIntoMain();
    EXPECT_EQ(AdminManager::instance, nullptr);
    EXPECT_EQ(host().find("Canvas/Btn_Admin"), nullptr);
    for (auto* e : host().pressableElements())
        EXPECT_NE(e->buttonPart()->handlerComponent, "AdminManager") << e->path();
}

TEST_F(AdminTest, TheWipeEmptiesTheStoreAndQuitsASecondLater) {
    options().developer = true;
    playIntoMain();
    ASSERT_NE(AdminManager::instance, nullptr);
    EXPECT_FALSE(AdminManager::instance->panelAdmin->activeInTree());
    ASSERT_TRUE(prefs().hasKey("saveIntro"));
    AdminManager::instance->Btn_SaveReset();
    EXPECT_FALSE(prefs().hasKey("saveIntro"));
    EXPECT_FALSE(prefs().hasKey("saveMyShop"));
    // The two runs bracket the second: no quit yet at 0.9, and one requested by 1.1.
    game().run(0.9);
    EXPECT_FALSE(host().quitRequested());
    game().run(0.2);
    EXPECT_TRUE(host().quitRequested());
}

}  // namespace
}  // namespace bellacove::game::testing
