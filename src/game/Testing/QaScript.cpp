/*
 * Turns the text of a QA script into a list of commands and a list of errors, and runs none of
 * them. Each line is cut into words by split, and parseLine then finds its command in kSpecs,
 * checks the argument count and converts the arguments into the fields of a QaCommand. Problems
 * inside a line are thrown as LineError and caught in QaScript::parse, which adds the line number
 * and goes on with the next line. One pass therefore reports the first problem of each bad line.
 */
#include "game/Testing/QaScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "game/Testing/CloseMatches.h"

namespace bellacove::game::qa {
namespace {

using Kind = QaCommand::Kind;

// Remembers whether the word was quoted, because some bare words have a special meaning that
// quotes switch off: set after clock, and absent in expect store.
struct Word {
    std::string text;
    bool quoted = false;
    size_t begin = 0;  ///< offset in the line, for commands that take the rest of it
};

// Carries no line number, since the helpers that throw it do not know theirs. It must not leave
// QaScript::parse, which is where it is caught.
struct LineError {
    std::string message;
};

// The carriage return counts as a blank so that lines ending in CRLF work: parse cuts at the line
// feed and leaves the return on the line.
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Cuts a line into words. An empty line or one holding only a comment gives no words, which parse
// takes as nothing to do.
std::vector<Word> split(std::string_view line) {
    std::vector<Word> words;
    size_t i = 0;
    while (true) {
        while (i < line.size() && blank(line[i])) ++i;
        // A # opens a comment only where a word would start, so a#b stays one word.
        if (i >= line.size() || line[i] == '#') break;
        Word w;
        // Taken before the quote is skipped, so for a quoted word the offset is that of the
        // opening quote.
        w.begin = i;
        if (line[i] == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    w.text += c;
                    continue;
                }
                // A backslash as the last character of the line has nothing to escape. Leaving the
                // loop with closed still false reports it as an unclosed quote.
                if (i >= line.size()) break;
                char e = line[i++];
                switch (e) {
                    case '"':
                        w.text += '"';
                        break;
                    case '\\':
                        w.text += '\\';
                        break;
                    case 'n':
                        w.text += '\n';
                        break;
                    case 't':
                        w.text += '\t';
                        break;
                    case 'b':
                        w.text += '\b';
                        break;
                    default:
                        throw LineError{std::string("unknown escape \\") + e + " in a quoted word"};
                }
            }
            if (!closed) throw LineError{"a quoted word is not closed"};
            // Refuses "a"b, which could otherwise be read as one word or as two.
            if (i < line.size() && !blank(line[i]))
                throw LineError{"a quoted word must be followed by a blank or the end of the line"};
        } else {
            while (i < line.size() && !blank(line[i])) w.text += line[i++];
        }
        words.push_back(std::move(w));
    }
    return words;
}

// One row serves for finding a command, for its usage message and for its printed name, so a new
// command needs a row here and a case in parseLine's switch.
struct CommandSpec {
    const char* name;
    Kind kind;
    const char* usage;
};

// Command names are one or two words; the second word is part of the name for these.
constexpr CommandSpec kSpecs[] = {
    {"run", Kind::Run, "run SECONDS"},
    {"frames", Kind::Frames, "frames N [DT]"},
    {"clock", Kind::ClockAdvance, "clock +SECONDS | clock set YYYY-MM-DDTHH:MM:SS"},
    {"tap", Kind::Tap, "tap NAME"},
    {"drag", Kind::Drag, "drag NAME X1 Y1 X2 Y2 [STEPS]"},
    {"scroll", Kind::Scroll, "scroll NAME DX DY"},
    {"reveal", Kind::Reveal, "reveal NAME"},
    {"type", Kind::Type, "type TEXT"},
    {"input", Kind::Input,
     "input down|move|up X Y | input wheel X Y DX DY | input text|compose \"TEXT\" | input "
     "backspace|return|escape | input resize W H"},
    {"pause", Kind::Pause, "pause"},
    {"resume", Kind::Resume, "resume"},
    {"relaunch", Kind::Relaunch, "relaunch [--OPTION VALUE]..."},
    {"expect scene", Kind::ExpectScene, "expect scene SCENE"},
    {"expect visible", Kind::ExpectVisible, "expect visible NAME"},
    {"expect hidden", Kind::ExpectHidden, "expect hidden NAME"},
    {"expect text", Kind::ExpectText, "expect text NAME \"TEXT\""},
    {"expect sprite", Kind::ExpectSprite, "expect sprite NAME PATH"},
    {"expect store", Kind::ExpectStore, "expect store KEY VALUE|absent"},
    {"store get", Kind::StoreGet, "store get KEY"},
    {"store set", Kind::StoreSet, "store set KEY int|float|text VALUE"},
    {"store dump", Kind::StoreDump, "store dump"},
    {"store clear", Kind::StoreClear, "store clear"},
    {"dump", Kind::Dump, "dump [NAME]"},
    {"pressable", Kind::Pressable, "pressable"},
    {"shot", Kind::Shot, "shot FILE.png"},
    {"log", Kind::Log, "log"},
    {"sounds", Kind::Sounds, "sounds"},
    {"expect music", Kind::ExpectMusic, "expect music on|off"},
    {"expect sound", Kind::ExpectSound, "expect sound PATH"},
    {"soak", Kind::Soak, "soak DURATION [SEED]"},
};

// A kind without a row gets the first one. ClockSet is such a kind, as it shares the clock row, so
// QaCommand::name deals with it before coming here.
const CommandSpec& specOf(Kind kind) {
    for (const auto& s : kSpecs)
        if (s.kind == kind) return s;
    return kSpecs[0];
}

// Whatever follows the number is the unit: "2h" gives 2 * 3600 = 7200, "1.5" gives 1.5. Fixed
// format keeps exponents out, so "1e3" reads as 1 with the unknown unit "e3" and is refused. A
// negative number passes; callers that cannot take one test for it themselves.
double parseDuration(const std::string& word, const char* what) {
    const char* begin = word.data();
    const char* end = begin + word.size();
    double value = 0;
    auto [rest, ec] = std::from_chars(begin, end, value, std::chars_format::fixed);
    std::string_view unit(rest, static_cast<size_t>(end - rest));
    double scale = unit.empty() || unit == "s" ? 1
                   : unit == "m"               ? 60
                   : unit == "h"               ? 3600
                   : unit == "d"               ? 86400
                                               : 0;
    if (ec != std::errc() || rest == begin || scale == 0 || !std::isfinite(value))
        throw LineError{
            std::string(what) +
            " must be a number of seconds, optionally with s, m, h or d (1.5, 90s, 2h), got \"" +
            word + "\""};
    return value * scale;
}

// Both bounds are allowed values. The number must use up the whole word, so "3.5" and "10x" are
// refused, and one too large for long long fails through the error code.
long long parseCount(const std::string& word, const char* what, long long min, long long max) {
    long long value = 0;
    auto [rest, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || rest != word.data() + word.size() || value < min || value > max)
        throw LineError{std::string(what) + " must be a whole number from " + std::to_string(min) +
                        " to " + std::to_string(max) + ", got \"" + word + "\""};
    return value;
}

// Negative values pass, because the same function reads scroll distances and wheel steps.
// Exponents are accepted here, unlike in durations.
float parseCoordinate(const std::string& word) {
    float value = 0;
    auto [rest, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || rest != word.data() + word.size() || !std::isfinite(value))
        throw LineError{"a screen coordinate must be a number of pixels, got \"" + word + "\""};
    return value;
}

// Reports a malformed address when the script is read. Whether the element exists can only be
// known when the command runs.
QaAddress parseAddress(const std::string& word) {
    std::string error;
    auto a = QaAddress::parse(word, &error);
    if (!a) throw LineError{error};
    return *a;
}

// Only checks: the value stays in the command as text and the parsed number is dropped. For an
// int, 2147483647 passes and 2147483648 does not fit. A text value is accepted as it is, even when
// empty. valueKind and value must be set before the call.
void validateValue(QaCommand& c) {
    const std::string& v = c.value;
    if (c.valueKind == QaCommand::ValueKind::Int) {
        int32_t n = 0;
        auto [rest, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        if (ec != std::errc() || rest != v.data() + v.size() || v.empty())
            throw LineError{"\"" + v + "\" is not a 32-bit integer"};
    } else if (c.valueKind == QaCommand::ValueKind::Float) {
        float f = 0;
        auto [rest, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
        if (ec != std::errc() || rest != v.data() + v.size() || v.empty() || !std::isfinite(f))
            throw LineError{"\"" + v + "\" is not a float (write it with a '.', like 1.25)"};
    }
}

// Reads the words after input. The first selects the kind, and the kind fixes how many words there
// must be, so no argument here is optional.
void parseInput(QaCommand& c, const std::vector<Word>& args) {
    using Input = QaCommand::InputKind;
    static const std::pair<const char*, Input> kinds[] = {
        {"down", Input::Down},           {"move", Input::Move},     {"up", Input::Up},
        {"wheel", Input::Wheel},         {"text", Input::Text},     {"compose", Input::Compose},
        {"backspace", Input::Backspace}, {"return", Input::Return}, {"escape", Input::Escape},
        {"resize", Input::Resize}};
    auto wrong = [] {
        return LineError{
            "wrong number of arguments: input down|move|up X Y | input wheel X Y "
            "DX DY | input text|compose \"TEXT\" | input backspace|return|escape | input "
            "resize "
            "W H"};
    };
    if (args.empty()) throw wrong();
    auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                             [&](const auto& k) { return args[0].text == k.first; });
    if (kind == std::end(kinds))
        throw LineError{
            "input takes down, move, up, wheel, text, compose, backspace, return, escape or "
            "resize, "
            "got \"" +
            args[0].text + "\""};
    c.input = kind->second;
    // Counts the kind word as well: wheel X Y DX DY is 5, text with its string 2, escape alone 1.
    // The remaining 3 covers down, move, up and resize with two numbers each.
    size_t wanted =
        c.input == Input::Wheel                                                               ? 5
        : c.input == Input::Text || c.input == Input::Compose                                 ? 2
        : c.input == Input::Backspace || c.input == Input::Return || c.input == Input::Escape ? 1
                                                                                              : 3;
    if (args.size() != wanted) throw wrong();
    if (c.input == Input::Text || c.input == Input::Compose) {
        c.text = args[1].text;
    } else if (wanted >= 3) {
        c.x1 = parseCoordinate(args[1].text);
        c.y1 = parseCoordinate(args[2].text);
        if (wanted == 5) {
            c.x2 = parseCoordinate(args[3].text);
            c.y2 = parseCoordinate(args[4].text);
        }
        // Resize keeps its width and height in x1 and y1. Both limits are allowed, so 16 by 8192
        // passes.
        if (c.input == Input::Resize && (c.x1 < 16 || c.y1 < 16 || c.x1 > 8192 || c.y1 > 8192))
            throw LineError{"input resize takes a screen of 16 to 8192 pixels a side"};
    }
}

// Expects at least one word; parse makes sure of that. The raw line comes along because an
// unquoted type command needs its text with the blanks that split removed.
QaCommand parseLine(std::string_view line, const std::vector<Word>& words) {
    QaCommand c;
    std::string head = words[0].text;
    size_t argAt = 1;
    const CommandSpec* command = nullptr;
    // These two words are no commands by themselves, so the second word is joined on before the
    // table is searched, and the arguments start one word later.
    if (head == "expect" || head == "store") {
        if (words.size() < 2)
            throw LineError{"\"" + head + "\" needs what to " + head + ": " + head + " " +
                            (head == "expect" ? "scene|visible|hidden|text|sprite|store|music|sound"
                                              : "get|set|dump|clear")};
        std::string full = head + " " + words[1].text;
        for (const auto& s : kSpecs)
            if (full == s.name) command = &s;
        if (!command) {
            std::vector<std::string> names;
            // Offers only the second words that fit the first: for expect, "expect scene" loses
            // its 7 leading characters and becomes "scene".
            for (const auto& s : kSpecs)
                if (std::string_view(s.name).starts_with(head + " "))
                    names.push_back(std::string(s.name).substr(head.size() + 1));
            auto near = closeMatches(words[1].text, names);
            throw LineError{
                "unknown command \"" + full + "\"" +
                (near.empty() ? "" : "; did you mean \"" + head + " " + near.front() + "\"?") +
                " (" + head + " takes " + joinList(names) + ")"};
        }
        argAt = 2;
    } else {
        for (const auto& s : kSpecs)
            if (head == s.name) command = &s;
        if (!command) {
            auto near = closeMatches(head, QaScript::commandNames());
            throw LineError{"unknown command \"" + head + "\"" +
                            (near.empty() ? "" : "; did you mean \"" + near.front() + "\"?")};
        }
    }
    c.kind = command->kind;
    std::vector<Word> args(words.begin() + static_cast<long>(argAt), words.end());
    // Stops a command with too few or too many arguments. It has to run before args is indexed, as
    // the cases below read args[0] and onwards without another test.
    auto want = [&](size_t min, size_t max) {
        if (args.size() < min || args.size() > max)
            throw LineError{std::string("wrong number of arguments: ") + command->usage};
    };

    switch (c.kind) {
        case Kind::Run:
            want(1, 1);
            c.seconds = parseDuration(args[0].text, "run's duration");
            if (c.seconds < 0)
                throw LineError{
                    "run cannot go back in time; use clock -SECONDS for the wall clock"};
            break;
        case Kind::Frames:
            want(1, 2);
            c.frames = parseCount(args[0].text, "frames' count", 0, 1'000'000'000);
            if (args.size() == 2) {
                c.frameSeconds = parseDuration(args[1].text, "a frame's step");
                if (c.frameSeconds <= 0) throw LineError{"a frame's step must be above zero"};
            }
            break;
        case Kind::Input:
            parseInput(c, args);
            break;
        // The table has one clock row for two commands. The kind is changed to ClockSet inside
        // this case, after the switch has chosen, so the ClockSet case below is not entered.
        case Kind::ClockAdvance: {
            want(1, 2);
            if (args[0].text == "set" && !args[0].quoted) {
                if (args.size() != 2)
                    throw LineError{"wrong number of arguments: clock set YYYY-MM-DDTHH:MM:SS"};
                c.kind = Kind::ClockSet;
                std::string error;
                auto t = IsoDateTime::parse(args[1].text, &error);
                if (!t) throw LineError{error};
                c.time = *t;
                break;
            }
            // The first check let two words through for the sake of set. A step takes just one, so
            // the count is checked again.
            want(1, 1);
            const std::string& w = args[0].text;
            if (w.empty() || (w[0] != '+' && w[0] != '-'))
                throw LineError{
                    "clock takes +SECONDS, -SECONDS or set YYYY-MM-DDTHH:MM:SS, got \"" + w + "\""};
            // The sign is cut off first, so that + is possible: from_chars does not accept a
            // leading plus. "+90s" gives 90 and "-2h" gives -7200.
            c.seconds = parseDuration(w.substr(1), "clock's step");
            if (w[0] == '-') c.seconds = -c.seconds;
            break;
        }
        case Kind::Tap:
        case Kind::Reveal:
            want(1, 1);
            c.address = parseAddress(args[0].text);
            break;
        case Kind::Scroll:
            // How far the list moves on (towards its end), in screen pixels.
            want(3, 3);
            c.address = parseAddress(args[0].text);
            c.x1 = parseCoordinate(args[1].text);
            c.y1 = parseCoordinate(args[2].text);
            break;
        case Kind::Drag:
            want(5, 6);
            c.address = parseAddress(args[0].text);
            c.x1 = parseCoordinate(args[1].text);
            c.y1 = parseCoordinate(args[2].text);
            c.x2 = parseCoordinate(args[3].text);
            c.y2 = parseCoordinate(args[4].text);
            if (args.size() == 6)
                c.steps = static_cast<int>(parseCount(args[5].text, "drag's steps", 1, 10000));
            break;
        case Kind::Type:
            if (args.empty()) throw LineError{"wrong number of arguments: type TEXT"};
            // Only a single quoted word has its escapes replaced. Unquoted text is copied from the
            // line, so there a backslash followed by n stays two characters.
            if (args.size() == 1 && args[0].quoted) {
                c.text = args[0].text;
            } else {
                // Unquoted: the rest of the line as written, inner blanks kept.
                std::string_view rest = line.substr(args[0].begin);
                // Copying from the raw line brings the comment back, so it is cut off again. In
                // "type a#b # note" the text becomes a#b: the first # has no space before it.
                size_t hash = rest.find(" #");
                if (hash != std::string_view::npos) rest = rest.substr(0, hash);
                while (!rest.empty() && blank(rest.back())) rest.remove_suffix(1);
                // Any quote left here means quoted and bare words were mixed, or there were
                // several quoted words, and the intended text would be unclear.
                if (rest.find('"') != std::string_view::npos)
                    throw LineError{"type: put the whole text in one pair of quotes"};
                c.text = std::string(rest);
            }
            break;
        case Kind::Relaunch:
            // The names here; their values are checked as the driver's own options.
            if (args.size() % 2 != 0)
                throw LineError{std::string("wrong number of arguments: ") + command->usage};
            // Goes through the words in pairs, which the even count above makes possible. Names
            // and values are stored alternately in one flat list, so readers must step by two as
            // well.
            for (size_t i = 0; i < args.size(); i += 2) {
                static const std::vector<std::string> names = {
                    "--seed",    "--clock",  "--time-zone", "--device-language",
                    "--culture", "--screen", "--ads",       "--consent"};
                if (std::find(names.begin(), names.end(), args[i].text) == names.end())
                    throw LineError{"relaunch takes " + joinList(names) + ", got \"" +
                                    args[i].text + "\""};
                c.options.push_back(args[i].text);
                c.options.push_back(args[i + 1].text);
            }
            break;
        case Kind::Pause:
        case Kind::Resume:
        case Kind::StoreDump:
        case Kind::StoreClear:
        case Kind::Pressable:
        case Kind::Log:
        case Kind::Sounds:
            want(0, 0);
            break;
        case Kind::ExpectSound:
            want(1, 1);
            c.text = args[0].text;
            break;
        case Kind::ExpectMusic:
            want(1, 1);
            if (args[0].text != "on" && args[0].text != "off")
                throw LineError{"expect music takes on or off, got \"" + args[0].text + "\""};
            c.text = args[0].text;
            break;
        case Kind::ExpectScene:
            want(1, 1);
            c.text = args[0].text;
            break;
        case Kind::ExpectVisible:
        case Kind::ExpectHidden:
            want(1, 1);
            c.address = parseAddress(args[0].text);
            break;
        case Kind::ExpectText:
        case Kind::ExpectSprite:
            want(2, 2);
            c.address = parseAddress(args[0].text);
            c.text = args[1].text;
            break;
        case Kind::ExpectStore:
            want(2, 2);
            c.text = args[0].text;
            c.value = args[1].text;
            // A bare absent asks for the key to be missing, while a quoted "absent" asks for that
            // very text. value holds the word in both cases, so expectAbsent must be looked at
            // first.
            c.expectAbsent = !args[1].quoted && args[1].text == "absent";
            break;
        case Kind::StoreGet:
            want(1, 1);
            c.text = args[0].text;
            break;
        case Kind::StoreSet: {
            want(3, 3);
            c.text = args[0].text;
            const std::string& kind = args[1].text;
            if (kind == "int")
                c.valueKind = QaCommand::ValueKind::Int;
            else if (kind == "float")
                c.valueKind = QaCommand::ValueKind::Float;
            else if (kind == "text")
                c.valueKind = QaCommand::ValueKind::Text;
            else
                throw LineError{"store set: the kind must be int, float or text, got \"" + kind +
                                "\""};
            c.value = args[2].text;
            validateValue(c);
            break;
        }
        case Kind::Dump:
            want(0, 1);
            if (!args.empty()) c.address = parseAddress(args[0].text);
            break;
        case Kind::Shot:
            want(1, 1);
            c.text = args[0].text;
            // Asks for at least one character before the ending: "a.png" passes and ".png" does
            // not. Testing the size first also keeps the subtraction from wrapping on shorter
            // names. The ending must be in lower case.
            if (c.text.size() < 5 || c.text.substr(c.text.size() - 4) != ".png")
                throw LineError{"shot writes a PNG file: give a name ending in .png, got \"" +
                                c.text + "\""};
            break;
        case Kind::Soak:
            want(1, 2);
            c.seconds = parseDuration(args[0].text, "soak's game time");
            if (c.seconds <= 0) throw LineError{"soak needs a game time above zero, like 1h"};
            // The count is read as a signed number from 0 up, so the cast to unsigned cannot
            // change it. Seeds above the long long maximum are refused.
            if (args.size() == 2)
                c.seed = static_cast<uint64_t>(parseCount(args[1].text, "soak's seed", 0,
                                                          std::numeric_limits<long long>::max()));
            break;
        case Kind::ClockSet:
            break;
    }
    // Only a quoted empty word can give an empty key, as split makes no empty bare words. One test
    // after the switch covers the three commands that take a key.
    if ((c.kind == Kind::ExpectStore || c.kind == Kind::StoreGet || c.kind == Kind::StoreSet) &&
        c.text.empty())
        throw LineError{"the store key is empty"};
    return c;
}

}  // namespace

// Both clock commands share the table row "clock", so they are told apart here; the other kinds
// use the name in their row.
std::string_view QaCommand::name(Kind kind) {
    switch (kind) {
        case Kind::ClockAdvance:
            return "clock +";
        case Kind::ClockSet:
            return "clock set";
        default:
            return specOf(kind).name;
    }
}

// Built on first use and kept, so the returned reference stays valid. The bare words expect and
// store are added so that a misspelt first word can be matched to them, although neither is a row
// of its own.
const std::vector<std::string>& QaScript::commandNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& s : kSpecs) out.push_back(s.name);
        out.push_back("clock set");
        out.push_back("expect");
        out.push_back("store");
        return out;
    }();
    return names;
}

// Never fails as a whole. Lines that parse land in commands even when others land in errors, so a
// caller has to look at errors before it runs anything.
QaScript QaScript::parse(std::string_view text) {
    QaScript script;
    int lineNo = 0;
    size_t at = 0;
    // The end of the text counts as a position, so an empty text is read as one empty line. For
    // "pause\n" the second round sees an empty line at 6, adds nothing and stops.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        // Counted before the line is parsed, and for blank and comment lines too, so the numbers
        // match those of a text editor, starting at 1.
        ++lineNo;
        try {
            std::vector<Word> words = split(line);
            if (!words.empty()) {
                QaCommand c = parseLine(line, words);
                c.line = lineNo;
                script.commands.push_back(std::move(c));
            }
        } catch (const LineError& e) {
            script.errors.push_back({lineNo, e.message});
        }
        if (end == text.size()) break;
        at = end + 1;
    }
    return script;
}

}  // namespace bellacove::game::qa
