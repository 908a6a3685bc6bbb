/*
 * Checks how a locale string, handed over directly or found in the environment, becomes a language
 * name. Two tests run tables of pairs through Device::languageFromLocale, one with awkward
 * spellings and one with a plain code for each language. The last test sets the locale variables
 * through ScopedEnv and asks Device::languageFromEnvironment. Each environment case has its own
 * block, so one ScopedEnv is gone before the next is made.
 */
#include "platform/Device.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace bellacove::platform {
namespace {

// Letter case, encoding and modifier do not change these results: AF_za is Afrikaans and
// de_AT@euro is German. Chinese looks further, at the script and then the region. The whole code
// has to match, so kok_IN must not pass for ko, nor fil_PH for fi.
TEST(DeviceTest, LocaleMapsToTheTitleSceneLanguageNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR.UTF-8", "Korean"},
        {"ko", "Korean"},
        {"ja_JP", "Japanese"},
        {"en_GB.UTF-8", "English"},
        {"en_US", "English"},
        {"pt_BR", "Portuguese"},
        {"de_AT@euro", "German"},
        {"zh_CN.GB2312", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh-Hans", "ChineseSimplified"},
        {"zh_Hans_HK", "ChineseSimplified"},  // the script wins over the region
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},
        {"zh", "Chinese"},
        {"sr_RS@latin", "SerboCroatian"},
        {"hr_HR", "SerboCroatian"},
        {"bs_BA", "SerboCroatian"},
        {"nb_NO", "Norwegian"},
        {"nn_NO", "Norwegian"},
        {"no", "Norwegian"},
        {"he_IL", "Hebrew"},
        {"iw_IL", "Hebrew"},
        {"fo_FO", "Faroese"},
        {"eu_ES", "Basque"},
        {"hi_IN", "Hindi"},
        {"vi_VN", "Vietnamese"},
        {"AF_za", "Afrikaans"},
        {"C", "Unknown"},
        {"C.UTF-8", "Unknown"},
        {"POSIX", "Unknown"},
        {"", "Unknown"},
        {"fil_PH", "Unknown"},
        {"xx_YY", "Unknown"},
        {"kok_IN", "Unknown"},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(Device::languageFromLocale(locale), language) << locale;
    }
}

TEST(DeviceTest, EveryListedLanguageIsReachable) {
    const std::pair<const char*, const char*> codes[] = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},    {"eu", "Basque"},        {"be", "Belarusian"},
        {"bg", "Bulgarian"},  {"ca", "Catalan"},   {"cs", "Czech"},         {"da", "Danish"},
        {"nl", "Dutch"},      {"en", "English"},   {"et", "Estonian"},      {"fo", "Faroese"},
        {"fi", "Finnish"},    {"fr", "French"},    {"de", "German"},        {"el", "Greek"},
        {"he", "Hebrew"},     {"hu", "Hungarian"}, {"is", "Icelandic"},     {"id", "Indonesian"},
        {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},        {"lv", "Latvian"},
        {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"pl", "Polish"},        {"pt", "Portuguese"},
        {"ro", "Romanian"},   {"ru", "Russian"},   {"sr", "SerboCroatian"}, {"sk", "Slovak"},
        {"sl", "Slovenian"},  {"es", "Spanish"},   {"sv", "Swedish"},       {"th", "Thai"},
        {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"},    {"hi", "Hindi"},
    };
    // XX is no listed region, so a hit shows that the two-letter code alone picks the language: af
    // is asked as af_XX.UTF-8.
    for (const auto& [code, language] : codes) {
        EXPECT_EQ(Device::languageFromLocale(std::string(code) + "_XX.UTF-8"), language) << code;
    }
}

TEST(DeviceTest, EnvironmentFollowsPosixPrecedence) {
    using test::ScopedEnv;
    const auto none = std::nullopt;
    {
        ScopedEnv env{{"LC_ALL", "ko_KR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "fr_FR"}};
        EXPECT_EQ(Device::languageFromEnvironment(), "Korean");
    }
    {
        // An empty LC_ALL counts as unset, so the search moves on and de_DE gives German.
        ScopedEnv env{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "fr_FR"}};
        EXPECT_EQ(Device::languageFromEnvironment(), "German");
    }
    {
        // A usable LANG wins over LANGUAGE here, unlike in gettext, where LANGUAGE comes first.
        ScopedEnv env{{"LC_ALL", none},
                      {"LC_MESSAGES", none},
                      {"LANG", "ja_JP.UTF-8"},
                      {"LANGUAGE", "ko:en"}};
        EXPECT_EQ(Device::languageFromEnvironment(), "Japanese");
    }
    {
        // LANGUAGE is a colon-separated list in order of preference; its first entry, pt_BR,
        // decides.
        ScopedEnv env{
            {"LC_ALL", none}, {"LC_MESSAGES", none}, {"LANG", none}, {"LANGUAGE", "pt_BR:en"}};
        EXPECT_EQ(Device::languageFromEnvironment(), "Portuguese");
    }
    {
        // C is a value like any other, so the search ends at LC_ALL with Unknown and does not go
        // on to the ko in LANGUAGE.
        ScopedEnv env{{"LC_ALL", "C"}, {"LANGUAGE", "ko"}};
        EXPECT_EQ(Device::languageFromEnvironment(), "Unknown");
    }
    {
        ScopedEnv env{{"LC_ALL", none}, {"LC_MESSAGES", none}, {"LANG", none}, {"LANGUAGE", none}};
        EXPECT_EQ(Device::languageFromEnvironment(), "Unknown");
    }
}

}  // namespace
}  // namespace bellacove::platform
