#pragma once
// Every fixed interface text is a numbered row of "CSV/SystemMessage"; DataText looks one up
// in the saved language and leaves it in stringSystemMessage for the caller to show.

#include <string>

#include "engine/Component.h"

namespace bellacove::game {

class SystemTextManager : public engine::Component {
public:
    static SystemTextManager* instance;
    /// The message of the last successful lookup; empty when there is none.
    static std::string stringSystemMessage;

    ~SystemTextManager() override;
    std::string_view typeName() const override { return "SystemTextManager"; }
    void onCreate() override;

    /// Reads the table anew; the last row with the id wins; an unknown id keeps the old text.
    static void DataText(int sendId);
    /// DataText, then the current message (what nearly every caller does next).
    static const std::string& Text(int sendId);
    /// The BCP 47 tag of a language code of "CSV/Language" ("Ja" -> "ja"), which picks the
    /// faces and line-break rules the texts are drawn with.
    static std::string LanguageTag(const std::string& code);
    /// Tells the host the saved language, so every text is drawn as that language's.
    static void ApplyTextLanguage();
};

}  // namespace bellacove::game
