/*
 * Turns a locale name into the English language name by which the rest of the program knows it.
 * The environment lookup picks one variable's text and hands it to the locale lookup, which cuts
 * it into a language code and subtags. Chinese goes to a helper that weighs script and region;
 * other codes are looked up in a fixed table. Nothing is cached, so each call reads the
 * environment anew.
 */
#include "platform/Device.h"

#include <cstdlib>
#include <utility>

namespace bellacove::platform {
namespace {

struct Language {
    std::string_view code;  ///< ISO 639-1, plus the old codes glibc and Java still use
    std::string_view name;
};

// Codes must be lower case, because the lookup lowers its input and then compares exactly. Several
// codes may share one name. Chinese has no entry here, since "zh" is handled before the table is
// searched.
constexpr Language kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},
    {"be", "Belarusian"},    {"bg", "Bulgarian"},     {"ca", "Catalan"},
    {"cs", "Czech"},         {"da", "Danish"},        {"nl", "Dutch"},
    {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},         {"he", "Hebrew"},        {"iw", "Hebrew"},
    {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
    {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},
    {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},
    {"ru", "Russian"},       {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"bs", "SerboCroatian"}, {"sh", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},
    {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},    {"hi", "Hindi"},
};

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string chinese(std::string_view subtags) {
    // A script subtag settles it; otherwise the region does.
    bool simplified = false;
    bool traditional = false;
    while (!subtags.empty()) {
        const size_t cut = subtags.find_first_of("_-");
        const std::string tag = lower(subtags.substr(0, cut));
        subtags = cut == std::string_view::npos ? std::string_view() : subtags.substr(cut + 1);
        // Returning at once lets a script win even when it follows a region: "TW-Hans" is
        // simplified although traditional was already noted.
        if (tag == "hans") return "ChineseSimplified";
        if (tag == "hant") return "ChineseTraditional";
        if (tag == "cn" || tag == "sg") simplified = true;
        if (tag == "tw" || tag == "hk" || tag == "mo") traditional = true;
    }
    if (simplified) return "ChineseSimplified";
    if (traditional) return "ChineseTraditional";
    return "Chinese";
}

}  // namespace

std::string Device::languageFromLocale(std::string_view posixLocale) {
    // The codeset and modifier go first, or "zh_TW.UTF-8" would yield the subtag "tw.utf-8", which
    // matches no region.
    const std::string_view name = posixLocale.substr(0, posixLocale.find_first_of(".@"));
    const size_t cut = name.find_first_of("_-");
    const std::string language = lower(name.substr(0, cut));
    const std::string_view subtags =
        cut == std::string_view::npos ? std::string_view() : name.substr(cut + 1);
    if (language == "zh") return chinese(subtags);
    for (const Language& entry : kLanguages) {
        if (entry.code == language) return std::string(entry.name);
    }
    return "Unknown";
}

std::string Device::languageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, but the first non-empty one decides even if it is
        // unlisted: LC_ALL=C gives "Unknown" without a look at LANG or LANGUAGE.
        if (value != nullptr && *value != '\0') return languageFromLocale(value);
    }
    const char* list = std::getenv("LANGUAGE");
    if (list == nullptr) return "Unknown";
    const std::string_view entries(list);
    // LANGUAGE is a colon-separated list, so "de:en" is read as "de"; without a colon the whole
    // text is taken.
    return languageFromLocale(entries.substr(0, entries.find(':')));
}

}  // namespace bellacove::platform
