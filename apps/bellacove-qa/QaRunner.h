#pragma once
// Plays a parsed QA script on a headless game and prints one JSON line per command.

#include <filesystem>
#include <istream>
#include <memory>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ElementJson.h"
#include "QaOptions.h"
#include "engine/Log.h"
#include "engine/sdl/HeadlessRenderer.h"
#include "game/HeadlessGame.h"
#include "game/Testing/ActionCuts.h"
#include "game/Testing/QaScript.h"

namespace bellacove::qa {

class QaRunner {
public:
    /// Captures the log and launches the game at the title.
    QaRunner(QaOptions options, std::ostream& out);
    ~QaRunner();
    QaRunner(const QaRunner&) = delete;
    QaRunner& operator=(const QaRunner&) = delete;

    /// Runs every command in order; 0 when all passed, 1 at the first failure.
    int run(const game::qa::QaScript& script);
    /// Reads one line at a time and answers it (flushed) before reading the next; a line
    /// that does not parse and a command that fails are answered and the session goes on.
    /// 0 when every command passed, 1 when one failed, 2 when a line did not parse.
    int serve(std::istream& in);

private:
    struct LogLine {
        engine::LogLevel level;
        std::string message;
    };
    using Command = game::qa::QaCommand;

    /// Runs c and prints its result line; false when it failed.
    bool answer(const Command& c);
    void print(const Json& result);
    Json execute(const Command& c);
    engine::Host& host() { return game_->host(); }
    engine::Element& resolve(const game::qa::QaAddress& address);
    /// The element that takes a press at p, checked to be `target` or a button around it.
    engine::Element& pressTarget(engine::Element& target, engine::Vec2 p, const std::string& name,
                                 const char* action);
    void frames(long long n) { game_->frames(n); }
    std::vector<LogLine> takeLog();
    size_t soundsSeen_ = 0;  ///< recorded audio events already reported by `sounds`
    std::string clockText();

    // Each adds its results to j, or throws a failure.
    void tap(const Command& c, Json& j);
    void drag(const Command& c, Json& j);
    void scroll(const Command& c, Json& j);
    void reveal(const Command& c, Json& j);
    engine::Element& listOf(engine::Element& e, const std::string& name);
    void type(const Command& c, Json& j);
    void input(const Command& c, Json& j);
    /// relaunch's options, applied to the next launch.
    void relaunchOptions(const Command& c, Json& j);
    void expectVisibility(const Command& c, bool visible, Json& j);
    void expectText(const Command& c, Json& j);
    void expectSprite(const Command& c, Json& j);
    void expectStore(const Command& c, Json& j);
    void storeGet(const Command& c, Json& j);
    void storeSet(const Command& c, Json& j);
    void storeDump(Json& j);
    void dump(const Command& c, Json& j);
    void pressable(Json& j);
    void shot(const Command& c, Json& j);
    void checkTexts(const engine::DrawList& frame, const std::string& screen, Json& j);
    /// For each text the frame draws (as SdlRenderer::textsAsDrawn lists them), the colours
    /// drawn behind its letters.
    std::vector<std::vector<engine::Color>> pixelsBehindTexts(const engine::DrawList& frame);
    void soak(const Command& c, Json& j);

    QaOptions options_;
    std::ostream& out_;
    std::filesystem::path temporaryDir_;
    std::unique_ptr<game::HeadlessGame> game_;
    std::unique_ptr<game::qa::ActionCuts> cuts_;  ///< --cut-actions
    long long cutFaultsReported_ = 0;
    std::unique_ptr<engine::sdl::HeadlessRenderer> renderer_;
    std::shared_ptr<engine::sdl::FontSet> fonts_;
    /// "shot\tlanguage\telement" of the text faults --known-text-faults lists.
    std::set<std::string> knownTextFaults_;
    const engine::Resources* rendererResources_ = nullptr;
    std::mutex logMutex_;
    std::vector<LogLine> log_;
};

}  // namespace bellacove::qa
