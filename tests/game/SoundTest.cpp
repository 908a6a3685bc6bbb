// Effects and music follow the sound switch; the music player survives scene changes.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/BgmManager.h"

namespace bellacove::game::testing {
namespace {

using Event = engine::RecordingAudio::Event;
using SoundTest = MiniGameTest;

int count(const engine::RecordingAudio& audio, Event::Kind kind, const std::string& path = "") {
    int n = 0;
    for (auto& e : audio.events()) n += e.kind == kind && (path.empty() || e.path == path);
    return n;
}

TEST_F(SoundTest, MusicPlaysFromTheFirstSceneOnceAcrossScenes) {
    playIntoMain();
    EXPECT_TRUE(game().audio().musicPlaying());
    EXPECT_EQ(count(game().audio(), Event::MusicStart, "Sound/Bgm"), 1);
    ASSERT_NE(BgmManager::instance, nullptr);
    EXPECT_EQ(host().scene()->find("World/Managers/BgmManager"),
              nullptr);  // the copies removed themselves
}

TEST_F(SoundTest, SwitchingOffStopsMusicAndLaterEffects) {
    playIntoMain();
    prefs().setInt("saveSound", 1);
    BgmManager::instance->BGMOnOrOff();
    EXPECT_FALSE(game().audio().musicPlaying());
    game().audio().clear();
    AudioManager::instance->PlayCoinSound();
    EXPECT_EQ(count(game().audio(), Event::Effect), 0);
    prefs().setInt("saveSound", 0);
    BgmManager::instance->BGMOnOrOff();
    EXPECT_TRUE(game().audio().musicPlaying());
}

TEST_F(SoundTest, OtherSwitchValuesSilenceEffectsButKeepMusic) {
    playIntoMain();
    prefs().setInt("saveSound", 2);
    BgmManager::instance->BGMOnOrOff();
    EXPECT_TRUE(game().audio().musicPlaying());
    game().audio().clear();
    AudioManager::instance->PlayPopSound();
    EXPECT_EQ(count(game().audio(), Event::Effect), 0);
}

TEST_F(SoundTest, EffectsOverlapAndTheCatWaits) {
    playIntoMain();
    game().audio().clear();
    AudioManager::instance->PlayCoinSound();
    AudioManager::instance->PlayPaperSound();
    EXPECT_EQ(count(game().audio(), Event::Effect), 2);
    AudioManager::instance->PlayCatSound();
    game().run(0.28);
    EXPECT_EQ(count(game().audio(), Event::Effect, "Sound/Cat"), 0);
    game().run(0.05);
    EXPECT_EQ(count(game().audio(), Event::Effect, "Sound/Cat"), 1);
}

TEST_F(SoundTest, SilentFromTheStartWhenSwitchedOff) {
    launch();
    prefs().setInt("saveSound", 1);
    game().relaunch();
    game().run(1.5);
    EXPECT_FALSE(game().audio().musicPlaying());
}

}  // namespace
}  // namespace bellacove::game::testing
