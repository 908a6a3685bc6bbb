#pragma once
// Timed sequences: C++20 coroutines that read like the script they implement.
//
//   Sequence WaitSceneOut(std::string name) {
//       LoadingManager::instance->ShowLoading();
//       co_await seconds(1.5);
//       host().loadScene(name);
//   }
//   ...
//   startSequence(WaitSceneOut("Main"));
//
// A sequence runs synchronously up to its first wait when started, then resumes on the main
// thread between frames. `co_await seconds(s)` resumes in the first frame at least s seconds
// of host time later; `co_await nextFrame()` in the next frame; `co_await other()` runs a
// nested sequence to its end. A sequence is owned by the component that started it and is
// destroyed with it (so with its scene). An exception inside a sequence ends it and is handed
// to the host, which logs a data error and rethrows anything else: errors are never swallowed.

#include <coroutine>
#include <exception>
#include <utility>

namespace bellacove::engine {

class SequenceRunner;

class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Wait state shared by a root sequence and the sequences nested in it.
    struct State {
        SequenceRunner* runner = nullptr;
        Handle resume;             ///< the innermost suspended sequence
        double wakeAt = 0;         ///< host time to resume at (seconds waits)
        long long wakeFrame = -1;  ///< frame to resume in (frame waits); -1 = time wait
        bool done = false;
    };

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        State* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle handle() const { return handle_; }

    // Awaiting a sequence inside another runs it as a nested step.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        handle_.promise().state = parent.promise().state;
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct SecondsAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

inline SecondsAwaiter seconds(double s) {
    return {s};
}
inline NextFrameAwaiter nextFrame() {
    return {};
}

}  // namespace bellacove::engine
