/*
 * Runs queued jobs one at a time on a single thread and holds what they return until a caller
 * collects it. A key passes from pending_ to running_ to results_, and queue() adds nothing for a
 * key it finds at one of these stages. That state is guarded by mutex_, which run() gives up while
 * a job executes under the separate font lock. Callers queue(), perhaps waitFor(), then take(),
 * while newFrame() supplies the count by which unasked jobs age.
 */
#include "engine/sdl/TextWorker.h"

#include <SDL.h>

#include <chrono>

#include "engine/sdl/SdlThreadLocals.h"

namespace bellacove::engine::sdl {
namespace {

/// Frames a frame's job waits in the queue unasked before it is dropped.
constexpr uint64_t kUnaskedFrames = 2;

}  // namespace

TextWorker::~TextWorker() {
    {
        // Setting the flag under the mutex keeps it from slipping between the thread's check of
        // stop_ and its sleep, where the wake-up would be lost.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // A job already running is finished first; jobs still pending are discarded unrun.
    if (thread_.joinable()) thread_.join();
    for (auto& [key, result] : results_) free(result);
}

namespace {

std::mutex& fontsMutex() {
    static std::mutex fonts;
    return fonts;
}

}  // namespace

std::unique_lock<std::mutex> TextWorker::fonts() {
    return std::unique_lock(fontsMutex());
}

std::unique_lock<std::mutex> TextWorker::fontsIfFree() {
    return std::unique_lock(fontsMutex(), std::try_to_lock);
}

void TextWorker::free(Result& result) {
    if (result.canvas) SDL_FreeSurface(result.canvas);
    result.canvas = nullptr;
}

void TextWorker::queue(const std::string& key, Job job, bool forFrame) {
    {
        std::lock_guard lock(mutex_);
        // running_ keeps its old key after a job ends, so it counts only together with busy_.
        if (results_.contains(key) || (busy_ && running_ == key)) return;
        if (auto it = pending_.find(key); it != pending_.end()) {
            it->second.asked = frame_;
            // A key queued to prepare moves up by joining forFrames_ too. Its toPrepare_ entry
            // stays behind, and run() skips it later.
            if (forFrame && !it->second.forFrame) {
                it->second.forFrame = true;
                forFrames_.push_back(key);
            }
            return;
        }
        pending_.emplace(key, Pending{std::move(job), forFrame, !forFrame, frame_});
        (forFrame ? forFrames_ : toPrepare_).push_back(key);
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

bool TextWorker::knows(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return results_.contains(key) || pending_.contains(key) || (busy_ && running_ == key);
}

bool TextWorker::waitFor(const std::string& key, double ms) {
    std::unique_lock lock(mutex_);
    // An unknown key also counts as ready, so a waiter whose job is dropped wakes and gets false.
    // Don't hold fonts() while waiting without a limit: the job needs that lock to finish.
    auto ready = [&] {
        return results_.contains(key) || !(pending_.contains(key) || (busy_ && running_ == key));
    };
    if (ms < 0)
        done_.wait(lock, ready);
    else
        done_.wait_for(lock, std::chrono::duration<double, std::milli>(ms), ready);
    return results_.contains(key);
}

std::optional<TextWorker::Result> TextWorker::take(const std::string& key) {
    std::lock_guard lock(mutex_);
    auto it = results_.find(key);
    if (it == results_.end()) return std::nullopt;
    // Erased without free(), so the surface now belongs to the caller.
    Result result = it->second;
    results_.erase(it);
    return result;
}

void TextWorker::waitIdle() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return pending_.empty() && !busy_; });
}

void TextWorker::newFrame() {
    std::lock_guard lock(mutex_);
    ++frame_;
}

void TextWorker::keep(const std::string& key, Result result) {
    if (auto [it, added] = results_.emplace(key, result); !added) {
        free(it->second);
        it->second = result;
    }
    resultOrder_.push_back(key);
    while (results_.size() > kMaxResults && !resultOrder_.empty()) {
        auto old = results_.find(resultOrder_.front());
        resultOrder_.pop_front();
        // A key finished, taken and queued again stands here twice; its older entry must not evict
        // the result just stored.
        if (old == results_.end() || old->first == key) continue;
        free(old->second);
        results_.erase(old);
    }
    // Taken results leave their keys behind here: clear those once they dominate.
    if (resultOrder_.size() > 4 * kMaxResults) {
        std::erase_if(resultOrder_, [&](const std::string& k) { return !results_.contains(k); });
    }
}

void TextWorker::run() {
    SdlThreadLocals locals;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !pending_.empty(); });
        if (stop_) return;
        // A frame's job first, the oldest asked; one no frame asks for any more is dropped.
        std::optional<Pending> next;
        while (!next && !forFrames_.empty()) {
            std::string key = std::move(forFrames_.front());
            forFrames_.pop_front();
            auto it = pending_.find(key);
            if (it == pending_.end() || !it->second.forFrame) continue;
            // Asked in frame 10, a job still runs in frame 12 (10 + 2 < 12 is false) and is
            // dropped from frame 13 on.
            if (!it->second.prepared && it->second.asked + kUnaskedFrames < frame_) {
                pending_.erase(it);
                done_.notify_all();
                continue;
            }
            running_ = std::move(key);
            next = std::move(it->second);
            pending_.erase(it);
        }
        while (!next && !toPrepare_.empty()) {
            std::string key = std::move(toPrepare_.front());
            toPrepare_.pop_front();
            auto it = pending_.find(key);
            if (it == pending_.end()) continue;
            running_ = std::move(key);
            next = std::move(it->second);
            pending_.erase(it);
        }
        if (!next) {
            done_.notify_all();  // only stale jobs were left
            continue;
        }
        // Set under the same lock that emptied the pending_ entry, so knows() sees no gap between
        // the two.
        busy_ = true;
        lock.unlock();
        Result result;
        {
            // Taken with mutex_ released, so a thread holding the fonts can still call queue()
            // without a deadlock.
            auto held = fonts();
            result = next->job();
        }
        next.reset();
        lock.lock();
        busy_ = false;
        keep(running_, result);
        done_.notify_all();
    }
}

}  // namespace bellacove::engine::sdl
