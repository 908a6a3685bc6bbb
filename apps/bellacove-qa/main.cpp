// bellacove-qa: the game headless on a virtual clock, driven by a script (see --help).

#include <fstream>
#include <iostream>
#include <sstream>

#include "ElementJson.h"
#include "QaOptions.h"
#include "QaRunner.h"
#include "game/Testing/QaScript.h"

namespace {

// Returned before a runner exists: for bad options, a script that cannot be read and a script with
// errors. A game that does not start returns 1 instead.
constexpr int kParseError = 2;

}  // namespace

int main(int argc, char** argv) {
    using namespace bellacove;
    std::string error;
    auto options = qa::QaOptions::parse(argc, argv, &error);
    if (!options) {
        std::cerr << "bellacove-qa: " << error << "\n";
        return kParseError;
    }
    if (options->help) {
        std::cout << qa::QaOptions::helpText();
        return 0;
    }

    // Launches the game at the title and plays on it; a game that cannot start is reported
    // as the one result line.
    auto play = [&](auto&& how) {
        try {
            // The options are moved away here, so play can run once and nothing may read them
            // afterwards; main returns straight from either call.
            qa::QaRunner runner(std::move(*options), std::cout);
            return how(runner);
        } catch (const std::exception& e) {
            // Exception text may hold bytes that are not UTF-8, on which dump would throw by
            // default; the replace handler substitutes them, so the line still comes out.
            std::cout << qa::Json{{"ok", false},
                                  {"line", 0},
                                  {"error", std::string("the game did not start: ") + e.what()}}
                             .dump(-1, ' ', false, qa::Json::error_handler_t::replace)
                      << std::endl;
            return 1;
        }
    };
    // Decided before the script path is looked at: here standard input stays open for the runner,
    // while the path "-" reads it to its end first.
    if (options->serve) return play([](qa::QaRunner& r) { return r.serve(std::cin); });

    std::stringstream text;
    if (options->scriptPath == "-") {
        text << std::cin.rdbuf();
    } else {
        std::ifstream file(options->scriptPath, std::ios::binary);
        if (!file) {
            std::cerr << "bellacove-qa: cannot read the script " << options->scriptPath << "\n";
            return kParseError;
        }
        text << file.rdbuf();
    }
    game::qa::QaScript script = game::qa::QaScript::parse(text.str());
    // Each error gets a line of its own, and the game is never launched on a partly read script.
    if (!script.errors.empty()) {
        for (const auto& e : script.errors)
            std::cout << qa::Json{{"ok", false}, {"line", e.line}, {"error", e.message}}.dump(
                             -1, ' ', false, qa::Json::error_handler_t::replace)
                      << "\n";
        return kParseError;
    }

    return play([&](qa::QaRunner& r) { return r.run(script); });
}
