#pragma once
// The daily offer of a rewarded ad that calls a full wave of guests: the guest timer shows
// the offer button while nobody waits, as long as ads are left today.

#include <string>

#include "engine/Component.h"

namespace bellacove::game {

class AdsManager : public engine::Component {
public:
    static AdsManager* instance;

    engine::Element* btn_OpenAds = nullptr;
    engine::Element* panelAds = nullptr;
    engine::Element* textDescription = nullptr;
    engine::Element* textGuestCount = nullptr;
    engine::Element* textAdsCount = nullptr;
    std::string strLeftTimes;

    AdsManager();
    ~AdsManager() override;
    std::string_view typeName() const override { return "AdsManager"; }
    void onCreate() override;
    void onStart() override;

    void SetAdsBtn();
    void HideAdsBtn();
    void Btn_OpenAds();
    void Btn_CloseAds();
    void Btn_Confirm();
};

}  // namespace bellacove::game
