#pragma once
// What the game asks of the device: its screen and its language, the language given as one
// of the English names the title scene matches ("Korean", "ChineseSimplified", "Unknown").

#include <string>
#include <string_view>

namespace bellacove::platform {

struct DeviceFacts {
    int screenWidth = 0;
    int screenHeight = 0;
    std::string language = "Unknown";
};

class Device {
public:
    /// "ko_KR.UTF-8" gives "Korean", "zh_TW" "ChineseTraditional", "pt_BR" "Portuguese";
    /// POSIX and BCP 47 spellings both; "C", "POSIX", empty or unlisted gives "Unknown".
    static std::string languageFromLocale(std::string_view posixLocale);

    /// The messages locale: LC_ALL, LC_MESSAGES, LANG, first one set; then the first entry
    /// of LANGUAGE.
    static std::string languageFromEnvironment();
};

}  // namespace bellacove::platform
