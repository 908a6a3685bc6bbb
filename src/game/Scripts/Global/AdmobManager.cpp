/*
 * Runs a rewarded ad from consent to reward. At start the consent update, the form and the
 * service's initialization follow each other, each step begun by the answer to the one before, and
 * end in a first load. ShowRewardedAd shows the loaded ad, and its reward callback starts
 * WaitReward, which counts the ad, resets the guests and loads the next one. The handle, the
 * loaded flag and rewardPending_ change on the main thread, since service answers pass through
 * onMain.
 */
#include "game/Scripts/Global/AdmobManager.h"

#include "engine/Element.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/AdsManager.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Main/Main/CatMessageManager.h"
#include "game/Scripts/Main/Play/GuestManager.h"
#include "platform/AdService.h"
#include "platform/ConsentService.h"
#include "platform/MainThreadDispatcher.h"

namespace bellacove::game {
namespace {

// Runs `work` on the main thread if the live manager is still there by then.
template <class F>
void onMain(F work) {
    // The manager is looked up when the work runs, not captured when it is posted, so an answer
    // that comes after its destruction does nothing.
    dispatcher().post([work = std::move(work)]() mutable {
        if (AdmobManager::instance) work(*AdmobManager::instance);
    });
}

}  // namespace

AdmobManager* AdmobManager::instance = nullptr;
bool AdmobManager::boolAdSuccessLoaded = false;

AdmobManager::AdmobManager() {
    expose("panelBlack", panelBlack);
}

AdmobManager::~AdmobManager() {
    releaseInstance(instance);
}

void AdmobManager::onCreate() {
    if (!claimInstance(instance)) return;
    host().keepAcrossScenes(element());
    boolAdSuccessLoaded = false;
    _adUnitId = config("ads.rewardedUnitId");
    if (panelBlack) panelBlack->setActive(false);
}

void AdmobManager::onStart() {
    platform::ConsentService* consent = services().consent;
    if (!consent) return;
    consent->requestInfoUpdate(false, [](std::string error) {
        onMain([error](AdmobManager& m) { m.OnConsentInfoUpdated(error); });
    });
}

void AdmobManager::OnConsentInfoUpdated(const std::string& consentError) {
    // An error ends the chain here: no form is requested, and this chain loads no ad.
    if (!consentError.empty()) {
        engine::logError(consentError);
        return;
    }
    services().consent->loadAndShowFormIfRequired([](std::string error) {
        onMain([error](AdmobManager& m) { m.OnConsentFormDismissed(error); });
    });
}

void AdmobManager::OnConsentFormDismissed(const std::string& formError) {
    if (!formError.empty()) {
        engine::logError(formError);
        return;
    }
    if (services().consent->canRequestAds() && services().ads) services().ads->initialize([] {});
    SetLoadAds();
}

void AdmobManager::SetLoadAds() {
    // With a limit of 10, a count of 9 still loads an ad and a count of 10 does not.
    if (saved::todayAdsCount.get() < adMaxCount) LoadRewardedAd();
}

void AdmobManager::LoadRewardedAd() {
    platform::AdService* ads = services().ads;
    if (!ads) return;
    rewardedAd.reset();  // the house service releases an ad with its last holder
    engine::logInfo("Loading the rewarded ad.");
    // If loads 1 and 2 overlap, the answer to load 1 finds loadGeneration_ at 2 and is dropped, so
    // it can't replace the newer ad or change the flag.
    int generation = ++loadGeneration_;
    ads->loadRewardedAd(
        _adUnitId, config("ads.keyword"),
        [generation](std::shared_ptr<platform::RewardedAd> ad, std::string error) {
            onMain([generation, ad, error](AdmobManager& m) {
                if (generation != m.loadGeneration_) return;
                if (!ad || !error.empty()) {
                    engine::logError("Rewarded ad failed to load an ad with error : " + error);
                    boolAdSuccessLoaded = false;
                    return;
                }
                engine::logInfo("Rewarded ad loaded with response : " + ad->responseInfo());
                m.rewardedAd = ad;
                boolAdSuccessLoaded = true;
            });
        });
}

void AdmobManager::ShowRewardedAd() {
    // The flag alone is not enough: LoadRewardedAd drops the old ad without clearing it, so it can
    // be true while rewardedAd is null.
    if (!boolAdSuccessLoaded || !rewardedAd || !rewardedAd->canShow()) {
        if (CatMessageManager::instance) CatMessageManager::instance->OpenSystemMessage(316);
        LoadRewardedAd();
        return;
    }
    if (panelBlack) panelBlack->setActive(true);
    services().ads->setPauseInBackground(true);
    // Cleared before the show, so that OnAdClosed can tell an ad closed early from one that earned
    // its reward.
    rewardPending_ = false;
    rewardedAd->show(
        [] {
            onMain([](AdmobManager& m) {
                // Set before the sequence starts, so a close handled during its waits returns
                // early. A close handled before the reward restores the overlay and pause setting
                // first, and WaitReward then repeats those two calls.
                m.rewardPending_ = true;
                m.startSequence(m.WaitReward());
            });
        },
        [] { onMain([](AdmobManager& m) { m.OnAdClosed(); }); });
}

void AdmobManager::OnAdClosed() {
    if (rewardPending_) return;  // the reward sequence lowers the overlay itself
    services().ads->setPauseInBackground(false);
    if (panelBlack) panelBlack->setActive(false);
}

engine::Sequence AdmobManager::WaitReward() {
    services().ads->setPauseInBackground(false);
    if (panelBlack) panelBlack->setActive(false);
    co_await engine::seconds(0.3);
    // Counted before SetLoadAds below: the tenth reward takes the count from 9 to 10, and no
    // further ad is loaded.
    saved::todayAdsCount.set(saved::todayAdsCount.get() + 1);
    if (GuestManager::instnace) {
        GuestManager::instnace->boolAdsMode = true;
        GuestManager::instnace->SetGuestReset();
    }
    co_await engine::seconds(0.3);
    if (AdsManager::instance) AdsManager::instance->HideAdsBtn();
    rewardPending_ = false;
    SetLoadAds();
}

}  // namespace bellacove::game
