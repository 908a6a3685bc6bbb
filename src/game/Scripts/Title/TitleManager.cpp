/*
 * Settles the interface language when none is saved and moves on to the next scene. onCreate does
 * the first and onStart the second, both judging by saved values: a stored language is left alone,
 * and a nonzero saved intro value leads straight to the main scene.
 */
#include "game/Scripts/Title/TitleManager.h"

#include "game/Platform/Services.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/GameSceneManager.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "game/Scripts/Global/SystemTextManager.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

TitleManager* TitleManager::instance = nullptr;

TitleManager::~TitleManager() {
    releaseInstance(instance);
}

void TitleManager::onCreate() {
    instance = this;
    if (!saved::language.has()) DataLanguage();
}

void TitleManager::onStart() {
    const char* next = saved::intro.get() != 0 ? "Main" : "Intro";
    if (GameSceneManager::instance) GameSceneManager::instance->LoadScene(next);
}

void TitleManager::DataLanguage() {
    const std::string& device = services().deviceLanguage;
    // No early exit: when two rows name the same language the later one stays.
    for (const LanguageRow& row : Catalogue::languages()) {
        const std::string& code = *row.code;
        const std::string& language = *row.language;
        if (device == language) saved::language.set(code);
    }
    // Without a matching row nothing was stored above, so the fallback goes in before the texts
    // are switched.
    if (!saved::language.has()) saved::language.set("En");
    SystemTextManager::ApplyTextLanguage();
}

}  // namespace bellacove::game
