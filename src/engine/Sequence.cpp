/*
 * Runs coroutines cooperatively: start resumes one at once, an awaiter records in the shared State
 * which handle to resume and when, and tick resumes those that are due. A nested sequence uses its
 * root's State, so one entry stands for the whole chain. While a sequence runs, stopAll only flags
 * entries, because erasing one could destroy a coroutine frame that is still executing.
 */
#include "engine/Sequence.h"

#include "engine/SequenceRunner.h"

namespace bellacove::engine {

std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // Returning the parent's handle resumes it directly; only a root, which has no continuation,
    // marks the State done.
    if (p.continuation) return p.continuation;
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

void SecondsAwaiter::await_suspend(Sequence::Handle h) const noexcept {
    auto* state = h.promise().state;
    state->resume = h;
    state->wakeAt = state->runner->now() + seconds;
    // Clears a frame number left by an earlier frame wait, or tick would go by that instead of
    // wakeAt.
    state->wakeFrame = -1;
}

void NextFrameAwaiter::await_suspend(Sequence::Handle h) const noexcept {
    auto* state = h.promise().state;
    state->resume = h;
    state->wakeFrame = state->runner->frame() + 1;
}

SequenceRunner::~SequenceRunner() = default;

void SequenceRunner::start(Component* owner, Sequence seq) {
    if (!seq.valid()) return;
    auto entry =
        std::make_unique<Entry>(Entry{owner, std::move(seq), std::make_unique<Sequence::State>()});
    entry->state->runner = this;
    entry->state->resume = entry->seq.handle();
    // Must come before the first resume, as the awaiters reach the runner through the promise's
    // state.
    entry->seq.handle().promise().state = entry->state.get();
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    // The sequence may start others and so grow entries_; e stays valid because each Entry has its
    // own heap allocation.
    resume(e);
    if (depth_ == 0) compact();
}

void SequenceRunner::resume(Entry& e) {
    ++depth_;
    e.state->resume.resume();
    --depth_;
    auto root = e.seq.handle();
    if (e.state->done || root.done()) {
        // Set before onError_ is called, so if the handler throws, tick still skips this entry.
        e.stopped = true;
        if (auto error = root.promise().error) {
            root.promise().error = nullptr;
            onError_(error);
        }
    }
}

void SequenceRunner::stopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->stopped = true;
    if (depth_ == 0) compact();
}

void SequenceRunner::tick(double now, long long frame) {
    now_ = now;
    frame_ = frame;
    constexpr double kEpsilon = 1e-6;  // 90 frames of 1/60 s are 1.5 s, give or take rounding
    // Sequences started during this pass wait for the next frame; index-based because
    // starting one appends.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped) continue;
        bool due = e.state->wakeFrame >= 0 ? frame >= e.state->wakeFrame
                                           : now + kEpsilon >= e.state->wakeAt;
        if (due) resume(e);
    }
    compact();
}

size_t SequenceRunner::running() const {
    size_t n = 0;
    for (const auto& e : entries_) n += e->stopped ? 0 : 1;
    return n;
}

void SequenceRunner::compact() {
    std::erase_if(entries_, [](const auto& e) { return e->stopped; });
}

}  // namespace bellacove::engine
