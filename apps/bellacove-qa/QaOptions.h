#pragma once
// The command line of bellacove-qa, and its --help.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/Game.h"

namespace bellacove::qa {

struct QaOptions {
    game::GameOptions game;       ///< store, content, seed, languages, zone, screen, ads
    int64_t startMillis = 0;      ///< the wall clock at start (--clock)
    std::string clockText;        ///< --clock as written
    std::string scriptPath;       ///< "-" for standard input
    bool serve = false;           ///< --serve: answer each line of standard input as it comes
    bool temporaryStore = false;  ///< no --store: a fresh store removed at exit
    bool help = false;
    bool checkText = false;       ///< --check-text: shots check that every text fits
    bool cutActions = false;      ///< --cut-actions: every write checked under a kill
    std::string knownTextFaults;  ///< --known-text-faults: faults the check lets pass

    /// Nullopt, with a one-line reason in *error, for a command line that does not parse.
    static std::optional<QaOptions> parse(int argc, char** argv, std::string* error);
    static std::string helpText();

    /// One option that a launch takes (--seed, --clock, --time-zone, --device-language,
    /// --culture, --screen, --ads, --consent); the reason when the value does not do.
    std::optional<std::string> setLaunchOption(std::string_view name, const std::string& value);
    /// startMillis from clockText in the time zone; the reason when either does not do.
    std::optional<std::string> resolveClock();
};

}  // namespace bellacove::qa
