/*
 * Callers use the named Play methods, which pass a clip path to SetSound; the cat sound takes a
 * detour through a timed sequence first.
 */
#pragma once
// Short sound effects, each played once over whatever already plays, while sound is on
// (saved::sound 0).

#include <string>

#include "engine/Component.h"

namespace bellacove::engine {
class AudioBackend;
}

namespace bellacove::game {

class AudioManager : public engine::Component {
public:
    static AudioManager* instance;
    // Seconds between the call to PlayCatSound and its clip.
    static constexpr double kCatDelay = 0.3;

    ~AudioManager() override;
    std::string_view typeName() const override { return "AudioManager"; }
    void onCreate() override;
    void onStart() override;

    void SetSound(const std::string& clipName);
    void PlayPaperSound() { SetSound(paperSound); }
    void PlayCoinSound() { SetSound(coinSound); }
    void PlayPopSound() { SetSound(popSound); }
    void PlayCashRegisterSound() { SetSound(cashRegisterSound); }
    void PlayCookieSound() { SetSound(cookieSound); }
    void PlayHammerSound() { SetSound(hammerSound); }
    void PlayCatSound() { startSequence(WaitSound(catSound)); }
    // The name is taken by value so that the suspended sequence holds its own copy; a reference
    // might outlive its string during the wait.
    engine::Sequence WaitSound(std::string clipName);

    // Null until onStart; SetSound then asks the host directly. The backend is borrowed, not
    // owned.
    engine::AudioBackend* audioControl = nullptr;
    // The clips, as resource paths.
    std::string paperSound = "Sound/Paper";
    std::string coinSound = "Sound/Coin";
    std::string popSound = "Sound/Pop";
    std::string cookieSound = "Sound/Cookie";
    std::string cashRegisterSound = "Sound/CashRegister";
    std::string hammerSound = "Sound/Hammer";
    std::string catSound = "Sound/Cat";
};

}  // namespace bellacove::game
