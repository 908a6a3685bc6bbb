// Message lookup by number in the saved language.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/DataError.h"
#include "engine/Log.h"
#include "game/Scripts/Global/SystemTextManager.h"

namespace bellacove::game::testing {
namespace {

using SystemTextTest = MiniGameTest;

TEST_F(SystemTextTest, LooksUpInTheSavedLanguage) {
    launch();
    SystemTextManager::DataText(305);
    EXPECT_EQ(SystemTextManager::stringSystemMessage, "Guests are coming!");
    prefs().setString("saveLanguage", "Ko");
    EXPECT_EQ(SystemTextManager::Text(305), "Sonnim");
}

TEST_F(SystemTextTest, UnknownIdKeepsThePreviousTextAndTheLastRowWins) {
    launch();
    EXPECT_EQ(SystemTextManager::Text(999), "");  // nothing looked up since the scene started
    SystemTextManager::DataText(401);
    SystemTextManager::DataText(999);
    EXPECT_EQ(SystemTextManager::stringSystemMessage, "Buy the missing item.");
    EXPECT_EQ(SystemTextManager::Text(700), "later row wins");
}

TEST_F(SystemTextTest, LineBreaksAndMissingLanguageColumns) {
    writeContent("CSV/SystemMessage.csv", "id,messageEn\n700,one<br>two\n");
    launch();
    EXPECT_EQ(SystemTextManager::Text(700), "one\ntwo");
    prefs().setString("saveLanguage", "Ko");
    EXPECT_THROW(SystemTextManager::DataText(700), engine::DataError);
}

}  // namespace
}  // namespace bellacove::game::testing
