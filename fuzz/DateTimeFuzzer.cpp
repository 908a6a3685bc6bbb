// The general date-time text of a few cultures and zones. The first byte picks the culture,
// the second what the rest is: a text to parse, or eight bytes of a moment to format. A text
// that parses names a whole second and, between 1900 and 9999, formats to a text that
// parses to it again; a moment in those years comes back to its second. The text has no
// offset, so in the hour a clock change repeats both moments write one text: there the
// text, not the moment, must come back.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "platform/Culture.h"

namespace {

using bellacove::platform::Culture;

// 1900-01-02 and 9999-12-30 UTC: inside the range in every zone.
constexpr int64_t kFirst = -2208902400000;
constexpr int64_t kLast = 253402128000000;

std::vector<Culture>& cultures() {
    static std::vector<Culture> all = [] {
        std::vector<Culture> list;
        list.emplace_back("en_US", "America/New_York");
        list.emplace_back("de_DE", "Europe/Berlin");
        list.emplace_back("ko_KR", "Asia/Seoul");
        list.emplace_back("ja_JP", "UTC");
        list.emplace_back("fr_FR", "Europe/Paris");
        list.emplace_back("ar_EG", "Africa/Cairo");
        return list;
    }();
    return all;
}

int64_t floorSecond(int64_t millis) {
    const int64_t rest = millis % 1000;
    return millis - (rest < 0 ? rest + 1000 : rest);
}

void checkMoment(const Culture& culture, int64_t moment) {
    const std::string text = culture.formatDateTime(moment);
    const std::optional<int64_t> back = culture.parseDateTime(text);
    FUZZ_CHECK(back.has_value());
    if (*back != floorSecond(moment)) {
        FUZZ_CHECK(culture.formatDateTime(*back) == text);
    }
}

void checkText(const Culture& culture, std::string_view text) {
    const std::optional<int64_t> moment = culture.parseDateTime(text);
    if (!moment) return;
    FUZZ_CHECK(*moment % 1000 == 0);
    // Years before 100 fall into ICU's two-digit-year window when read back; no save of
    // this game is that old.
    if (*moment < kFirst || *moment > kLast) return;
    const std::string written = culture.formatDateTime(*moment);
    const std::optional<int64_t> again = culture.parseDateTime(written);
    FUZZ_CHECK(again.has_value());
    if (*again != *moment) FUZZ_CHECK(culture.formatDateTime(*again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const Culture& culture = cultures()[data[0] % cultures().size()];
    const std::string_view rest = bellacove::fuzz::asText(data + 2, size - 2);
    if (data[1] % 2 == 0) {
        checkText(culture, rest);
        return 0;
    }
    uint64_t bits = 0;
    std::memcpy(&bits, rest.data(), std::min(rest.size(), sizeof bits));
    const auto span = static_cast<uint64_t>(kLast - kFirst);
    checkMoment(culture, kFirst + static_cast<int64_t>(bits % span));
    return 0;
}
