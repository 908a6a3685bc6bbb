#pragma once
// The text drawer's thread: lays out and composes texts one at a time, away from the drawing
// thread, so a frame waits for a text only as long as its time for texts lasts and a long
// paragraph never stalls it. The fonts are not safe to share, so a job holds them (fonts())
// while it runs, and the drawing thread takes the same lock to use them itself.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

struct SDL_Surface;

namespace bellacove::engine::sdl {

class TextWorker {
public:
    /// What a job made: a text's pixels placed in its rectangle (null: nothing visible), or
    /// the size it is fitted at.
    struct Result {
        SDL_Surface* canvas = nullptr;
        int x = 0;
        int y = 0;
        float px = 0;
    };
    using Job = std::function<Result()>;
    /// Results kept until taken; past this the oldest go (a text asked for and then gone).
    static constexpr size_t kMaxResults = 256;

    TextWorker() = default;
    ~TextWorker();
    TextWorker(const TextWorker&) = delete;
    TextWorker& operator=(const TextWorker&) = delete;

    /// Queues the job under its key unless the key is queued, running or done already. A
    /// frame's job (forFrame) goes before every job queued to prepare; one no frame has asked
    /// for since the frame before last is dropped, since its text is no longer shown.
    void queue(const std::string& key, Job job, bool forFrame);
    /// Whether the key is queued, running or done.
    bool knows(const std::string& key) const;
    /// Waits until the key's job is done, at most ms (below 0: as long as it takes); false
    /// when it is not done by then or not known.
    bool waitFor(const std::string& key, double ms);
    /// The key's result, once done; it is the caller's from then on.
    std::optional<Result> take(const std::string& key);
    /// Waits until nothing is queued or running.
    void waitIdle();
    /// A new frame starts: the frames' jobs not asked for again age.
    void newFrame();
    /// Held by every job while it runs. One lock for every worker: SDL_ttf opens all fonts
    /// in one FreeType library, which two threads may not use at once.
    static std::unique_lock<std::mutex> fonts();
    /// The same lock when no job holds it; else none (not owned).
    static std::unique_lock<std::mutex> fontsIfFree();

private:
    struct Pending {
        Job job;
        bool forFrame = false;
        bool prepared = false;  ///< queued to prepare: kept though no frame asks for it
        uint64_t asked = 0;     ///< the last frame that asked for it
    };
    void run();
    void keep(const std::string& key, Result result);
    static void free(Result& result);

    mutable std::mutex mutex_;
    std::condition_variable wake_;  ///< to the thread: work, or stop
    std::condition_variable done_;  ///< to waiters: a job finished
    std::unordered_map<std::string, Pending> pending_;
    std::deque<std::string> forFrames_;  ///< keys of pending_, in the order asked
    std::deque<std::string> toPrepare_;  ///< a key may be in both once a frame asks for it
    std::string running_;
    bool busy_ = false;
    std::unordered_map<std::string, Result> results_;
    std::deque<std::string> resultOrder_;
    uint64_t frame_ = 0;
    bool stop_ = false;
    std::thread thread_;  ///< started with the first job
};

}  // namespace bellacove::engine::sdl
