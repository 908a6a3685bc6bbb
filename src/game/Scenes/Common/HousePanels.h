#pragma once
// What the house services show over every scene, on the kept canvas: the promotion card of a
// rewarded ad with its countdown, the consent form, and the banner strip at the bottom, which
// takes its height from the game's area while it shows.

#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Host.h"
#include "platform/HouseAds.h"
#include "platform/HouseConsent.h"
#include "platform/MainThreadDispatcher.h"

namespace bellacove::game {

/// The rewarded ad's card: it counts down, then its close control grants the reward.
class HouseAdCard : public engine::Component {
public:
    static constexpr float kSeconds = 5;

    engine::Element* textCountdown = nullptr;
    engine::Element* textSlogan = nullptr;
    engine::Element* btnClose = nullptr;

    HouseAdCard();
    std::string_view typeName() const override { return "HouseAdCard"; }
    void onUpdate(float dt) override;

    void open(std::function<void(bool earned)> closed);
    void Btn_Close();
    bool earned() const { return remaining_ <= 0; }

private:
    float remaining_ = 0;
    std::function<void(bool)> closed_;
};

/// The consent form: accept all, decline all, or choose purposes one by one.
class ConsentForm : public engine::Component {
public:
    engine::Element* panelOptions = nullptr;  ///< the purposes with their switches
    engine::Element* btnPersonalised = nullptr;
    engine::Element* btnMeasurement = nullptr;
    /// Each label with the name of its text in the service configuration, looked up as the
    /// form opens, in the language of that moment.
    std::vector<std::pair<engine::Element*, std::string>> texts;

    ConsentForm();
    std::string_view typeName() const override { return "ConsentForm"; }

    void open(platform::HouseConsent::Choice current,
              std::function<void(platform::HouseConsent::Choice)> chosen);
    void Btn_Accept();
    void Btn_Decline();
    void Btn_Manage();
    void Btn_Personalised();
    void Btn_Measurement();
    void Btn_Save();

private:
    void refreshSwitches();
    void finish(platform::HouseConsent::Choice choice);

    platform::HouseConsent::Choice choice_;
    std::function<void(platform::HouseConsent::Choice)> chosen_;
};

/// The banner strip; while it shows, the scene's canvas and camera keep clear of it.
class BannerStrip : public engine::Component {
public:
    explicit BannerStrip(platform::AdService& ads) : ads_(ads) {}
    std::string_view typeName() const override { return "BannerStrip"; }
    void onUpdate(float dt) override;
    void show(bool shown);

private:
    void fit();
    platform::AdService& ads_;
};

/// Builds the three on the kept canvas and installs them as the services' presenters.
void buildHousePanels(engine::Host& host, platform::HouseAds& ads, platform::HouseConsent& consent,
                      platform::MainThreadDispatcher& dispatcher);

}  // namespace bellacove::game
