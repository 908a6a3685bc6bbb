/*
 * Finds numbered messages in the table of the saved language and leaves the result in one static
 * string, which the next successful lookup replaces. The lookups are static and work without an
 * instance. Creating the component clears that string and passes the saved language to the host as
 * a tag.
 */
#include "game/Scripts/Global/SystemTextManager.h"

#include <cctype>

#include "engine/Host.h"
#include "game/Platform/Services.h"
#include "game/Scripts/Global/Catalogue.h"
#include "game/Scripts/Global/DataTable.h"
#include "game/Scripts/Global/SavedKeys.h"
#include "platform/PreferencesStore.h"

namespace bellacove::game {

SystemTextManager* SystemTextManager::instance = nullptr;
std::string SystemTextManager::stringSystemMessage;

SystemTextManager::~SystemTextManager() {
    releaseInstance(instance);
}

void SystemTextManager::onCreate() {
    // The first component keeps the role; a later one does not replace it.
    if (!instance) instance = this;
    stringSystemMessage.clear();
    ApplyTextLanguage();
}

std::string SystemTextManager::LanguageTag(const std::string& code) {
    std::string tag = code;
    // The cast to unsigned char matters: tolower is undefined for negative char values.
    for (char& c : tag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (tag == "zh") return "zh-Hans";  // the table's Chinese is simplified
    // An empty code falls back to "en", while "Ko" becomes "ko".
    return tag.empty() ? "en" : tag;
}

void SystemTextManager::ApplyTextLanguage() {
    game::host().setTextLanguage(LanguageTag(saved::language.get()));
}

void SystemTextManager::DataText(int sendId) {
    for (const SystemMessageRow& row : Catalogue::systemMessages(saved::language.get())) {
        int id = *row.id;
        // Every row's message must be text, the matching one or not; only a match is copied.
        const std::string& message = *row.message;
        if (id == sendId) stringSystemMessage = message;
    }
}

const std::string& SystemTextManager::Text(int sendId) {
    DataText(sendId);
    return stringSystemMessage;
}

}  // namespace bellacove::game
