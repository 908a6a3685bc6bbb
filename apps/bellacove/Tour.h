#pragma once
// A tour of the game in its window, played from a small QA-style script, and what each of
// its frames cost: the workload of the window app's performance figures (bench/run).
//
//   # every line: a command and its words
//   screen Hub                 frames from here on count for "Hub"
//   run 1.5                    let the game run 1.5 s of real frames
//   tap Canvas/Btn_Ok          wait (up to 10 s) until a press at the element's centre
//                              reaches it, then press and release there
//   tap-if-shown PATH          the same, skipped when nothing takes it in 3 s (a tutorial
//                              that the day's guests may not bring)
//   store set KEY int|text V   write the store (before a relaunch)
//   relaunch                   build the game anew on the same store
//   shot FILE.png              save the window's last frame (what a player sees, through
//                              the window's own renderer)
//
// Frames are timed from the host's step to the renderer's present, and each screen's worst
// frame is taken apart (step, pictures, texts, present), which tells a stall's cause; the
// first frame of each launch is reported apart (it is the cold start).

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/Host.h"
#include "platform/PreferencesStore.h"
#include "platform/ProcessMemory.h"

namespace bellacove::apps {

class Tour {
public:
    struct Command {
        enum class Kind { Screen, Run, Tap, StoreInt, StoreText, Relaunch, Shot } kind;
        std::string word;   ///< screen name, element path, store key or shot file
        std::string value;  ///< store value
        double seconds = 0;
        int line = 0;
        bool optional = false;  ///< a tap that is skipped when nothing takes it in 3 s
    };

    /// Throws std::runtime_error naming the file and line of a command it cannot read.
    static Tour load(const std::string& file);

    /// What the window app does after a frame.
    enum class Next { Continue, Relaunch, Shot, Finished, Failed };

    /// Before a frame: queues this frame's input (a tap's press or release), writes the
    /// store, and tells whether to go on, relaunch or stop.
    Next beforeFrame(engine::Host& host, platform::PreferencesStore& store);
    /// Where a frame's time went, in ms: the game's step, its draw list, and the renderer's
    /// parts (what is named none of these is the loop around the frame).
    struct Parts {
        double stepMs = 0;
        double buildMs = 0;
        double planMs = 0;  ///< finding pictures, of which:
        double rasterMs = 0;
        double waitMs = 0;
        double uploadMs = 0;
        int made = 0;  ///< rasters made on the main thread
        double textMs = 0;
        double drawMs = 0;  ///< the rest of the draws handed over, a kept canvas's included
        double endMs = 0;   ///< the frame's end: prepared rasters uploaded, pictures dropped
        double presentMs = 0;
    };
    /// After the frame was presented: its cost. kept: it showed what was on screen, so the
    /// renderer drew and presented nothing.
    void afterFrame(double milliseconds, double blendedScreens, double drawnScreens,
                    const Parts& parts, bool kept = false);
    /// A new game was built (start or relaunch): its first frame is the next.
    void launched() { firstFrame_ = true; }

    /// The figures as JSON: per screen, its frames' median and worst times, where the worst
    /// frame's time went, blended area and the memory resident as it ended (and the peak so
    /// far), how many frames were kept and the median of those drawn, and where a typical
    /// drawn frame's time went (each part's median over them); the first frames of each
    /// launch; the process's peak memory.
    std::string report() const;
    const std::string& failure() const { return failure_; }
    /// The file a Next::Shot saves the last frame to.
    const std::string& shotFile() const { return shotFile_; }

private:
    struct Screen {
        std::string name;
        std::vector<double> ms;
        std::vector<double> blended;
        std::vector<double> drawn;
        std::vector<double> drawnMs;                    ///< the frames that were drawn (not kept)
        std::vector<Parts> drawnParts;                  ///< of the frames drawn, in order
        Parts worstParts;                               ///< of the slowest frame
        std::optional<platform::ProcessMemory> memory;  ///< as the screen ended
        double textMsMax = 0;  ///< the most one frame spent on texts, the slowest or not
    };
    using Clock = std::chrono::steady_clock;

    std::string file_;
    std::vector<Command> commands_;
    size_t next_ = 0;
    std::vector<Screen> screens_;
    std::vector<double> firstFrames_;
    bool firstFrame_ = true;
    std::optional<Clock::time_point> waitUntil_;    ///< a run in progress
    std::optional<Clock::time_point> tapDeadline_;  ///< a tap waiting for its element
    std::optional<engine::Vec2> releaseAt_;         ///< a pressed tap to release next frame
    std::string failure_;
    std::string shotFile_;
};

}  // namespace bellacove::apps
