#pragma once
// Guests come to the shop in waves on a wall-clock countdown: every wave empties the eight
// spots and fills some anew, and the countdown of one guest period starts again. The moment
// of the last wave is kept in the store, so the countdown runs on while the game is closed.
// The class-wide guest catalogue of the current shop and the colour palette are read by the
// guest figures (ShowGuest).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace bellacove::game {

class GuestManager : public engine::Component {
public:
    static GuestManager* instnace;

    static constexpr int kSpotCount = 8;
    static constexpr float kSpotZ = 120;
    /// Seconds left at which the cat warns that guests are about to come.
    static constexpr float kAlarmSeconds = 3;

    // Class-wide catalogue, rebuilt each time the manager is created.
    static std::vector<std::string> strList_ColorPalette;
    static std::vector<int> intList_GuestId;
    static std::vector<std::string> strList_Body, strList_Face_Eye, strList_Face_Eyebrow,
        strList_Face_Cheek, strList_Face_Lips, strList_Hair_Front, strList_Hair_Back, strList_Top,
        strList_Bottom, strList_Shoes;
    static std::vector<int> intList_BodyColor, intList_EyeColor, intList_CheekColor,
        intList_HairColor;

    std::vector<engine::Vec3> guestPosList;
    std::vector<engine::Element*> guestList;  ///< figure i stands at spot i
    engine::Element* textTimer = nullptr;

    int maxTime = 0;
    int adsBlockTime = 60;
    int adsShowTime = 0;
    int totalSeconds = 0;
    int guestSpotCount = 0;
    int playerRate = 0;
    int adsRate = 0;
    bool boolAdsMode = false;
    static bool timerActive;

    GuestManager();
    ~GuestManager() override;
    std::string_view typeName() const override { return "GuestManager"; }
    void onCreate() override;
    void onStart() override;
    void onFixedTick(float dt) override;

    void SetGuestReset();
    void Btn_GuestReset();
    void HideGuest(int index);
    void SetGuestSpotCount();

    /// The seconds left that the last countdown step computed (r, tick length included).
    float remainingSeconds() const { return remaining_; }

    /// "m : s", or the seconds alone under a minute, of a remaining time r.
    static std::string timerText(float remaining);

private:
    void DataShop();
    void DataColorPalette();
    void DataGuest();
    void SetTag();
    void AddPos();
    void ShowGuest();
    void RandGuest();
    void SetResetBtn();
    void ResetTime();
    void TimeSetting();
    void Timer(float stepSeconds);
    void SetTutorialClear(float stepSeconds);
    void CheckGuestAlarm(float remaining);

    /// The stored reset moment as epoch milliseconds, or nothing when it does not parse.
    std::optional<int64_t> resetMoment() const;

    float remaining_ = 0;
    /// Reset moment whose alarm has already been given, so one period warns once.
    std::string alarmedFor_;
};

}  // namespace bellacove::game
