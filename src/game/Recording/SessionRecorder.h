#pragma once
// Writes what the player does as a QA script that bellacove-qa replays headless to the same
// state: the options that fix the run, the store the game started on, and then, frame by
// frame, every input event the host was handed, each pause and resume, each frame's time
// step and the wall clock's moves. At the end, the store as the game left it, as
// expectations the replay must meet.
//
// The recorded game runs on the recorder's wall clock: it moves with each frame's step and
// jumps to the real clock when the two part by more than kClockSlack (time in the
// background, a changed system clock), so that the replay sees the same times.
//
//   auto options = SessionRecorder::fixRun(options, realClock.nowMillis());
//   SessionRecorder recorder(file, realClock);
//   Game game(options, resources, audio, recorder.clock());
//   recorder.begin(game);
//   game.start();
//   while (running) { pump events; host.step(recorder.frame(dt)); draw; }
//   recorder.finish();

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/Geometry.h"
#include "engine/Host.h"
#include "engine/WallClock.h"
#include "game/Game.h"

namespace bellacove::game {

class SessionRecorder {
public:
    static constexpr double kStepsPerSecond = 10000;  ///< frame steps are kept to 0.1 ms
    static constexpr double kClockSlack = 0.25;

    /// The options with what they leave to the environment made explicit (seed, device
    /// language, culture, time zone), so the recording and its replay agree.
    static GameOptions fixRun(GameOptions options, int64_t nowMillis);

    /// `real` is the device's clock, which the recorded game's wall clock follows.
    SessionRecorder(std::ostream& out, const engine::WallClock& real);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    /// The wall clock to give the recorded game.
    engine::WallClock& clock() { return clock_; }

    /// After the game is built and before it starts: writes the options and the store as
    /// the game found it, and listens to its host until finish() (so the recorder must
    /// outlive the game, or finish first).
    void begin(Game& game);
    /// Before each frame: returns the step to give the host (dt kept to 0.1 ms, the
    /// remainder carried to the next frame), moves the wall clock by it and records it.
    double frame(double dt);
    /// Writes the store as the game left it; the recording is then complete.
    void finish();

    /// A word as the QA script reads it back: quoted, with escapes, unless it is plain.
    static std::string word(std::string_view text, bool alwaysQuote = false);
    /// The shortest decimal that reads back as the same number.
    static std::string number(double v);
    static std::string number(float v);

private:
    void line(const std::string& text);
    void flushFrames();
    void followRealClock(double aheadSeconds);
    void input(const engine::Host::InputEvent& e);
    void pause(bool paused);

    std::ostream& out_;
    const engine::WallClock& real_;
    engine::VirtualWallClock clock_;
    Game* game_ = nullptr;
    engine::Vec2 screen_;
    double carry_ = 0;        ///< the part of the real frame times not yet given as steps
    double pendingStep_ = 0;  ///< the step of the frames not yet written
    long long pendingCount_ = 0;
    bool finished_ = false;
};

}  // namespace bellacove::game
