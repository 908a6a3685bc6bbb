#pragma once
// One running game: the host with its scenes and the platform services, wired together.
// The window app and the QA driver both build one; they differ only in the backends and
// the clock they hand in.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/AudioBackend.h"
#include "engine/Host.h"
#include "engine/Resources.h"
#include "engine/WallClock.h"
#include "game/Platform/Services.h"
#include "platform/Culture.h"
#include "platform/HouseAds.h"
#include "platform/HouseConsent.h"
#include "platform/MainThreadDispatcher.h"
#include "platform/PreferencesStore.h"
#include "platform/Random.h"
#include "platform/ServiceConfig.h"

namespace bellacove::game {

struct GameOptions {
    std::filesystem::path contentDir;  ///< empty: the root of the resources handed in
    std::filesystem::path storePath;   ///< empty: the user's data folder
    std::optional<uint64_t> seed;      ///< empty: from the wall clock
    std::string deviceLanguage;        ///< empty: from the environment
    std::string culture;               ///< empty: from the environment
    std::string timeZone;              ///< empty: the process's own
    engine::Vec2 screen{1080, 1920};

    /// How the house-ad service answers loads: every load fills, every load fails, or no
    /// ad is ever offered.
    enum class Ads { Fill, Fail, None };
    Ads ads = Ads::Fill;
    /// How the consent service answers: its update succeeds with the user's consent already
    /// given (Ok: scripted runs), its update fails (Error), or it succeeds and the form asks
    /// a user who has not answered yet (Ask: the player's own game).
    enum class Consent { Ok, Error, Ask };
    Consent consent = Consent::Ok;
    /// Where the consent service keeps the user's answer; empty: beside the store.
    std::filesystem::path consentPath;
    /// Offers the developer panel (cheats) on the hub: never in a player's run.
    bool developer = false;
};

class Game {
public:
    /// `resources` maps resource paths under options.contentDir; the backends share it.
    Game(GameOptions options, engine::Resources& resources, engine::AudioBackend& audio,
         engine::WallClock& clock);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Loads the title scene.
    void start();
    /// Ends the game as closing its window does. Every set is already in the store; what may
    /// still be waiting is work a worker handed to the main thread (an ad's reward), so it
    /// runs now, with whatever it hands on in turn, before the store closes.
    void close();

    engine::Host& host() { return *host_; }
    engine::Resources& resources() { return resources_; }
    platform::PreferencesStore& store() { return *store_; }
    platform::Culture& culture() { return *culture_; }
    platform::Random& random() { return *random_; }
    platform::MainThreadDispatcher& dispatcher() { return *dispatcher_; }
    platform::HouseAds& ads() { return *ads_; }
    platform::HouseConsent& consent() { return *consent_; }
    /// Waits for the services' workers, so what they answered is in the main thread's queue.
    void settleServices();
    const GameOptions& options() const { return options_; }

    /// The content folder: $BELLACOVE_CONTENT, else the installed one beside the running
    /// program (contentBeside), else the source tree's it was built from.
    static std::filesystem::path defaultContentDir();
    /// The content an installed `program` ships with (../share/bellacove/content from its
    /// bin folder), when it is there; else empty.
    static std::filesystem::path contentBeside(const std::filesystem::path& program);

private:
    GameOptions options_;
    engine::Resources& resources_;
    std::unique_ptr<platform::PreferencesStore> store_;
    std::unique_ptr<platform::Culture> culture_;
    std::unique_ptr<platform::Random> random_;
    std::unique_ptr<platform::MainThreadDispatcher> dispatcher_;
    platform::ServiceConfig config_;
    // The host's components hold the services' ads and banners: the host ends first.
    std::unique_ptr<platform::HouseAds> ads_;
    std::unique_ptr<platform::HouseConsent> consent_;
    std::unique_ptr<engine::Host> host_;
    GameServices services_;
};

}  // namespace bellacove::game
