#pragma once
// One guest figure at a spot: whenever it becomes visible it recalls (or draws) the guest
// standing at its spot, dresses and tints her, and starts her idle motion out of step with
// the others. A tap hands her over to the order (PlayManager).

#include <string>
#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class ShowGuest : public engine::Component {
public:
    static constexpr float kMaxIdleDelay = 2;

    std::vector<std::string> strList_GuestDress;    ///< ten part names, body first
    std::vector<engine::Element*> imageList_Dress;  ///< layers, each named by its image
    engine::Element* ani_GuestIdle = nullptr;
    int guestBodyColor = 0;
    int guestEyeColor = 0;
    int guestCheekColor = 0;
    int guestHairColor = 0;
    int guestId = 0;

    ShowGuest();
    std::string_view typeName() const override { return "ShowGuest"; }
    void onCreate() override;
    void onEnable() override;

    void Btn_ShowPlayInfo();

private:
    void ResetGuestId();
    void DataGuest(int guestId);
    void ShowGuestDress();
    void SetGuestDressColor();
    void SetColor(int index, int dressNum, const std::string& colorName);
    engine::Sequence WaitPlayAnimation();

    /// The palette entry at index, or an empty code (no tint) when there is none.
    static std::string paletteCode(int index);
};

}  // namespace bellacove::game
