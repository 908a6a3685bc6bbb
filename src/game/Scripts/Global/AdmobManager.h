#pragma once
// The rewarded ad that calls a wave of guests: the consent steps at start, one ad kept loaded
// while the day's limit allows, showing it when the offer is confirmed, and the reward. It
// lives for the whole run. The services answer on their own thread: every handler hands its
// work to the main thread.

#include <memory>
#include <string>

#include "engine/Component.h"

namespace bellacove::platform {
class RewardedAd;
}

namespace bellacove::game {

class AdmobManager : public engine::Component {
public:
    static AdmobManager* instance;
    static bool boolAdSuccessLoaded;
    static constexpr int adMaxCount = 10;

    engine::Element* panelBlack = nullptr;
    std::string _adUnitId;
    std::shared_ptr<platform::RewardedAd> rewardedAd;

    AdmobManager();
    ~AdmobManager() override;
    std::string_view typeName() const override { return "AdmobManager"; }
    void onCreate() override;
    void onStart() override;

    void SetLoadAds();
    void ShowRewardedAd();

    void OnConsentInfoUpdated(const std::string& consentError);
    void LoadRewardedAd();
    engine::Sequence WaitReward();

private:
    void OnConsentFormDismissed(const std::string& formError);
    /// The ad went away without its reward: the overlay and the pause setting go back.
    void OnAdClosed();
    bool rewardPending_ = false;
    int loadGeneration_ = 0;  ///< answers of loads started before the latest are dropped
};

}  // namespace bellacove::game
