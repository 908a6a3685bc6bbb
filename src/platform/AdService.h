#pragma once
// What the game uses of an advertising client library: rewarded ads and a banner. Every
// handler may be called on a thread of the library; the caller hands its work to the main
// thread itself.

#include <functional>
#include <memory>
#include <string>

namespace bellacove::platform {

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    /// True while the ad has not been shown yet.
    virtual bool canShow() const = 0;
    /// Covers the game with the ad. onReward when the user has earned the reward; onClosed
    /// when the ad is gone, earned or not (after onReward when earned).
    virtual void show(std::function<void()> onReward, std::function<void()> onClosed) = 0;
    /// What the network said about the ad, for the log.
    virtual std::string responseInfo() const = 0;
};

class BannerView {
public:
    virtual ~BannerView() = default;  ///< removes the banner
    /// Requests an ad; the banner shows it when it arrives, and a failure leaves it empty.
    virtual void load() = 0;
};

class AdService {
public:
    /// The loaded ad, or none and the error's text.
    using LoadHandler = std::function<void(std::shared_ptr<RewardedAd>, std::string error)>;

    virtual ~AdService() = default;
    virtual void initialize(std::function<void()> done) = 0;
    virtual void loadRewardedAd(const std::string& unitId, const std::string& keyword,
                                LoadHandler handler) = 0;
    /// Asks the library to pause the game while a full-screen ad shows (iOS only on phones).
    virtual void setPauseInBackground(bool pause) = 0;
    /// The anchored adaptive banner's height in screen pixels for a full-width banner.
    virtual int bannerHeight(int screenWidth) const = 0;
    /// A banner at the bottom of the screen, full width.
    virtual std::unique_ptr<BannerView> createBanner(const std::string& unitId,
                                                     int screenWidth) = 0;
};

}  // namespace bellacove::platform
