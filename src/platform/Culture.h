#pragma once
// The device's culture, through ICU: "N0" numbers, the general date-time text (short date,
// time with seconds) and its parsing, number parsing the way the data tables need it, and
// the game's colour texts. Not for concurrent use: ICU's date formatter keeps state.

#include <unicode/uversion.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/FloatParse.h"

U_NAMESPACE_BEGIN
class DateFormat;
class NumberFormat;
U_NAMESPACE_END

namespace bellacove::platform {

class Culture {
public:
    /// The formatting locale of the environment: LC_ALL, LC_NUMERIC, LC_TIME, LANG, first
    /// one set; without codeset and modifier ("de_DE.UTF-8@euro" gives "de_DE"); "C",
    /// "POSIX" or nothing gives "en_US".
    static std::string localeFromEnvironment();
    /// The IANA zone the process runs in ("Europe/Berlin"; "UTC" when it cannot tell).
    static std::string processTimeZoneId();

    /// timeZoneId: an IANA zone such as "UTC" or "Asia/Seoul"; empty means the process's
    /// zone. Throws std::invalid_argument for an unknown zone.
    explicit Culture(std::string locale, std::string timeZoneId = {});
    ~Culture();
    Culture(Culture&&) noexcept;
    Culture& operator=(Culture&&) noexcept;

    const std::string& locale() const { return locale_; }

    /// Digit grouping of the culture, no decimals, Latin digits in every culture: "1,200",
    /// "1.200", "1\u202F200".
    std::string formatN0(int64_t value) const;

    /// Local date and time with seconds in the culture's short form, years in full.
    std::string formatDateTime(int64_t epochMillis) const;
    /// The local day of the month, 1 to 31, in the culture's time zone.
    int dayOfMonth(int64_t epochMillis) const;
    /// The same form back to epoch milliseconds; nullopt unless the whole text matches, and
    /// for any text longer than kMaxDateTimeBytes. A wall time that a clock change repeats
    /// reads as its later occurrence, unless that lies after notAfter and the earlier does
    /// not (a moment saved in the past is read as one that is not in the future).
    std::optional<int64_t> parseDateTime(std::string_view text,
                                         std::optional<int64_t> notAfter = std::nullopt) const;
    static constexpr size_t kMaxDateTimeBytes = 128;

    /// Leading and trailing white space, a leading sign (the culture's, U+2212 or ASCII),
    /// group separators in the integer part (any kind of space for a space-like one), the
    /// culture's decimal separator and an exponent, or infinity or NaN by name; nullopt for
    /// anything else. Out-of-range values give infinity or zero. FloatParser with
    /// the culture's options; does not allocate for short texts.
    std::optional<float> parseFloat(std::string_view text) const;

    char32_t decimalSeparator() const { return decimalSeparator_; }
    char32_t groupSeparator() const { return groupSeparator_; }

    /// "#RRGGBB" or "#RRGGBBAA", hex digits in either case; alpha 255 when not given.
    static std::optional<Rgba> parseHtmlColor(std::string_view text);
    /// Six upper-case hex digits, no "#": the form saved tints use.
    static std::string toHex6(Rgba color);

private:
    std::string locale_;
    std::unique_ptr<icu::NumberFormat> number_;
    std::unique_ptr<icu::DateFormat> dateTime_;
    char32_t decimalSeparator_ = U'.';
    char32_t groupSeparator_ = U',';
    FloatParser floats_;
};

}  // namespace bellacove::platform
