// SDL2_mixer audio with a device that plays nowhere (the dummy driver) and with none at all,
// opened at once or later.

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "SdlTestSupport.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlAudio.h"

namespace bellacove::engine::sdl {
namespace {

// A short mono 16-bit tone.
std::string toneWav() {
    // A tenth of a second is 2205 samples, or 4410 bytes of data. The RIFF size counts what
    // follows it: 36 bytes of remaining header plus the data, 4446 here.
    const uint32_t rate = 22050;
    const uint32_t samples = rate / 10;
    std::string out;
    auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    out += "RIFF";
    u32(36 + samples * 2);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(samples * 2);
    // A step of 0.1 radians a sample gives about 351 Hz, and the peak of 8000 is well within 16
    // bits.
    for (uint32_t i = 0; i < samples; ++i)
        u16(static_cast<uint16_t>(int16_t(8000 * std::sin(i * 0.1))));
    return out;
}

// Sets an environment variable for a scope and puts back the old value, or its absence, at the
// end. The name is kept as a pointer, so it must outlive the object, as a literal does.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SdlAudioTest, TracksMusicWithOrWithoutADevice) {
    test::TempContent content;
    content.write("Sound/Loop.wav", toneWav());
    content.write("Sound/Coin.wav", toneWav());
    Resources resources(content.root());
    struct Case {
        const char* driver;
        bool opens;
    };
    for (Case c : {Case{"dummy", true}, Case{"bellacove-no-such-driver", false}}) {
        // Declared before the audio, so the driver is already chosen when the device opens and is
        // restored only after the audio is gone.
        ScopedEnv env("SDL_AUDIODRIVER", c.driver);
        SdlAudio audio(resources);
        EXPECT_EQ(audio.deviceOpen(), c.opens) << c.driver;
        EXPECT_FALSE(audio.musicPlaying());

        audio.playMusic("Sound/Loop");
        audio.playEffect("Sound/Coin");
        audio.playEffect("Sound/Coin");  // overlapping effects
        EXPECT_TRUE(audio.musicPlaying()) << c.driver;
        // The mixer is asked only when a device is open. Without one, musicPlaying() still follows
        // what was asked for, so game code needs no special case.
        if (c.opens) {
            EXPECT_EQ(Mix_PlayingMusic(), 1);
        }
        // Asking for the track already playing must leave it playing.
        audio.playMusic("Sound/Loop");
        EXPECT_EQ(audio.music(), "Sound/Loop");
        if (c.opens) {
            EXPECT_EQ(Mix_PlayingMusic(), 1);
        }

        audio.stopMusic();
        EXPECT_FALSE(audio.musicPlaying()) << c.driver;
        if (c.opens) {
            EXPECT_EQ(Mix_PlayingMusic(), 0);
        }

        // A missing track is logged (by the resources) and still counts as asked for.
        audio.playMusic("Sound/Missing");
        EXPECT_TRUE(audio.musicPlaying());
        audio.playEffect("Sound/AlsoMissing");
        audio.stopMusic();
        EXPECT_FALSE(audio.musicPlaying());
    }
}

TEST(SdlAudioTest, OpenedLaterPlaysTheMusicAskedForMeanwhile) {
    test::TempContent content;
    content.write("Sound/Loop.wav", toneWav());
    Resources resources(content.root());
    ScopedEnv env("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio(resources, SdlAudio::Open::Later);
    EXPECT_FALSE(audio.opened());
    audio.playEffect("Sound/Loop");  // before the device: dropped, as with none
    audio.playMusic("Sound/Loop");
    // The request is remembered although no device exists yet, so musicPlaying() and deviceOpen()
    // differ until open().
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_FALSE(audio.deviceOpen());
    audio.open();
    ASSERT_TRUE(audio.deviceOpen());
    // Opening the device starts the remembered track without a second playMusic.
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(audio.music(), "Sound/Loop");
    audio.open();  // once only
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

}  // namespace
}  // namespace bellacove::engine::sdl
