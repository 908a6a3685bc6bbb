#pragma once
// Dressing the player's own character: pick an owned item per category tab, tint the
// tintable categories from the palette, take a category off or go back to the base outfit.
// Picks live in the layers until the player goes back to the main scene, which saves them.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"

namespace bellacove::game {

class DressUpManager : public engine::Component {
public:
    static DressUpManager* instance;

    DressUpManager();
    ~DressUpManager() override;
    std::string_view typeName() const override { return "DressUpManager"; }
    void onCreate() override;
    void onStart() override;
    /// The pause notification comes before a phone ends the app: what she wears is kept.
    void onApplicationPause(bool paused) override;

    // Button presses; the pressed button is the host's selected one.
    void Btn_Tab();
    void Btn_ChangeDress();
    void Btn_ClearDress();
    void Btn_ChangeColor();
    void Btn_AllClearDress();
    void Btn_GoToMain();
    /// Puts on what the closet preview shows and saves it at once.
    void LoadDress();

    void DataTab();
    void DataDressCategory();
    void DataColorPalette();
    void SetTag();
    void SetDressName();
    void SetColorPalette();
    void SetTabColor();
    void SetForStart();
    void SetForTab();
    void ShowMyDress();
    void SetChangeColor(const std::string& hexCode, const std::string& tab);
    void SetDefaultDress();
    void SaveDress();
    /// Shows the mark on the button of every item that is worn now.
    void MarkWorn();

    std::vector<std::string> strList_Tab;
    std::vector<std::string> strList_TabOn;
    std::vector<std::string> strList_TabPalette;
    std::vector<std::string> strList_TabName;  ///< each tab's name in the saved language
    std::vector<std::string> strList_DressCategory;
    std::vector<std::string> strList_DressImage;
    std::vector<std::string> strList_ColorPalette;

    std::vector<engine::Element*> iconList_Tab;
    std::vector<engine::Element*> iconList_Dress;
    std::vector<engine::Element*> iconList_ColorPalette;
    std::vector<engine::Element*> imageList_Dress;
    std::vector<engine::Element*> imageList_DressCloset;
    engine::Element* bg_ColorPalette = nullptr;
    engine::Element* btn_ClearDress = nullptr;
    engine::Element* ani_CharacterIdle = nullptr;
    /// Says so when the selected tab lists nothing the player owns.
    engine::Element* text_EmptyTab = nullptr;
    /// Under a tab of which she owns some but not all: where more come from.
    engine::Element* text_MoreClothes = nullptr;
    /// The selected tab's name on the tray, as its picture alone may not say it.
    engine::Element* text_TabName = nullptr;
    /// Sizes the tray for the tab shown (the scene's layout): the items she owns of it, whether
    /// it shows the palette and the line on where more come from.
    std::function<void(size_t owned, bool palette, bool more)> fitTray;

    int index_Tab = 7;
    std::string strTab = "Outer";
    std::string strImage;
    engine::Color inactiveColor = engine::Color::fromRgba8(255, 255, 255, 255);
    /// The colour of the tabs that are not selected.
    static engine::Color tabColor() { return engine::Color::fromRgba8(147, 92, 90, 255); }
    /// A shown colour as a saved code: six upper-case hex digits, each channel rounded to the
    /// nearest of 0..255 with ties to even, so a code read back and saved again never drifts.
    static std::string savedCode(engine::Color c);

private:
    bool ownsAnyOf(const std::string& tab) const;
    bool ownsAllOf(const std::string& tab) const;
    size_t ownedOf(const std::string& tab) const;
    void copyWornFrom(const std::vector<engine::Element*>& layers);
    bool tabIs(const std::vector<std::string>& list, const char* value) const;
};

}  // namespace bellacove::game
