#pragma once
// Our own advertising service for the desktop, where no ad network runs: a rewarded "ad" is
// a full-screen promotion card of the game with a countdown, a banner a strip of house
// promotion. The card and the strip are drawn by whoever installs the presenter; this class
// decides what loads fill and answers every handler on its worker thread.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/AdService.h"
#include "platform/Worker.h"

namespace bellacove::platform {

class HouseAds : public AdService {
public:
    /// Every load fills, every load fails with a network error, or no ad is ever to be had.
    enum class Fill { Fill, Fail, None };

    struct Presenter {
        /// Shows the card; the card calls `closed(earned)` on the main thread when it goes.
        std::function<void(std::function<void(bool earned)> closed)> showRewarded;
        /// Shows (true) or removes (false) the banner strip, on the main thread.
        std::function<void(bool shown)> showBanner;
        /// Hands work to the main thread.
        std::function<void(std::function<void()>)> toMainThread;
    };

    explicit HouseAds(Fill fill);
    ~HouseAds() override;

    void setPresenter(Presenter presenter);
    /// Waits until every answer given so far has been handed on (deterministic runs).
    void settle() { worker_.settle(); }
    bool initialized() const { return initialized_; }
    bool pauseInBackground() const { return pauseInBackground_; }

    void initialize(std::function<void()> done) override;
    void loadRewardedAd(const std::string& unitId, const std::string& keyword,
                        LoadHandler handler) override;
    void setPauseInBackground(bool pause) override { pauseInBackground_ = pause; }
    int bannerHeight(int screenWidth) const override;
    std::unique_ptr<BannerView> createBanner(const std::string& unitId, int screenWidth) override;

    /// Why a load would fail now, or empty when it would fill.
    std::string loadError(const std::string& unitId) const;

private:
    class Card;
    class Strip;
    friend class Card;
    friend class Strip;

    Fill fill_;
    std::atomic<bool> initialized_{false};
    std::atomic<bool> pauseInBackground_{false};
    std::atomic<int> served_{0};
    std::mutex presenterMutex_;
    Presenter presenter_;
    Worker worker_;  // last: joined first, while the rest still stands
};

}  // namespace bellacove::platform
