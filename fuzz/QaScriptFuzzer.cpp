// The QA script parser on arbitrary text: every line ends as one command, one error or
// nothing, in order; what a command holds is in range; an address it holds parses again to
// itself; a clock set names a moment that survives the UTC form. The whole text is also
// tried as one address and as one date-time.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzCheck.h"
#include "game/Testing/IsoDateTime.h"
#include "game/Testing/QaAddress.h"
#include "game/Testing/QaScript.h"

namespace {

using bellacove::game::qa::IsoDateTime;
using bellacove::game::qa::QaAddress;
using bellacove::game::qa::QaCommand;
using bellacove::game::qa::QaScript;

// The form and the index are compared along with the strings, so a second parse that keeps the
// text but sorts it under another form counts as a difference.
bool sameAddress(const QaAddress& a, const QaAddress& b) {
    return a.form == b.form && a.text == b.text && a.component == b.component &&
           a.member == b.member && a.index == b.index;
}

// A refused text must come with a reason; an accepted one must be kept unchanged and have parts
// that fit its form.
void checkAddress(std::string_view text) {
    std::string error;
    const std::optional<QaAddress> address = QaAddress::parse(text, &error);
    if (!address) {
        FUZZ_CHECK(!error.empty());
        return;
    }
    FUZZ_CHECK(address->text == text);
    const bool path = text.find('/') != std::string_view::npos;
    // A slash anywhere decides the form, even after a leading '@': "@a/b" has to be a Path, which
    // is why the '@' rule below is applied only to texts without a slash.
    FUZZ_CHECK((address->form == QaAddress::Form::Path) == path);
    if (!path) FUZZ_CHECK((address->form == QaAddress::Form::Handler) == text.starts_with('@'));
    const bool named =
        address->form == QaAddress::Form::Field || address->form == QaAddress::Form::Handler;
    // The equality works both ways: a Field or Handler needs both a component and a member, and
    // any other form must lack at least one of them.
    FUZZ_CHECK(named == (!address->component.empty() && !address->member.empty()));
    if (!named) FUZZ_CHECK(!address->index.has_value());
    const std::optional<QaAddress> again = QaAddress::parse(address->text);
    FUZZ_CHECK(again && sameAddress(*again, *address));
}

void checkDateTime(const IsoDateTime& t) {
    FUZZ_CHECK(t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12);
    FUZZ_CHECK(t.day >= 1 && t.day <= 31 && t.hour <= 23 && t.minute <= 59 && t.second <= 59);
    const int64_t millis = t.toEpochMillis("UTC");
    (void)t.toEpochMillis("America/New_York");
    std::string utc = IsoDateTime::formatUtc(millis);
    // With a four-digit year the form has 24 characters, as in 2024-05-01T10:00:00.000Z; a longer
    // year only adds to that. The zero milliseconds hold because the parsed time counts whole
    // seconds.
    FUZZ_CHECK(utc.size() >= 24 && utc.ends_with(".000Z"));
    // Trading the five characters ".000Z" for "Z" turns 24 into 20, the length the test below
    // takes as the sign of a four-digit year.
    utc.replace(utc.size() - 5, 5, "Z");
    // An offset can move a moment out of the years 0001 to 9999, which the form cannot hold.
    if (utc.size() != 20 || utc.starts_with("0000") || utc.starts_with('-')) return;
    const std::optional<IsoDateTime> back = IsoDateTime::parse(utc);
    // Moments are compared rather than fields, since a time written with an offset can differ from
    // its UTC form in hour, day or even year.
    FUZZ_CHECK(back && back->toEpochMillis({}) == millis);
}

void checkScript(std::string_view text) {
    const QaScript script = QaScript::parse(text);
    // One more than the newlines, so "a\nb" has two lines and an empty text has one.
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    // Starting at 0 makes the first reported line at least 1, so line numbers have to be 1-based.
    int last = 0;
    std::size_t c = 0;
    std::size_t e = 0;
    // Commands and errors, merged by line: each line at most once, in order.
    while (c < script.commands.size() || e < script.errors.size()) {
        // On a tie the error goes first; a command on the same line, say 3, then fails the check
        // below because 3 > 3 is false. That is how a line giving both is caught.
        const bool takeCommand =
            e == script.errors.size() ||
            (c < script.commands.size() && script.commands[c].line < script.errors[e].line);
        const int line = takeCommand ? script.commands[c].line : script.errors[e].line;
        FUZZ_CHECK(line > last && line <= lines);
        last = line;
        if (!takeCommand) {
            // FUZZ_CHECK evaluates its condition exactly once and in every build, unlike assert,
            // so the loop can rely on the increment inside it.
            FUZZ_CHECK(!script.errors[e++].message.empty());
            continue;
        }
        const QaCommand& command = script.commands[c++];
        using Kind = QaCommand::Kind;
        FUZZ_CHECK(!QaCommand::name(command.kind).empty());
        // This applies to whatever kind carries an address; the switch below then insists on one
        // for the kinds that cannot do without it.
        if (command.address) {
            const std::optional<QaAddress> again = QaAddress::parse(command.address->text);
            FUZZ_CHECK(again && sameAddress(*again, *command.address));
        }
        switch (command.kind) {
            case Kind::Tap:
            case Kind::Drag:
            case Kind::ExpectVisible:
            case Kind::ExpectHidden:
            case Kind::ExpectText:
            case Kind::ExpectSprite:
                FUZZ_CHECK(command.address.has_value());
                break;
            case Kind::Run:
                FUZZ_CHECK(std::isfinite(command.seconds) && command.seconds >= 0);
                break;
            case Kind::ClockAdvance:
                // Unlike Run, a negative number of seconds is accepted here; only infinities and
                // NaN are ruled out.
                FUZZ_CHECK(std::isfinite(command.seconds));
                break;
            case Kind::Frames:
                FUZZ_CHECK(command.frames >= 0 && command.frames <= 1'000'000'000);
                break;
            case Kind::ClockSet:
                checkDateTime(command.time);
                break;
            case Kind::ExpectStore:
            case Kind::StoreGet:
            case Kind::StoreSet:
                FUZZ_CHECK(!command.text.empty());
                break;
            default:
                break;
        }
        if (command.kind == Kind::Drag) {
            FUZZ_CHECK(std::isfinite(command.x1) && std::isfinite(command.y1));
            FUZZ_CHECK(std::isfinite(command.x2) && std::isfinite(command.y2));
            FUZZ_CHECK(command.steps >= 1 && command.steps <= 10000);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = bellacove::fuzz::asText(data, size);
    checkScript(text);
    checkAddress(text);
    // Most inputs are no date-time, and that is no failure: only a text that parses has anything
    // to check.
    if (const std::optional<IsoDateTime> t = IsoDateTime::parse(text)) checkDateTime(*t);
    return 0;
}
