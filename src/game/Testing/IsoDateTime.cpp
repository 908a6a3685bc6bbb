/*
 * Converts strict date-time text to fields, fields to epoch milliseconds, and epoch milliseconds
 * back to UTC text. parse checks the shape first and the ranges after it; toEpochMillis makes no
 * range checks of its own. With an offset the result is plain day arithmetic, while local time
 * goes through an ICU calendar that knows the zone's clock changes. Both ways count in the
 * proleptic Gregorian calendar, so they agree on old dates.
 */
#include "game/Testing/IsoDateTime.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace bellacove::game::qa {
namespace {

// Reads exactly count digits, with no sign or space accepted; out is left untouched on failure.
bool digits(std::string_view text, size_t at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    int v = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
    }
    out = v;
    return true;
}

bool leap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month indexes the table, so it must be 1 to 12; parse rejects others before it checks the
// day.
int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (Hinnant's civil algorithm).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // Rounds down for negative years too: -1 gives era -1, not 0, and keeps yoe within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01 the era is 4 and doe is 135080, so
    // 584388 + 135080 - 719468 gives 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil. Day 0 gives era 4, yoe 369, doy 306 and mp 10, which is January,
// so the year moves up by one to 1970.
void civilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

int64_t floorDiv(int64_t a, int64_t b) {
    // Plain division rounds toward zero, so a negative quotient with a remainder is lowered by
    // one. Millisecond -1 thus falls on day -1 with 86399999 left over, which prints as
    // 23:59:59.999.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

std::optional<IsoDateTime> IsoDateTime::parse(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<IsoDateTime> {
        if (error) *error = "bad date-time \"" + std::string(text) + "\": " + why;
        return std::nullopt;
    };
    IsoDateTime t;
    // The length test comes first, so the fixed positions read after it exist.
    if (text.size() < 19 || !digits(text, 0, 4, t.year) || text[4] != '-' ||
        !digits(text, 5, 2, t.month) || text[7] != '-' || !digits(text, 8, 2, t.day) ||
        text[10] != 'T' || !digits(text, 11, 2, t.hour) || text[13] != ':' ||
        !digits(text, 14, 2, t.minute) || text[16] != ':' || !digits(text, 17, 2, t.second))
        return fail("expected YYYY-MM-DDTHH:MM:SS with an optional Z or +HH:MM");
    if (t.year < 1) return fail("year 0000 does not exist");
    if (t.month < 1 || t.month > 12) return fail("no month " + std::to_string(t.month));
    if (t.day < 1 || t.day > daysInMonth(t.year, t.month)) return fail("no such day in that month");
    if (t.hour > 23 || t.minute > 59 || t.second > 59) return fail("no such time of day");
    std::string_view rest = text.substr(19);
    if (rest == "Z") {
        t.offsetMinutes = 0;
    } else if (!rest.empty()) {
        int oh = 0, om = 0;
        if (rest.size() != 6 || (rest[0] != '+' && rest[0] != '-') || !digits(rest, 1, 2, oh) ||
            rest[3] != ':' || !digits(rest, 4, 2, om))
            return fail("the offset must be Z, +HH:MM or -HH:MM");
        if (oh > 23 || om > 59) return fail("no such offset");
        // The sign covers hours and minutes together: -03:30 is -210, not -150.
        t.offsetMinutes = (rest[0] == '-' ? -1 : 1) * (oh * 60 + om);
    }
    return t;
}

int64_t IsoDateTime::toEpochMillis(const std::string& timeZone) const {
    int64_t civilSeconds =
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 +
        hour * 3600 + minute * 60 + second;
    // Offsets count east of UTC and are therefore subtracted: 12:00 at +02:00 is 10:00 UTC.
    if (offsetMinutes) return (civilSeconds - *offsetMinutes * 60) * 1000;
    std::string zoneId = timeZone.empty() ? "UTC" : timeZone;
    std::unique_ptr<icu::TimeZone> zone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId)));
    // ICU answers an unrecognised name with its "unknown" zone rather than null, so both are
    // tested.
    if (!zone || *zone == icu::TimeZone::getUnknown())
        throw std::invalid_argument("unknown time zone \"" + zoneId + "\"");
    UErrorCode status = U_ZERO_ERROR;
    // The calendar adopts the zone, hence the release.
    icu::GregorianCalendar calendar(zone.release(), status);
    if (U_FAILURE(status))
        throw std::invalid_argument("no calendar for time zone \"" + zoneId + "\"");
    // Proleptic Gregorian throughout, like the parser; of a repeated hour, the first.
    calendar.setGregorianChange(-1e300, status);
    calendar.setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    // Where clocks jump from 02:00 to 03:00, a local 02:30 becomes 03:00.
    calendar.setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    // A new calendar holds the current time; without clearing, its milliseconds would stay in the
    // result.
    calendar.clear();
    // ICU counts months from 0.
    calendar.set(year, month - 1, day, hour, minute, second);
    UDate millis = calendar.getTime(status);
    if (U_FAILURE(status))
        throw std::invalid_argument("cannot place the local time in \"" + zoneId + "\"");
    return static_cast<int64_t>(millis);
}

std::string IsoDateTime::formatUtc(int64_t epochMillis) {
    int64_t days = floorDiv(epochMillis, 86400000);
    int64_t ms = epochMillis - days * 86400000;
    int64_t y = 0;
    unsigned m = 0, d = 0;
    civilFromDays(days, y, m, d);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02d:%02d:%02d.%03dZ",
                  static_cast<long long>(y), m, d, static_cast<int>(ms / 3600000),
                  static_cast<int>(ms / 60000 % 60), static_cast<int>(ms / 1000 % 60),
                  static_cast<int>(ms % 1000));
    return buf;
}

}  // namespace bellacove::game::qa
