/*
 * Tests whether a store copied in the middle of an action reopens as the old state or the finished
 * one. attach hooks the store's writes and wraps the host's action scope, after which beginAction,
 * afterWrite and endAction are driven by the running game. A copy equal to before_ is settled at
 * once; others wait in unsettled_ until endAction knows the final state. Figures and faults add up
 * across the games attached in turn.
 */
#include "game/Testing/ActionCuts.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <utility>

#include "engine/Host.h"
#include "game/Game.h"

namespace bellacove::game::qa {
namespace {

namespace fs = std::filesystem;
using Store = platform::PreferencesStore;

// Limits only the stored messages; the count in figures_ goes on rising.
constexpr size_t kFaultsKept = 8;

bool sameValue(const Store::Entry& a, const Store::Entry& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == Store::Kind::Float) {
        const float x = std::get<float>(a.value), y = std::get<float>(b.value);
        // Comparing bytes lets a NaN match itself and tells 0.0 from -0.0, neither of which ==
        // would do.
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a.value == b.value;
}

}  // namespace

// Walks both lists in step, so both must be in the same key order. For keys a, c against a, b, c
// the second step compares c with b and reports b, the smaller, which is the key one side lacks.
bool sameEntries(const std::vector<Store::Entry>& a, const std::vector<Store::Entry>& b,
                 std::string* where) {
    size_t i = 0;
    for (; i < a.size() && i < b.size(); ++i) {
        if (a[i].key != b[i].key || !sameValue(a[i], b[i])) {
            if (where) *where = a[i].key < b[i].key ? a[i].key : b[i].key;
            return false;
        }
    }
    if (a.size() == b.size()) return true;
    if (where) *where = i < a.size() ? a[i].key : b[i].key;
    return false;
}

ActionCuts::ActionCuts(fs::path scratch) : scratch_(std::move(scratch)) {
    fs::create_directories(scratch_);
}

ActionCuts::~ActionCuts() {
    detach();
}

void ActionCuts::attach(Game& game) {
    // The store watched before went with its game.
    store_ = &game.store();
    // Gives the first action a state to be compared with.
    before_ = store_->entries();
    inAction_ = false;
    writesInAction_ = 0;
    unsettled_.clear();
    store_->setWriteObserver([this] { afterWrite(); });
    // Around the game's own scope, so that the end sees what the game committed.
    engine::Host::ActionScope own = game.host().actionScope();
    // The game's own scope is captured by value because the callbacks run after attach has
    // returned; either half of it may be empty.
    game.host().setActionScope({[this, own] {
                                    if (own.begin) own.begin();
                                    beginAction();
                                },
                                [this, own] {
                                    if (own.end) own.end();
                                    endAction();
                                }});
}

void ActionCuts::detach() {
    if (store_) store_->setWriteObserver({});
    store_ = nullptr;
}

void ActionCuts::fault(std::string line) {
    ++figures_.faults;
    if (faults_.size() < kFaultsKept) faults_.push_back(std::move(line));
}

ActionCuts::Entries ActionCuts::cut(std::string& note) {
    note.clear();
    const fs::path copy = scratch_ / "cut.db";
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = store_->file();
        from += suffix;
        fs::path to = copy;
        to += suffix;
        // The old copy goes first, so that a -wal or -shm left by the previous cut cannot sit
        // beside the new database when the store has no such file now.
        fs::remove(to, ec);
        if (fs::exists(from)) fs::copy_file(from, to, ec);
        if (ec) note = "cannot copy " + from.string() + ": " + ec.message();
    }
    ++figures_.cuts;
    Entries entries;
    {
        Store relaunched(copy, [&](std::string_view m) { note += std::string(m); });
        // A store that fell back to memory does not reflect the copied files, so that counts as a
        // failed cut even without a message.
        if (!relaunched.persistent() && note.empty()) note = "the copy opens in memory";
        entries = relaunched.entries();
    }
    return entries;
}

void ActionCuts::beginAction() {
    inAction_ = true;
    writesInAction_ = 0;
}

void ActionCuts::afterWrite() {
    ++figures_.writes;
    if (!store_->persistent()) return;
    if (!inAction_) {
        // A write on its own: the next action starts from it.
        before_ = store_->entries();
        return;
    }
    ++writesInAction_;
    std::string note;
    Entries kept = cut(note);
    if (!note.empty()) {
        fault("cut after write " + std::to_string(writesInAction_) + " of an action: " + note);
    } else if (sameEntries(kept, before_, nullptr)) {
        ++figures_.keptBefore;
    } else {
        // This may already be the finished state, which cannot be told before the action ends.
        unsettled_.emplace_back(writesInAction_, std::move(kept));
    }
}

// Judges the waiting cuts against the final state, then makes one more cut that must equal it. If
// three writes leave copies holding old, old and new, keptBefore grows by 2 and keptAfter by 2,
// the second of these from the last cut.
void ActionCuts::endAction() {
    inAction_ = false;
    if (writesInAction_ == 0 || !store_->persistent()) {
        unsettled_.clear();
        return;
    }
    Entries after = store_->entries();
    // An action of a single write is left out of these two figures, though its cuts are still
    // judged.
    if (writesInAction_ > 1) {
        ++figures_.actions;
        figures_.largestAction = std::max<long long>(figures_.largestAction, writesInAction_);
    }
    for (auto& [index, kept] : unsettled_) {
        std::string where;
        if (sameEntries(kept, after, &where)) {
            ++figures_.keptAfter;
        } else {
            // Replaces the key found against the final state with the first one that differs from
            // the state before.
            sameEntries(kept, before_, &where);
            fault("cut after write " + std::to_string(index) + " of " +
                  std::to_string(writesInAction_) +
                  " of an action: the relaunched store holds neither the store before the "
                  "action nor after it (first difference at \"" +
                  where + "\")");
        }
    }
    unsettled_.clear();
    // Just after the action a kill must keep all of it.
    std::string note;
    Entries kept = cut(note);
    std::string where;
    if (!note.empty()) {
        fault("cut after an action: " + note);
    } else if (!sameEntries(kept, after, &where)) {
        fault(
            "cut after an action: the relaunched store lacks some of its writes (first "
            "difference at \"" +
            where + "\")");
    } else {
        ++figures_.keptAfter;
    }
    // The final state is the next action's starting point; it is moved only now because the
    // comparisons above still read it.
    before_ = std::move(after);
    writesInAction_ = 0;
}

}  // namespace bellacove::game::qa
