#pragma once
// Runs the timed sequences of a host, frame by frame, on the main thread.

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Sequence.h"

namespace bellacove::engine {

class Component;

class SequenceRunner {
public:
    using ErrorHandler = std::function<void(std::exception_ptr)>;
    explicit SequenceRunner(ErrorHandler onError) : onError_(std::move(onError)) {}
    ~SequenceRunner();

    /// Starts `seq` for `owner`: it runs at once up to its first wait.
    void start(Component* owner, Sequence seq);
    /// Destroys every sequence of `owner` (also one that is running right now, once it yields).
    void stopAll(const Component* owner);
    /// Resumes every sequence whose wait is over; called once per frame.
    void tick(double now, long long frame);

    double now() const { return now_; }
    long long frame() const { return frame_; }
    size_t running() const;

private:
    struct Entry {
        Component* owner;
        Sequence seq;
        std::unique_ptr<Sequence::State> state;
        bool stopped = false;
    };
    void resume(Entry& e);
    void compact();

    ErrorHandler onError_;
    std::vector<std::unique_ptr<Entry>> entries_;
    double now_ = 0;
    long long frame_ = 0;
    int depth_ = 0;  ///< >0 while a sequence runs; removals then wait for compact()
};

}  // namespace bellacove::engine
