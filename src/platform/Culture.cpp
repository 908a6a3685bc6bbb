/*
 * Formats and reads numbers and dates by the rules of one locale and time zone, using ICU. The
 * constructor does the setup: it builds the number format, the date format and the syntax for
 * typed floats, and throws if the locale, zone or ICU data cannot be used. The formatting and
 * parsing methods then work from those members, and where a call needs different calendar settings
 * it changes a clone. The colour helpers at the end need no locale and keep no state.
 */
#include "platform/Culture.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/parsepos.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/ucal.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace bellacove::platform {
namespace {

using namespace std::string_view_literals;

constexpr char16_t kNoBreakSpace = 0x00A0;
constexpr char16_t kNarrowNoBreakSpace = 0x202F;

std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string symbol(const icu::DecimalFormatSymbols& symbols,
                   icu::DecimalFormatSymbols::ENumberFormatSymbol which) {
    return toUtf8(symbols.getSymbol(which));
}

char32_t firstCodePoint(const icu::UnicodeString& text) {
    return text.isEmpty() ? 0 : static_cast<char32_t>(text.char32At(0));
}

bool isWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trimWhite(std::string_view text) {
    while (!text.empty() && isWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhite(text.back())) text.remove_suffix(1);
    return text;
}

/// Full years instead of two digits, so every date survives the round trip; plain spaces
/// instead of no-break ones, so the text does not depend on the ICU release that wrote it.
icu::UnicodeString adjustPattern(const icu::UnicodeString& pattern) {
    icu::UnicodeString out;
    bool quoted = false;
    const int32_t length = pattern.length();
    for (int32_t i = 0; i < length;) {
        char16_t c = pattern.charAt(i);
        if (c == u'\'') {
            // Letters between apostrophes are literal text, so a y there is not a year field. A
            // doubled apostrophe toggles twice and leaves the state as it was.
            quoted = !quoted;
        } else if (!quoted && c == u'y') {
            int32_t end = i;
            while (end < length && pattern.charAt(end) == u'y') ++end;
            // Only a run of exactly two is changed: "M/d/yy" becomes "M/d/y", while "yyyy" is
            // copied whole.
            if (end - i == 2) {
                out.append(u'y');
            } else {
                out.append(pattern, i, end - i);
            }
            i = end;
            continue;
        } else if (c == kNoBreakSpace || c == kNarrowNoBreakSpace) {
            c = u' ';
        }
        out.append(c);
        ++i;
    }
    return out;
}

// "de_DE.UTF-8@euro" becomes "de_DE"; a name with neither mark is kept whole, since substr accepts
// npos as the length.
std::string stripCodeset(std::string_view name) {
    const size_t cut = name.find_first_of(".@");
    return std::string(name.substr(0, cut));
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Culture::processTimeZoneId() {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
    icu::UnicodeString id;
    // ICU reports a zone it cannot determine as a special unknown id rather than as a failure, so
    // that id is tested along with null.
    if (!zone || zone->getID(id) == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) return "UTC";
    std::string out;
    id.toUTF8String(out);
    return out;
}

std::string Culture::localeFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        const std::string name = stripCodeset(value);
        // Stops the search instead of trying the next variable: LC_ALL=C with LANG=de_DE gives
        // en_US, because the earlier variable takes precedence.
        if (name.empty() || name == "C" || name == "POSIX") break;
        return name;
    }
    return "en_US";
}

Culture::Culture(std::string locale, std::string timeZoneId) : locale_(std::move(locale)) {
    // Reads the member because the parameter has already been moved from.
    const icu::Locale icuLocale = icu::Locale::createCanonical(locale_.c_str());
    if (icuLocale.isBogus()) throw std::invalid_argument("unknown locale \"" + locale_ + "\"");

    UErrorCode status = U_ZERO_ERROR;
    // Amounts in Latin digits everywhere (the art's figures and fonts are Latin), grouped
    // as the culture groups them.
    icu::Locale latinDigits = icuLocale;
    latinDigits.setKeywordValue("numbers", "latn", status);
    // ICU calls do nothing when status already holds a failure, so the single test below covers
    // the keyword as well.
    number_.reset(icu::NumberFormat::createInstance(latinDigits, status));
    if (U_FAILURE(status) || !number_) {
        throw std::runtime_error("no number format for \"" + locale_ +
                                 "\": " + u_errorName(status));
    }
    number_->setGroupingUsed(true);
    number_->setMaximumFractionDigits(0);

    // Built from the plain locale, not latinDigits, so dates keep the digits the culture normally
    // uses.
    dateTime_.reset(icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort,
                                                            icu::DateFormat::kMedium, icuLocale));
    if (!dateTime_) throw std::runtime_error("no date format for \"" + locale_ + "\"");
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(dateTime_.get())) {
        icu::UnicodeString pattern;
        simple->toPattern(pattern);
        // The same formatter writes and parses, so the adjusted pattern governs both directions.
        simple->applyPattern(adjustPattern(pattern));
    }
    // Strict fields: "13/45/2026" is no date, not one rolled over into the next year.
    dateTime_->setCalendarLenient(false);
    // An empty id leaves the formatter on ICU's default zone.
    if (!timeZoneId.empty()) {
        std::unique_ptr<icu::TimeZone> zone(
            icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZoneId)));
        icu::UnicodeString id;
        // createTimeZone answers an unrecognised id with the unknown zone, which behaves as GMT;
        // without this test a misspelt id would silently shift every time.
        if (!zone || zone->getID(id) == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) {
            throw std::invalid_argument("unknown time zone \"" + timeZoneId + "\"");
        }
        // The formatter takes ownership of the zone, hence the release.
        dateTime_->adoptTimeZone(zone.release());
    }

    const icu::DecimalFormatSymbols symbols(icuLocale, status);
    if (U_FAILURE(status)) {
        throw std::runtime_error("no number symbols for \"" + locale_ +
                                 "\": " + u_errorName(status));
    }
    using Symbols = icu::DecimalFormatSymbols;
    // Typed numbers: the culture's own signs and separators, any kind of space for a
    // space-like group separator, named values, and overflow to infinity.
    FloatSyntax floatSyntax;
    floatSyntax.decimal = symbol(symbols, Symbols::kDecimalSeparatorSymbol);
    floatSyntax.group = symbol(symbols, Symbols::kGroupingSeparatorSymbol);
    floatSyntax.spaces = FloatSyntax::Spaces::AnyForSpace;
    floatSyntax.minus = symbol(symbols, Symbols::kMinusSignSymbol);
    floatSyntax.plus = symbol(symbols, Symbols::kPlusSignSymbol);
    floatSyntax.unicodeMinus = true;
    floatSyntax.namedValues = true;
    floatSyntax.infinity = symbol(symbols, Symbols::kInfinitySymbol);
    floatSyntax.nan = symbol(symbols, Symbols::kNaNSymbol);
    floatSyntax.overflowToInfinity = true;
    floats_ = FloatParser(std::move(floatSyntax));
    decimalSeparator_ = firstCodePoint(symbols.getSymbol(Symbols::kDecimalSeparatorSymbol));
    groupSeparator_ = firstCodePoint(symbols.getSymbol(Symbols::kGroupingSeparatorSymbol));
}

Culture::~Culture() = default;
Culture::Culture(Culture&&) noexcept = default;
Culture& Culture::operator=(Culture&&) noexcept = default;

std::string Culture::formatN0(int64_t value) const {
    icu::UnicodeString out;
    number_->format(value, out);
    return toUtf8(out);
}

std::string Culture::formatDateTime(int64_t epochMillis) const {
    icu::UnicodeString out;
    dateTime_->format(static_cast<UDate>(epochMillis), out);
    return toUtf8(out);
}

std::optional<int64_t> Culture::parseDateTime(std::string_view text,
                                              std::optional<int64_t> notAfter) const {
    // No culture writes a date and time in more than a few dozen bytes; a stored text of
    // megabytes is refused before ICU's parse, which slows with the square of its length.
    if (text.size() > kMaxDateTimeBytes) return std::nullopt;
    text = trimWhite(text);
    if (text.empty()) return std::nullopt;
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The pattern holds plain spaces after adjustPattern, so text written with either no-break
    // space is brought to the same form before matching.
    unicode.findAndReplace(icu::UnicodeString(kNoBreakSpace), icu::UnicodeString(u' '));
    unicode.findAndReplace(icu::UnicodeString(kNarrowNoBreakSpace), icu::UnicodeString(u' '));
    auto parse = [&](const icu::DateFormat& format) -> std::optional<int64_t> {
        icu::ParsePosition position(0);
        const UDate date = format.parse(unicode, position);
        // The whole text must be used up; a valid date followed by other characters is refused.
        if (position.getErrorIndex() >= 0 || position.getIndex() != unicode.length()) {
            return std::nullopt;
        }
        // The bound lies just under the int64_t maximum of about 9.22e18, so the rounded value
        // fits the cast.
        if (!std::isfinite(date) || std::fabs(date) > 9.0e18) return std::nullopt;
        return static_cast<int64_t>(std::llround(date));
    };
    // ICU reads a wall time that a clock change repeats as its later occurrence.
    const std::optional<int64_t> later = parse(*dateTime_);
    // When clocks go back from 2:00 to 1:00, 1:30 occurs twice, an hour apart. The later reading
    // stands unless it lies past notAfter; only then is the earlier one tried.
    if (!later || !notAfter || *later <= *notAfter) return later;
    // The repeated-time option is set on copies, so dateTime_ keeps its usual reading for later
    // calls.
    std::unique_ptr<icu::DateFormat> firstReading(dateTime_->clone());
    std::unique_ptr<icu::Calendar> calendar(firstReading->getCalendar()->clone());
    calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
    firstReading->adoptCalendar(calendar.release());
    const std::optional<int64_t> earlier = parse(*firstReading);
    // If the earlier reading is past the limit too, or fails, the later one is returned; notAfter
    // chooses between readings and does not reject a date.
    return earlier && *earlier <= *notAfter ? earlier : later;
}

std::optional<float> Culture::parseFloat(std::string_view text) const {
    return floats_.parse(text);
}

std::optional<Rgba> Culture::parseHtmlColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    uint8_t channels[4] = {0, 0, 0, 255};
    // Seven characters give three rounds and leave alpha at 255; nine give a fourth that sets it.
    // "#FF8000" yields 255, 128, 0, 255, the middle one from 8 * 16 + 0.
    for (size_t k = 0; 1 + 2 * k < text.size(); ++k) {
        const int high = hexValue(text[1 + 2 * k]);
        const int low = hexValue(text[2 + 2 * k]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[k] = static_cast<uint8_t>(high * 16 + low);
    }
    return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

std::string Culture::toHex6(Rgba color) {
    char text[8];
    // Alpha is dropped and no leading # is written, so parseHtmlColor needs one added before it
    // can read the result.
    std::snprintf(text, sizeof text, "%02X%02X%02X", color.r, color.g, color.b);
    return text;
}

}  // namespace bellacove::platform

namespace bellacove::platform {

int Culture::dayOfMonth(int64_t epochMillis) const {
    UErrorCode status = U_ZERO_ERROR;
    // The clone carries the formatter's time zone, so the day matches the one formatDateTime
    // shows, and setting its time leaves the shared calendar alone.
    std::unique_ptr<icu::Calendar> calendar(dateTime_->getCalendar()->clone());
    calendar->setTime(static_cast<UDate>(epochMillis), status);
    int day = calendar->get(UCAL_DATE, status);
    // Days of the month start at 1, so 0 can only mean that ICU failed.
    return U_FAILURE(status) ? 0 : day;
}

}  // namespace bellacove::platform
