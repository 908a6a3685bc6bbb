/*
 * Stands in for an ad service with the program's own promotion cards and banner. Requests are
 * posted to a worker, which answers according to the configured fill mode; what appears on screen
 * is left to the presenter's callbacks. The presenter can be replaced at run time, so it is read
 * under presenterMutex_. Cards and banners keep a reference to the service and must not be used
 * after it is gone.
 */
#include "platform/HouseAds.h"

#include <cmath>
#include <utility>

namespace bellacove::platform {

class HouseAds::Card : public RewardedAd {
public:
    Card(HouseAds& owner, int number) : owner_(owner), number_(number) {}

    bool canShow() const override { return !shown_; }

    void show(std::function<void()> onReward, std::function<void()> onClosed) override {
        // Set before the presenter is looked up, so the card is used up even when nothing can
        // present it.
        shown_ = true;
        std::function<void(std::function<void(bool)>)> present;
        {
            // The callback is copied under the lock and called after it is released, so a
            // presenter is free to call back into code that takes the same mutex.
            std::lock_guard lock(owner_.presenterMutex_);
            present = owner_.presenter_.showRewarded;
        }
        // Captures the worker and the callbacks but not the card, so the card may be destroyed
        // while its promotion is still open. The service itself must still exist when the answer
        // comes.
        auto closed = [worker = &owner_.worker_, onReward = std::move(onReward),
                       onClosed = std::move(onClosed)](bool earned) {
            // Both callbacks run in one worker job, the reward before the close.
            worker->post([earned, onReward, onClosed] {
                if (earned && onReward) onReward();
                if (onClosed) onClosed();
            });
        };
        // Without a card to show, the ad is gone at once and nothing is earned.
        if (present) {
            present(std::move(closed));
        } else {
            closed(false);
        }
    }

    std::string responseInfo() const override {
        return "house promotion card " + std::to_string(number_);
    }

private:
    HouseAds& owner_;
    int number_;
    bool shown_ = false;
};

class HouseAds::Strip : public BannerView {
public:
    explicit Strip(HouseAds& owner) : owner_(owner) {}
    ~Strip() override {
        // Cleared before settling, so that a load job still waiting sees the flag and leaves the
        // strip alone.
        alive_->store(false);
        owner_.worker_.settle();  // no answer for this strip arrives after it is gone
        std::lock_guard lock(owner_.presenterMutex_);
        if (shown_ && owner_.presenter_.showBanner) owner_.presenter_.showBanner(false);
    }

    void load() override {
        // The job holds its own share of the flag, which therefore outlives the strip and can be
        // tested before `this` is touched.
        owner_.worker_.post([this, alive = alive_] {
            if (!alive->load()) return;
            bool fills = owner_.fill_ == Fill::Fill;
            std::lock_guard lock(owner_.presenterMutex_);
            auto& p = owner_.presenter_;
            if (!p.toMainThread) return;
            p.toMainThread([this, alive, fills] {
                // Tested again because the strip may have been destroyed while this call waited
                // for the main thread.
                if (!alive->load()) return;
                shown_ = fills;
                std::lock_guard inner(owner_.presenterMutex_);
                if (owner_.presenter_.showBanner) owner_.presenter_.showBanner(fills);
            });
        });
    }

private:
    HouseAds& owner_;
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    bool shown_ = false;  // main thread
};

HouseAds::HouseAds(Fill fill) : fill_(fill) {}

HouseAds::~HouseAds() {
    // Posted jobs capture `this`, so the worker is settled before the members they use are
    // destroyed.
    worker_.settle();
}

void HouseAds::setPresenter(Presenter presenter) {
    std::lock_guard lock(presenterMutex_);
    presenter_ = std::move(presenter);
}

void HouseAds::initialize(std::function<void()> done) {
    worker_.post([this, done = std::move(done)] {
        initialized_ = true;
        if (done) done();
    });
}

// An empty result means the load may succeed. The order decides which message is given: a missing
// start is reported before an empty identifier, and both before the fill mode.
std::string HouseAds::loadError(const std::string& unitId) const {
    // No request goes out before the library was started, which the game does only when the
    // user's consent allows it.
    if (!initialized_) return "The ad service was not initialized.";
    if (unitId.empty()) return "No ad unit identifier was given.";
    switch (fill_) {
        case Fill::Fail:
            return "Network error: the ad server could not be reached.";
        case Fill::None:
            return "No fill: there is no ad to show.";
        case Fill::Fill:
            break;
    }
    return {};
}

void HouseAds::loadRewardedAd(const std::string& unitId, const std::string& /*keyword*/,
                              LoadHandler handler) {
    worker_.post([this, unitId, handler = std::move(handler)] {
        std::string error = loadError(unitId);
        if (!error.empty()) {
            handler(nullptr, error);
            return;
        }
        // Only a load that succeeds takes a new card number.
        handler(std::make_shared<Card>(*this, ++served_), {});
    });
}

// Rounds to the nearest whole number: a width of 1080 gives 150, and 412 gives 57.
int HouseAds::bannerHeight(int screenWidth) const {
    // 50 points tall on a phone 360 points wide, scaled with the width.
    return static_cast<int>(std::lround(screenWidth * 50.0 / 360.0));
}

std::unique_ptr<BannerView> HouseAds::createBanner(const std::string& /*unitId*/,
                                                   int /*screenWidth*/) {
    return std::make_unique<Strip>(*this);
}

}  // namespace bellacove::platform
