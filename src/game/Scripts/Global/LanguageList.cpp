/*
 * Shows one entry of the language list and applies it. Each time the button is enabled it takes
 * its position from its tag and styles itself by comparing that entry's code with the saved
 * language. A press saves the code and reloads the game from Title through GameSceneManager, using
 * the index that onEnable left behind.
 */
#include "game/Scripts/Global/LanguageList.h"

#include <charconv>
#include <string>

#include "engine/Element.h"
#include "game/Scripts/Global/GameSceneManager.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SettingsManager.h"

namespace bellacove::game {

LanguageList::LanguageList() {
    expose("text_Description", text_Description);
}

void LanguageList::onCreate() {
    element().setActive(false);
}

void LanguageList::onEnable() {
    const std::string& tag = element().tag();
    int i = 0;
    // A tag of "3" gives 3; an empty or non-numeric tag leaves i at 0, so the button stands for
    // the first language.
    std::from_chars(tag.data(), tag.data() + tag.size(), i);
    index = i;
    const auto& codes = SettingsManager::strList_Code;
    const auto& names = SettingsManager::strList_Description;
    // Both lists are indexed below, so a position past the end of either leaves the button's look
    // untouched.
    if (index < 0 || static_cast<size_t>(index) >= codes.size() ||
        static_cast<size_t>(index) >= names.size())
        return;
    bool selected = saved::language.get() == codes[static_cast<size_t>(index)];
    element().sprite().path = selected ? "UI/UI_Confirm_Active" : "UI/UI_Confirm_Inactive";
    if (text_Description)
        text_Description->text().text =
            std::string(selected ? "<color=#ffffff>" : "<color=#252525>") +
            names[static_cast<size_t>(index)] + "</color>";
    // White on the green of the chosen language needs a rim to read (1.5:1 alone).
    if (text_Description)
        text_Description->text().outline =
            selected ? engine::Color::fromRgba8(0x2F, 0x6F, 0x54) : engine::Color{0, 0, 0, 0};
}

void LanguageList::Btn_ChangeLanguage() {
    const auto& codes = SettingsManager::strList_Code;
    if (index < 0 || static_cast<size_t>(index) >= codes.size()) return;
    saved::language.set(codes[static_cast<size_t>(index)]);
    if (GameSceneManager::instance) GameSceneManager::instance->LoadScene("Title");
}

}  // namespace bellacove::game
