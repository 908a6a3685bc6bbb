// The app's own settings file: where it lives, a round trip, and a garbled or unwritable file
// that costs nothing but the lines it cannot read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/SettingsFile.h"

namespace bellacove::platform {
namespace {

TEST(SettingsFileTest, LivesInTheUsersConfigFolder) {
    {
        // With both variables set, an absolute XDG_CONFIG_HOME wins over HOME.
        test::ScopedEnv env{{"XDG_CONFIG_HOME", "/config/home"}, {"HOME", "/home/player"}};
        EXPECT_EQ(SettingsFile::defaultPath("window.ini"), "/config/home/bellacove/window.ini");
    }
    // A relative folder is not used as it stands; the path then falls back to .config under HOME.
    for (const char* configHome : {"relative/config", ""}) {
        test::ScopedEnv env{{"XDG_CONFIG_HOME", configHome}, {"HOME", "/home/player"}};
        EXPECT_EQ(SettingsFile::defaultPath("window.ini"),
                  "/home/player/.config/bellacove/window.ini");
    }
}

TEST(SettingsFileTest, SavedValuesReadBackAndNothingElseIsKept) {
    test::TempDir dir;
    // Nothing creates "folder" beforehand, so save() has to make it.
    auto file = dir.path() / "folder" / "window.ini";
    SettingsFile settings(file);
    EXPECT_FALSE(settings.get("width"));
    settings.set("width", 540);
    settings.set("x", -1200);  // a screen left of the main one
    // A name with spaces is dropped without making save() fail, as the exact bytes below show.
    settings.set("not a name", 1);
    ASSERT_TRUE(settings.save());
    EXPECT_EQ(test::readBytes(file), "width=540\nx=-1200\n");
    SettingsFile again(file);
    EXPECT_EQ(again.get("width"), 540);
    EXPECT_EQ(again.get("x"), -1200);
}

TEST(SettingsFileTest, BadLinesAreSkippedWithTheirLineNumber) {
    test::TempDir dir;
    auto file = dir.path() / "window.ini";
    test::writeBytes(file,
                     "width=540\nheight=lots\n=3\n\n# note\nfullscreen=1 \nx=99999999999\ny=7");
    std::vector<std::string> messages;
    SettingsFile settings(file, [&](std::string_view m) { messages.emplace_back(m); });
    EXPECT_EQ(settings.get("width"), 540);
    EXPECT_EQ(settings.get("y"), 7);
    EXPECT_FALSE(settings.get("height"));
    EXPECT_FALSE(settings.get("fullscreen"));
    EXPECT_FALSE(settings.get("x"));
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_NE(messages[0].find("window.ini:2: not a setting"), std::string::npos) << messages[0];
    EXPECT_NE(messages[3].find("window.ini:7:"), std::string::npos) << messages[3];
}

TEST(SettingsFileTest, AFileWhereItsFolderShouldBeReportsAndKeepsTheFile) {
    test::TempDir dir;
    test::writeBytes(dir.path() / "bellacove", "not a folder");
    std::vector<std::string> messages;
    // The parent of this path is a regular file, so the folder can't be created.
    SettingsFile settings(dir.path() / "bellacove" / "window.ini",
                          [&](std::string_view m) { messages.emplace_back(m); });
    settings.set("width", 800);
    EXPECT_FALSE(settings.save());
    // One message covers both the constructor and the failed save().
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(test::readBytes(dir.path() / "bellacove"), "not a folder");
}

}  // namespace
}  // namespace bellacove::platform
