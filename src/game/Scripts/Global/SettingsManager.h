#pragma once
// The settings panel: the sound switch, the language picker, the privacy page, the privacy
// options form of the consent service and the game's social page.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace bellacove::game {

class SettingsManager : public engine::Component {
public:
    static SettingsManager* instance;
    /// The "code" and "description" cells of CSV/Language, entry i from row i.
    static std::vector<std::string> strList_Code;
    static std::vector<std::string> strList_Description;

    engine::Element* panel_Settings = nullptr;
    engine::Element* text_Title = nullptr;
    engine::Element* text_Description = nullptr;
    engine::Element* text_Sound = nullptr;
    engine::Element* text_Language = nullptr;
    engine::Element* text_Privacy = nullptr;
    engine::Element* text_SelectedLanguage = nullptr;
    engine::Element* btn_Sound = nullptr;
    engine::Element* panel_Language = nullptr;
    std::vector<engine::Element*> btnList_Language;
    engine::Element* _privacyButton = nullptr;
    engine::Element* text_PickerTitle = nullptr;  ///< the picker's ribbon: message 504
    int sound = 0;                                ///< 0 = on, 1 = off, as last read or written

    SettingsManager();
    ~SettingsManager() override;
    std::string_view typeName() const override { return "SettingsManager"; }
    void onCreate() override;
    void onStart() override;

    void Btn_OpenSettings();
    void Btn_CloseSettings();
    void Btn_Sound();
    void Btn_OpenSelectLanguage();
    void Btn_CloseSelectLanguage();
    void Btn_OpenPrivacy();
    void Btn_OpenGDPR();
    void Btn_OpenInstagram();

    void CheckSound();
    void DataLanguage();

private:
    void refreshPrivacyButton();
};

}  // namespace bellacove::game
