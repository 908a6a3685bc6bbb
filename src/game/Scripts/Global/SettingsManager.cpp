/*
 * Runs the settings panel: it shows the saved sound and language each time the panel opens, writes
 * the sound switch back, and leads on to outside pages or the consent form. onStart has to run
 * before the panel is opened, because it fills the two static language lists that Btn_OpenSettings
 * searches. Btn_OpenSettings in turn loads the sound value that Btn_Sound flips. The privacy
 * button is refreshed at start, at each opening and once the consent form reports back, as the
 * service's answer can change in between.
 */
#include "game/Scripts/Global/SettingsManager.h"

#include "engine/Element.h"
#include "engine/Host.h"
#include "engine/Log.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/AudioManager.h"
#include "game/Scripts/Global/BgmManager.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/DataTable.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "game/Scripts/Main/Main/CatMessageManager.h"
#include "platform/Browser.h"
#include "platform/ConsentService.h"
#include "platform/MainThreadDispatcher.h"

namespace bellacove::game {

SettingsManager* SettingsManager::instance = nullptr;
std::vector<std::string> SettingsManager::strList_Code;
std::vector<std::string> SettingsManager::strList_Description;

SettingsManager::SettingsManager() {
    expose("panel_Settings", panel_Settings);
    expose("text_Title", text_Title);
    expose("text_Description", text_Description);
    expose("text_Sound", text_Sound);
    expose("text_Language", text_Language);
    expose("text_Privacy", text_Privacy);
    expose("text_SelectedLanguage", text_SelectedLanguage);
    expose("btn_Sound", btn_Sound);
    expose("panel_Language", panel_Language);
    expose("btnList_Language", btnList_Language);
    expose("_privacyButton", _privacyButton);
    expose("text_PickerTitle", text_PickerTitle);
}

// The queued step in Btn_OpenGDPR tests instance before using it, so the pointer must not outlive
// the panel.
SettingsManager::~SettingsManager() {
    releaseInstance(instance);
}

void SettingsManager::onCreate() {
    claimInstance(instance);
}

void SettingsManager::onStart() {
    // Hidden first: a broken table ends the rest, and must not leave a panel over the hub.
    if (panel_Settings) panel_Settings->setActive(false);
    if (panel_Language) panel_Language->setActive(false);
    refreshPrivacyButton();
    // The tag is the button's position written as text, so the first button carries "0".
    for (size_t i = 0; i < btnList_Language.size(); ++i)
        btnList_Language[i]->setTag(std::to_string(i));
    DataLanguage();
    // SystemTextManager::Text returns a reference to one shared string that the next lookup
    // overwrites, so each caption is copied into its element before the next is fetched. A missing
    // element is skipped.
    auto set = [](engine::Element* e, const std::string& text) {
        if (e) e->text().text = text;
    };
    set(text_Title, "● " + SystemTextManager::Text(207));
    set(text_Description, "★ " + SystemTextManager::Text(502));
    set(text_Sound, SystemTextManager::Text(503));
    set(text_Language, SystemTextManager::Text(504));
    set(text_Privacy, SystemTextManager::Text(505));
    set(text_PickerTitle, "● " + SystemTextManager::Text(504));
}

void SettingsManager::DataLanguage() {
    // The lists are static and outlast the component; without clearing, a second start would
    // append every language again.
    strList_Code.clear();
    strList_Description.clear();
    for (const LanguageRow& row : Catalogue::languages()) {
        // Both lists grow in step, so one index gives a language's code and its description.
        strList_Code.emplace_back(*row.code);
        strList_Description.emplace_back(*row.description);
    }
}

void SettingsManager::CheckSound() {
    sound = saved::sound.get();
    // Any value other than 0 shows the off picture, since 0 stands for sound on.
    if (btn_Sound) btn_Sound->sprite().path = sound != 0 ? "UI/UI_Button_Off" : "UI/UI_Button_On";
}

void SettingsManager::Btn_OpenSettings() {
    CheckSound();
    std::string code = saved::language.get();
    if (text_SelectedLanguage) {
        // Cleared first so that a saved code found in no row leaves the label empty instead of
        // showing an earlier language. If the code sits at index 2, the label gets
        // strList_Description[2]; with duplicate codes the last one wins.
        text_SelectedLanguage->text().text.clear();
        for (size_t i = 0; i < strList_Code.size() && i < strList_Description.size(); ++i)
            if (strList_Code[i] == code)
                text_SelectedLanguage->text().text = strList_Description[i];
    }
    // The consent service may have settled since the scene started.
    refreshPrivacyButton();
    if (panel_Settings) panel_Settings->setActive(true);
    if (AudioManager::instance) AudioManager::instance->PlayPaperSound();
}

void SettingsManager::Btn_CloseSettings() {
    if (panel_Settings) panel_Settings->setActive(false);
}

void SettingsManager::Btn_Sound() {
    // Flips the member, not a fresh read of the saved value, so CheckSound must have run since the
    // value last changed elsewhere. From 1 (off) it goes to 0 with the on picture, and from 0 to 1
    // with the off picture.
    if (sound == 1) {
        if (btn_Sound) btn_Sound->sprite().path = "UI/UI_Button_On";
        saved::sound.set(0);
        sound = 0;
    } else if (sound == 0) {
        if (btn_Sound) btn_Sound->sprite().path = "UI/UI_Button_Off";
        saved::sound.set(1);
        sound = 1;
    }
    // Comes after the new value is saved and stored in the member, so the music manager is called
    // with the switch already settled.
    if (BgmManager::instance) BgmManager::instance->BGMOnOrOff();
}

void SettingsManager::Btn_OpenSelectLanguage() {
    if (panel_Language) panel_Language->setActive(true);
    for (engine::Element* b : btnList_Language) b->setActive(true);
    if (AudioManager::instance) AudioManager::instance->PlayPaperSound();
}

void SettingsManager::Btn_CloseSelectLanguage() {
    if (panel_Language) panel_Language->setActive(false);
}

void SettingsManager::Btn_OpenPrivacy() {
    // The comparison is case-sensitive: just "Ko" picks the Korean page, and any other code, an
    // empty one included, gets the general page.
    std::string page =
        saved::language.get() == "Ko" ? config("pages.privacyKo") : config("pages.privacy");
    if (!platform::Browser::open(page))
        engine::logError("could not open the page \"" + page + "\"");
}

void SettingsManager::Btn_OpenInstagram() {
    std::string page = config("pages.social");
    if (!platform::Browser::open(page))
        engine::logError("could not open the page \"" + page + "\"");
}

void SettingsManager::Btn_OpenGDPR() {
    platform::ConsentService* consent = services().consent;
    if (!consent) return;
    engine::logInfo("Showing privacy options form.");
    platform::MainThreadDispatcher* queue = services().dispatcher;
    // The callback captures the queue pointer by value and not this, since the panel may be gone
    // when the form reports back. The error text is copied into the posted job because that job
    // can run after the callback has returned.
    consent->showPrivacyOptionsForm([queue](std::string error) {
        queue->post([error] {
            // The panel may have ended with its scene while the form showed.
            if (!instance) return;
            if (!error.empty()) {
                engine::logError("Error showing privacy options form with error: " + error);
                if (CatMessageManager::instance)
                    CatMessageManager::instance->OpenSystemMessage(321);
            }
            instance->refreshPrivacyButton();
        });
    });
}

void SettingsManager::refreshPrivacyButton() {
    platform::ConsentService* consent = services().consent;
    // With no consent service the button keeps the state it already has.
    if (!_privacyButton || !consent) return;
    _privacyButton->button().pressable =
        consent->privacyOptionsRequirement() == platform::ConsentService::PrivacyOptions::Required;
}

}  // namespace bellacove::game
