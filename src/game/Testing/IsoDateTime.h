#pragma once
// The date-times of QA scripts and of the driver's --clock option: the strict form
// YYYY-MM-DDTHH:MM:SS with an optional "Z" or "+HH:MM" / "-HH:MM". Without an offset the
// time is local to the time zone the game runs in, so a script reads like the device's clock.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bellacove::game::qa {

class IsoDateTime {
public:
    /// Nullopt, with the reason in *error, unless the whole text is in the strict form and
    /// names a real date and time (no 31 April, no 25:00; leap years counted).
    static std::optional<IsoDateTime> parse(std::string_view text, std::string* error = nullptr);

    /// Milliseconds since the Unix epoch. Without an offset the fields are local time in the
    /// IANA zone timeZone (empty: UTC); a local time skipped by a clock change moves forward.
    /// Throws std::invalid_argument for an unknown zone.
    int64_t toEpochMillis(const std::string& timeZone) const;

    /// The UTC form "2026-12-22T10:00:00.000Z" of an epoch time, for results.
    static std::string formatUtc(int64_t epochMillis);

    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::optional<int> offsetMinutes;  ///< east of UTC; empty: local time
};

}  // namespace bellacove::game::qa
