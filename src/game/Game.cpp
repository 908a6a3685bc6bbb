#include "game/Game.h"

#include <cstdlib>

#include "engine/Log.h"
#include "game/Scenes/Common/HousePanels.h"
#include "game/Scenes/SceneRegistry.h"
#include "game/Scripts/DressUp/ClosetManager.h"
#include "game/Scripts/DressUp/MoveFurniture.h"
#include "game/Scripts/Global/CSVReader.h"
#include "game/Scripts/Global/EscapeKey.h"
#include "platform/Device.h"

namespace bellacove::game {

std::filesystem::path Game::contentBeside(const std::filesystem::path& program) {
    std::error_code ec;
    auto dir = (program.parent_path() / BELLACOVE_CONTENT_FROM_BIN).lexically_normal();
    if (std::filesystem::is_directory(dir / "CSV", ec)) return dir;
    return {};
}

std::filesystem::path Game::defaultContentDir() {
    if (const char* env = std::getenv("BELLACOVE_CONTENT"); env && *env) return env;
    std::error_code ec;
    if (auto self = std::filesystem::read_symlink("/proc/self/exe", ec); !ec)
        if (auto installed = contentBeside(self); !installed.empty()) return installed;
    return BELLACOVE_CONTENT_DIR;
}

Game::Game(GameOptions options, engine::Resources& resources, engine::AudioBackend& audio,
           engine::WallClock& clock)
    : options_(std::move(options)), resources_(resources) {
    if (options_.contentDir.empty()) options_.contentDir = resources.root();
    if (options_.storePath.empty()) options_.storePath = platform::PreferencesStore::defaultPath();
    store_ = std::make_unique<platform::PreferencesStore>(
        options_.storePath, [](std::string_view m) { engine::logWarning(m); });
    std::string locale =
        options_.culture.empty() ? platform::Culture::localeFromEnvironment() : options_.culture;
    culture_ = options_.timeZone.empty()
                   ? std::make_unique<platform::Culture>(locale)
                   : std::make_unique<platform::Culture>(locale, options_.timeZone);
    random_ = std::make_unique<platform::Random>(
        options_.seed ? *options_.seed : static_cast<uint64_t>(clock.nowMillis()));
    dispatcher_ = std::make_unique<platform::MainThreadDispatcher>();
    host_ = std::make_unique<engine::Host>(resources_, audio);
    host_->setScreenSize(options_.screen);
    config_ = platform::ServiceConfig::load(options_.contentDir / "Config" / "Services.conf",
                                            [](std::string_view m) { engine::logWarning(m); });
    using Fill = platform::HouseAds::Fill;
    ads_ =
        std::make_unique<platform::HouseAds>(options_.ads == GameOptions::Ads::Fill   ? Fill::Fill
                                             : options_.ads == GameOptions::Ads::Fail ? Fill::Fail
                                                                                      : Fill::None);
    if (options_.consentPath.empty())
        options_.consentPath = options_.storePath.string() + ".consent";
    consent_ = std::make_unique<platform::HouseConsent>(
        options_.consentPath, options_.consent != GameOptions::Consent::Error);
    if (options_.consent == GameOptions::Consent::Ok && !consent_->answered())
        consent_->answer({true, true});
    // What the services answered before this frame is handed on in this frame: their work is
    // instant here, so waiting for it costs nothing and makes every run repeat exactly.
    host_->setFrameHook([this] {
        settleServices();
        dispatcher_->drain();
    });
    host_->setEscapeHandler([h = host_.get()] { onEscapeKey(*h); });
    // Scene builders read the saved state: a scene built ahead of its change is built again
    // when anything was written since.
    host_->setBuildStamp([s = store_.get()] { return s->writes(); });
    // One press, one step, one task: its writes commit together, so a kill keeps all or none.
    host_->setActionScope(
        {[s = store_.get()] { s->beginScope(); }, [s = store_.get()] { s->endScope(); }});

    services_.host = host_.get();
    services_.store = store_.get();
    services_.culture = culture_.get();
    services_.random = random_.get();
    services_.dispatcher = dispatcher_.get();
    services_.wallClock = &clock;
    services_.ads = ads_.get();
    services_.consent = consent_.get();
    services_.config = &config_;
    services_.developer = options_.developer;
    services_.deviceLanguage = options_.deviceLanguage.empty()
                                   ? platform::Device::languageFromEnvironment()
                                   : options_.deviceLanguage;
    installServices(&services_);

    // The cache's own text, not a copy: the reader checks a shared text once.
    CSVReader::setSharedTextLoader(
        [r = &resources_](std::string_view path) { return r->loadText(path); });
    CSVReader::setNumberFormat(culture_->decimalSeparator(), culture_->groupSeparator());
    registerScenes(*host_);
    // What the game keeps for one run only starts afresh with each launch, as a new process
    // would: the closet opens on its first slot and the room is not being edited.
    ClosetManager::index_Dress = 1;
    MoveFurniture::boolCanMoveFurniture = false;
}

Game::~Game() {
    ads_->setPresenter({});
    consent_->setPresenter({});
    settleServices();
    host_.reset();  // components may still use the services as they end
    installServices(nullptr);
    CSVReader::setSharedTextLoader({});  // it points into this game's resources
}

void Game::start() {
    buildHousePanels(*host_, *ads_, *consent_, *dispatcher_);
    host_->boot("Title");
}

void Game::settleServices() {
    ads_->settle();
    consent_->settle();
}

void Game::close() {
    // Quitting is the last moment to keep what lives only in the scene (an outfit being
    // picked, a room being arranged): components hear it as a pause, as on a phone.
    if (!host_->paused()) host_->guard([&] { host_->notifyPause(true); });
    // A task that keeps posting more would hold the window open forever: a few rounds only.
    constexpr int kRounds = 8;
    settleServices();
    for (int i = 0; i < kRounds && dispatcher_->pending() > 0; ++i) {
        host_->guard([&] { dispatcher_->drain(); });
        settleServices();
    }
    if (size_t left = dispatcher_->pending())
        engine::logWarning("closing with " + std::to_string(left) +
                           " main-thread tasks still posting more; they are dropped");
}

}  // namespace bellacove::game
