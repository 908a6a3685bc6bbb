#include "game/Scripts/Global/SavedKeys.h"

namespace bellacove::game::saved {
namespace {

bool isDecimal(std::string_view s) {
    if (s.empty() || (s.size() > 1 && s[0] == '0')) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool fits(Form form, std::string_view suffix) {
    switch (form) {
        case Form::Plain:
            return suffix.empty();
        case Form::Index:
            return isDecimal(suffix);
        case Form::Name:
            return !suffix.empty();
        case Form::IndexName:
            // The slot's digits run straight into the name, and item names may begin with
            // digits too: a leading digit other than 0 is all that can be told.
            return suffix.size() > 1 && suffix[0] >= '1' && suffix[0] <= '9';
        case Form::Code:
            return false;
    }
    return false;
}

}  // namespace

ComposedKey<Kind::Int> myMoney(std::string_view moneyType) {
    return {"saveMy", moneyType};
}

ComposedKey<Kind::Int> shopMoney(std::string_view moneyType) {
    return {"saveShopMoney", moneyType};
}

ComposedKey<Kind::Int> managementFlag(std::string_view saveCode) {
    return {listed("save", Kind::Int, Form::Code)->name, saveCode};
}

Match find(std::string_view key) {
    Match best;
    for (const KeyInfo& k : kCatalogue) {
        if (!key.starts_with(k.name)) continue;
        const std::string_view suffix = key.substr(k.name.size());
        if (!fits(k.form, suffix)) continue;
        if (!best || k.name.size() > best.info->name.size()) best = {&k, suffix};
    }
    return best;
}

std::string shownText(std::string text) {
    size_t points = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Each byte that is not a continuation byte starts a code point.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (points++ == kShownCodePoints) {
            text.resize(i);
            break;
        }
    }
    return text;
}

}  // namespace bellacove::game::saved
