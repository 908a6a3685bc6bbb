#include "platform/Culture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "TestSupport.h"

namespace bellacove::platform {
namespace {

constexpr const char* kLocales[] = {"en_US", "ko_KR", "de_DE", "ja_JP", "fr_FR"};

TEST(CultureTest, LocaleFromEnvironmentTakesTheFirstSetVariable) {
    using test::ScopedEnv;
    const auto none = std::nullopt;
    struct Case {
        std::optional<std::string> all, numeric, time, lang;
        const char* expected;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "fr_FR", none, "ko_KR", "de_DE"},
        {"", "fr_FR@euro", "ja_JP", "ko_KR", "fr_FR"},
        {none, none, "ja_JP.eucJP", "ko_KR", "ja_JP"},
        {none, none, none, "ko_KR.UTF-8", "ko_KR"},
        {none, none, none, "C.UTF-8", "en_US"},
        {"POSIX", none, none, "de_DE", "en_US"},
        {none, none, none, none, "en_US"},
    };
    for (const Case& c : cases) {
        ScopedEnv env{
            {"LC_ALL", c.all}, {"LC_NUMERIC", c.numeric}, {"LC_TIME", c.time}, {"LANG", c.lang}};
        EXPECT_EQ(Culture::localeFromEnvironment(), c.expected);
    }
}

TEST(CultureTest, FormatN0GroupsDigitsTheCulturesWay) {
    const struct {
        const char* locale;
        int64_t value;
        const char* expected;
    } cases[] = {
        {"en_US", 1200, "1,200"},        {"en_US", -1234567, "-1,234,567"},
        {"en_US", 999, "999"},           {"en_US", 0, "0"},
        {"de_DE", 1200, "1.200"},        {"fr_FR", 1200, "1\u202F200"},
        {"ko_KR", 1234567, "1,234,567"}, {"ja_JP", 1200, "1,200"},
        {"hi_IN", 1234567, "12,34,567"}, {"en_US", INT64_MAX, "9,223,372,036,854,775,807"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Culture(c.locale).formatN0(c.value), c.expected) << c.locale << " " << c.value;
    }
}

TEST(CultureTest, FormatN0WritesLatinDigitsInCulturesWithTheirOwn) {
    // Arabic-Indic, Persian, Bengali and Devanagari digits by default; the groups, the minus
    // sign and its direction mark stay the culture's.
    const struct {
        const char* locale;
        int64_t value;
        const char* expected;
    } cases[] = {
        {"ar_EG", 1234567, "1,234,567"}, {"ar_EG", -1234567, "\u200E-1,234,567"},
        {"fa_IR", 1234567, "1,234,567"}, {"fa_IR", -1234567, "\u200E\u22121,234,567"},
        {"bn_BD", 1234567, "12,34,567"}, {"mr_IN", 1234567, "12,34,567"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Culture(c.locale).formatN0(c.value), c.expected) << c.locale << " " << c.value;
    }
}

TEST(CultureTest, DateTimeTextLongerThanADateCanBeIsRefused) {
    const Culture culture("en_US", "UTC");
    const std::string text = culture.formatDateTime(1797933600000);
    ASSERT_TRUE(culture.parseDateTime(text + "   ").has_value());
    // Blanks are trimmed, but not a megabyte of them: nothing that long is a moment.
    EXPECT_FALSE(culture.parseDateTime(text + std::string(1 << 20, ' ')).has_value());
    EXPECT_FALSE(culture.parseDateTime(std::string(1 << 20, '1')).has_value());
    // The longest texts of the cultures with the widest digits still fit.
    for (const char* locale : {"ar_EG", "fa_IR", "bn_BD", "my_MM", "ko_KR", "de_DE"}) {
        const Culture c(locale, "UTC");
        for (int64_t moment : {int64_t{1797933600000}, int64_t{253402300799000}}) {
            const std::string t = c.formatDateTime(moment);
            EXPECT_LE(t.size(), Culture::kMaxDateTimeBytes / 2) << locale << ": " << t;
            EXPECT_EQ(c.parseDateTime(t), moment) << locale << ": " << t;
        }
    }
}

TEST(CultureTest, RepeatedWallTimeReadsAsTheOccurrenceNotInTheFuture) {
    // 2026-11-01 in New York: 1:30 AM comes at 05:30 UTC (daylight time), then again at
    // 06:30 UTC (standard time); both write the same text, which stays as it is.
    const Culture culture("en_US", "America/New_York");
    constexpr int64_t kEarlier = 1793511000000;
    constexpr int64_t kLater = kEarlier + 3600000;
    constexpr int64_t kMinute = 60000;
    const std::string text = culture.formatDateTime(kEarlier);
    ASSERT_EQ(culture.formatDateTime(kLater), text);
    EXPECT_EQ(culture.parseDateTime(text), kLater);
    EXPECT_EQ(culture.parseDateTime(text, kEarlier + 10 * kMinute), kEarlier);
    EXPECT_EQ(culture.parseDateTime(text, kLater), kLater);
    EXPECT_EQ(culture.parseDateTime(text, kLater + 90 * kMinute), kLater);
    // Both ahead: the later, as without a bound.
    EXPECT_EQ(culture.parseDateTime(text, kEarlier - kMinute), kLater);
    // A time that is not repeated is read alike either way.
    const std::string noon = culture.formatDateTime(kEarlier + 12 * 3600000);
    EXPECT_EQ(culture.parseDateTime(noon, kEarlier), kEarlier + 12 * 3600000);
}

TEST(CultureTest, DateTimeRoundTripsToTheSecond) {
    // 2026-12-23 04:31:05.789 UTC, and moments around the edges of the day, the year and
    // the two-digit-year window.
    const int64_t moments[] = {1798000265789, 1798000265000, 1798070399000, 1798070400000,
                               1835395200000, 946684799000,  4102444800000, 0,
                               1798043465000};
    for (const char* zone : {"UTC", "Asia/Seoul", "America/New_York", "Europe/Berlin"}) {
        for (const char* locale : kLocales) {
            const Culture culture(locale, zone);
            for (const int64_t moment : moments) {
                const std::string text = culture.formatDateTime(moment);
                EXPECT_EQ(culture.parseDateTime(text), moment - moment % 1000)
                    << locale << " " << zone << " " << text;
            }
        }
    }
}

TEST(CultureTest, DateTimeTextHasFullYearsSecondsAndPlainSpaces) {
    EXPECT_EQ(Culture("en_US", "UTC").formatDateTime(1798000265000), "12/23/2026, 4:31:05 AM");
    for (const char* locale : kLocales) {
        const std::string text = Culture(locale, "Asia/Seoul").formatDateTime(1798043465000);
        EXPECT_NE(text.find("2026"), std::string::npos) << locale << " " << text;
        EXPECT_NE(text.find(":31:05"), std::string::npos) << locale << " " << text;
        EXPECT_EQ(text.find("\u202F"), std::string::npos) << locale << " " << text;
        EXPECT_EQ(text.find("\u00A0"), std::string::npos) << locale << " " << text;
    }
    // Text from an ICU that printed CLDR's narrow no-break space still reads back.
    EXPECT_EQ(Culture("en_US", "UTC").parseDateTime("12/23/2026, 4:31:05\u202FAM"), 1798000265000);
    EXPECT_EQ(Culture("en_US", "UTC").parseDateTime("  12/23/2026, 4:31:05 AM\n"), 1798000265000);
}

TEST(CultureTest, ParseDateTimeRejectsWhatItDidNotWrite) {
    const struct {
        const char* locale;
        const char* text;
    } cases[] = {
        {"en_US", ""},
        {"en_US", "hello"},
        {"en_US", "12/23/2026"},
        {"en_US", "12/23/2026, 4:31 AM"},
        {"en_US", "13/45/2026, 4:31:05 AM"},
        {"en_US", "12/23/2026, 16:31:05 AM"},
        {"en_US", "12/23/2026, 4:31:05 AM and more"},
        {"en_US", "23.12.2026, 04:31:05"},
        {"en_US", "2026. 12. 23. 오전 4:31:05"},
        {"de_DE", "12/23/2026, 4:31:05 AM"},
        {"de_DE", "31.02.2026, 04:31:05"},
        {"ko_KR", "12/23/2026, 4:31:05 AM"},
        {"ja_JP", "\xFF\xFE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Culture(c.locale, "UTC").parseDateTime(c.text), std::nullopt)
            << c.locale << " " << c.text;
    }
}

TEST(CultureTest, UnknownTimeZoneIsRefused) {
    EXPECT_THROW(Culture("en_US", "Mars/Olympus_Mons"), std::invalid_argument);
}

TEST(CultureTest, SeparatorsComeFromTheCulture) {
    EXPECT_EQ(Culture("en_US").decimalSeparator(), U'.');
    EXPECT_EQ(Culture("en_US").groupSeparator(), U',');
    EXPECT_EQ(Culture("de_DE").decimalSeparator(), U',');
    EXPECT_EQ(Culture("de_DE").groupSeparator(), U'.');
    EXPECT_EQ(Culture("fr_FR").decimalSeparator(), U',');
    EXPECT_EQ(Culture("fr_FR").groupSeparator(), U'\u202F');
}

TEST(CultureTest, ParseFloatAcceptsWhatFloatWithThousandsAccepts) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const std::string longZeros = "0." + std::string(100, '0') + "1e101";
    const struct {
        const char* locale;
        std::string text;
        std::optional<float> expected;
    } cases[] = {
        {"en_US", "1.5", 1.5f},
        {"en_US", "  -2.25e3 \t", -2250.0f},
        {"en_US", "1,234.5", 1234.5f},
        {"en_US", "1,,2", 12.0f},
        {"en_US", "+.5", 0.5f},
        {"en_US", "5.", 5.0f},
        {"en_US", "0.1", 0.1f},
        {"en_US", "-0", -0.0f},
        {"en_US", "1E+2", 100.0f},
        {"en_US", "2e-1", 0.2f},
        {"en_US", "1e-40", 1e-40f},
        {"en_US", "3.4028235e38", 3.4028235e38f},
        {"en_US", "1e39", kInf},
        {"en_US", "-1e39", -kInf},
        {"en_US", "1e-50", 0.0f},
        {"en_US", "Infinity", kInf},
        {"en_US", "-infinity", -kInf},
        {"en_US", "-\u221E", -kInf},
        {"en_US", longZeros, 1.0f},
        {"en_US", "", std::nullopt},
        {"en_US", "   ", std::nullopt},
        {"en_US", "abc", std::nullopt},
        {"en_US", "-", std::nullopt},
        {"en_US", ".", std::nullopt},
        {"en_US", "1.2.3", std::nullopt},
        {"en_US", "1e", std::nullopt},
        {"en_US", "1e+", std::nullopt},
        {"en_US", ",5", std::nullopt},
        {"en_US", "1.5,0", std::nullopt},
        {"en_US", "1 000", std::nullopt},
        {"en_US", "- 5", std::nullopt},
        {"en_US", "5-", std::nullopt},
        {"en_US", "(5)", std::nullopt},
        {"en_US", "0x10", std::nullopt},
        {"en_US", "1.5f", std::nullopt},
        {"en_US", "1,5", 15.0f},
        {"de_DE", "1,5", 1.5f},
        {"de_DE", "-1.234,5", -1234.5f},
        {"de_DE", "1.5", 15.0f},
        {"de_DE", "1,5,0", std::nullopt},
        {"fr_FR", "1\u202F234,5", 1234.5f},
        {"fr_FR", "1 234,5", 1234.5f},
        {"fr_FR", "1\u00A0234,5", 1234.5f},
        {"fr_FR", "1.5", std::nullopt},
        {"sv_SE", "\u22121,5", -1.5f},
        {"sv_SE", "-1,5", -1.5f},
        {"ko_KR", "1,200.25", 1200.25f},
    };
    for (const auto& c : cases) {
        const std::optional<float> parsed = Culture(c.locale).parseFloat(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.locale << " \"" << c.text << '"';
        if (parsed) {
            EXPECT_EQ(std::bit_cast<uint32_t>(*parsed), std::bit_cast<uint32_t>(*c.expected))
                << c.locale << " \"" << c.text << "\" gave " << *parsed;
        }
    }
    EXPECT_TRUE(std::isnan(Culture("en_US").parseFloat(" NaN ").value_or(0.0f)));
}

TEST(CultureTest, HtmlColorsParseAndFormat) {
    const struct {
        const char* text;
        std::optional<Rgba> expected;
    } cases[] = {
        {"#FF8000", Rgba{255, 128, 0, 255}},
        {"#ff8000cc", Rgba{255, 128, 0, 204}},
        {"#aBcDeF", Rgba{0xAB, 0xCD, 0xEF, 255}},
        {"#00000000", Rgba{0, 0, 0, 0}},
        {"FF8000", std::nullopt},
        {"#FFF", std::nullopt},
        {"#FF80", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#FF80001", std::nullopt},
        {"#FF8000 ", std::nullopt},
        {" #FF8000", std::nullopt},
        {"#12345G78", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
        {"red", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Culture::parseHtmlColor(c.text), c.expected) << c.text;

    EXPECT_EQ(Culture::toHex6({255, 128, 0, 255}), "FF8000");
    EXPECT_EQ(Culture::toHex6({10, 11, 12, 0}), "0A0B0C");
    EXPECT_EQ(Culture::toHex6({0, 0, 0, 255}), "000000");
    EXPECT_EQ(Culture::parseHtmlColor("#" + Culture::toHex6({0xab, 0xcd, 0xef, 7})),
              (Rgba{0xab, 0xcd, 0xef, 255}));
}

}  // namespace
}  // namespace bellacove::platform
