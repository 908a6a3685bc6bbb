#pragma once
// The banner at the bottom of the screen for the whole run: created once, dropped when the
// application goes to the background some ticks after the last load, and loaded afresh when
// it comes back some ticks later.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "platform/AdService.h"

namespace bellacove::game {

class Banner_AdsManager : public engine::Component {
public:
    static Banner_AdsManager* instance;

    std::string _adUnitId;
    std::unique_ptr<platform::BannerView> _bannerView;
    int playSecound = 0;  ///< fixed ticks since creation or the last reload on resume

    ~Banner_AdsManager() override;
    std::string_view typeName() const override { return "Banner_AdsManager"; }
    void onCreate() override;
    void onStart() override;
    void onFixedTick(float dt) override;
    void onApplicationPause(bool paused) override;

    void LoadAd();
    void CreateBannerView();
    void DestroyBannerView();
};

}  // namespace bellacove::game
