#pragma once
// The kill check of the game's actions. An action is one call of the host into the game from
// outside it (a press, a moment, a tick, the frame's sequence steps or tasks: the host's
// action scope, which this wraps around the game's own). After every write of the store the
// files are copied as a kill at that moment leaves them (the database, its -wal and -shm),
// and the copy is opened as the relaunched game opens it: it must hold the store as it was
// before the action or as it is after the whole action, never a part of it. Attach it to each
// new game (HeadlessGame's launch hook).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/PreferencesStore.h"

namespace bellacove::game {
class Game;
}  // namespace bellacove::game

namespace bellacove::game::qa {

class ActionCuts {
public:
    /// scratch: a folder of its own for the copies.
    explicit ActionCuts(std::filesystem::path scratch);
    ~ActionCuts();
    ActionCuts(const ActionCuts&) = delete;
    ActionCuts& operator=(const ActionCuts&) = delete;

    /// Watches this game from now on, before it starts (the one before is gone).
    void attach(Game& game);
    /// Stops watching the store, which is still there.
    void detach();

    struct Figures {
        long long actions = 0;        ///< commits of more than one write
        long long largestAction = 0;  ///< writes of the largest of them
        long long writes = 0;
        long long cuts = 0;        ///< copies opened and compared
        long long keptBefore = 0;  ///< cuts that held the store before the action
        long long keptAfter = 0;   ///< cuts that held it after
        long long faults = 0;      ///< cuts that held neither
    };
    const Figures& figures() const { return figures_; }
    /// One line per cut that held neither (the first few of them).
    const std::vector<std::string>& faults() const { return faults_; }

private:
    using Entries = std::vector<platform::PreferencesStore::Entry>;
    void beginAction();
    void afterWrite();
    void endAction();
    /// The entries of a copy of the files as they are now; a note when the copy does not
    /// open cleanly.
    Entries cut(std::string& note);
    void fault(std::string line);

    std::filesystem::path scratch_;
    platform::PreferencesStore* store_ = nullptr;
    Entries before_;  ///< the store as the current action found it
    bool inAction_ = false;
    int writesInAction_ = 0;
    /// Cuts of the open action that did not hold the store before it: they must hold the
    /// store after it.
    std::vector<std::pair<int, Entries>> unsettled_;
    Figures figures_;
    std::vector<std::string> faults_;
};

/// Whether two dumps hold the same keys, kinds and values (floats bit for bit); the first
/// difference in *where when not.
bool sameEntries(const std::vector<platform::PreferencesStore::Entry>& a,
                 const std::vector<platform::PreferencesStore::Entry>& b, std::string* where);

}  // namespace bellacove::game::qa
