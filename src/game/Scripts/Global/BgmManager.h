#pragma once
// The background music: one for the whole run, kept across scene changes.

#include <string>

#include "engine/Component.h"

namespace bellacove::engine {
class AudioBackend;
}

namespace bellacove::game {

class BgmManager : public engine::Component {
public:
    static BgmManager* instance;

    ~BgmManager() override;
    std::string_view typeName() const override { return "BgmManager"; }
    void onCreate() override;
    void onStart() override;

    /// Stops the music when saved::sound is 1, else plays it from its beginning.
    void BGMOnOrOff();

    engine::AudioBackend* audioControl = nullptr;
    std::string music = "Sound/Bgm";
};

}  // namespace bellacove::game
