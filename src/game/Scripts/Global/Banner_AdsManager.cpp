/*
 * Keeps one banner view and reloads it around application pauses. LoadAd creates the view on
 * demand, and playSecound, raised on each fixed tick, decides whether a pause drops it and whether
 * a return loads it again.
 */
#include "game/Scripts/Global/Banner_AdsManager.h"

#include <string>

#include "engine/Element.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "game/Platform/Services.h"
#include "platform/AdService.h"

namespace bellacove::game {

Banner_AdsManager* Banner_AdsManager::instance = nullptr;

Banner_AdsManager::~Banner_AdsManager() {
    releaseInstance(instance);
}

void Banner_AdsManager::onCreate() {
    if (!claimInstance(instance)) return;
    host().keepAcrossScenes(element());
    _adUnitId = config("ads.bannerUnitId");
}

void Banner_AdsManager::onStart() {
    LoadAd();
}

void Banner_AdsManager::LoadAd() {
    if (!_bannerView) CreateBannerView();
    // Without an ad service CreateBannerView leaves the view null, and there is nothing to load.
    if (!_bannerView) return;
    engine::logInfo("Loading banner ad.");
    _bannerView->load();
}

void Banner_AdsManager::CreateBannerView() {
    engine::logInfo("Creating banner view");
    if (_bannerView) {
        engine::logInfo("Destroying banner view.");
        _bannerView.reset();
    }
    platform::AdService* ads = services().ads;
    if (!ads) return;
    // The banner is created for the screen width at this moment; a view that is kept is not
    // resized here.
    int width = static_cast<int>(host().screenSize().x);
    _bannerView = ads->createBanner(_adUnitId, width);
}

void Banner_AdsManager::DestroyBannerView() {
    if (!_bannerView) return;
    engine::logInfo("Destroying banner view.");
    _bannerView.reset();
}

void Banner_AdsManager::onFixedTick(float /*dt*/) {
    ++playSecound;
    engine::logTrace(std::to_string(playSecound));
}

void Banner_AdsManager::onApplicationPause(bool paused) {
    if (paused) {
        if (playSecound > 5) {
            DestroyBannerView();
            engine::logInfo("DestroyBanner");
        }
        return;
    }
    engine::logInfo("Back " + std::to_string(playSecound));
    // With a count of 12 at the pause the view is dropped; on return the count goes to 0 and
    // LoadAd builds a new view.
    if (playSecound > 10) {
        playSecound = 0;
        LoadAd();
        engine::logInfo("Load Banner");
    }
}

}  // namespace bellacove::game
