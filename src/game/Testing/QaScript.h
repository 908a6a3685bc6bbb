#pragma once
// QA scripts: one command a line, '#' comments. The whole script is parsed before anything
// runs, so a typo on the last line never leaves a half-played game behind.
//
// Words are separated by blanks; a word in double quotes may hold blanks and the escapes
// \" \\ \n \t \b. A '#' that starts a word outside quotes starts a comment.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Testing/IsoDateTime.h"
#include "game/Testing/QaAddress.h"

namespace bellacove::game::qa {

struct QaCommand {
    enum class Kind {
        Run,
        Frames,
        ClockAdvance,
        ClockSet,
        Tap,
        Drag,
        Scroll,
        Reveal,
        Type,
        Input,
        Pause,
        Resume,
        Relaunch,
        ExpectScene,
        ExpectVisible,
        ExpectHidden,
        ExpectText,
        ExpectSprite,
        ExpectStore,
        StoreGet,
        StoreSet,
        StoreDump,
        StoreClear,
        Dump,
        Pressable,
        Shot,
        Log,
        Sounds,
        ExpectMusic,
        ExpectSound,
        Soak
    };
    enum class ValueKind { Int, Float, Text };
    /// input: one event as the window hands it to the host.
    enum class InputKind {
        Down,
        Move,
        Up,
        Wheel,
        Text,
        Compose,
        Backspace,
        Return,
        Escape,
        Resize
    };

    /// "run", "clock +", "expect visible", "store set", ...: the name results carry.
    static std::string_view name(Kind kind);

    Kind kind = Kind::Log;
    int line = 0;
    /// tap, drag, scroll, reveal, expect visible/hidden/text/sprite, dump
    std::optional<QaAddress> address;
    /// The scene (expect scene), the text (expect text, type), the sprite path (expect
    /// sprite), the key (expect store, store get/set) or the file (shot).
    std::string text;
    std::string value;  ///< expect store, store set: the value as written
    ValueKind valueKind = ValueKind::Text;
    bool expectAbsent = false;  ///< expect store KEY absent (the bare word)
    double seconds = 0;         ///< run, clock +S (negative: back)
    long long frames = 0;
    double frameSeconds = 0;  ///< frames N DT: each frame's step; 0 for 1/60 s
    InputKind input = InputKind::Down;
    std::vector<std::string> options;      ///< relaunch: --option value pairs as written
    IsoDateTime time;                      ///< clock set
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  ///< drag; input: x1 y1 the point, x2 y2 the wheel
    int steps = 10;                        ///< drag
    std::optional<uint64_t> seed;          ///< soak: its own seed, else the driver's --seed
};

struct QaParseError {
    int line = 0;
    std::string message;
};

class QaScript {
public:
    /// Parses every line; commands of lines that fail are left out and their errors kept.
    static QaScript parse(std::string_view text);

    /// Every command name as it is written, for --help and suggestions.
    static const std::vector<std::string>& commandNames();

    std::vector<QaCommand> commands;
    std::vector<QaParseError> errors;
};

}  // namespace bellacove::game::qa
