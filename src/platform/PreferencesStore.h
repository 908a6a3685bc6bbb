#pragma once
// The game's saved state: a key-value store in an SQLite file in the user's data folder.
// A set outside a scope is committed before it returns (WAL journal), so a process killed at
// any moment keeps every completed set; the sets inside a scope commit together when the
// outermost scope ends, so a kill keeps all of them or none. A file that is not ours or is damaged
// is moved aside, never overwritten; when the file cannot be written at all the store carries on in
// memory so the running game still reads back what it wrote. Used from the main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bellacove::platform {

class PreferencesStore {
public:
    enum class Kind { Int = 0, Float = 1, Text = 2 };
    using Value = std::variant<int32_t, float, std::string>;

    struct Entry {
        std::string key;
        Kind kind;
        Value value;  ///< holds the alternative that matches kind
    };

    /// Receives the store's problems (file moved aside, writes failing), one line each.
    using MessageSink = std::function<void(std::string_view)>;

    /// $XDG_DATA_HOME/bellacove/preferences.db, else ~/.local/share/bellacove/preferences.db.
    static std::filesystem::path defaultPath();

    /// Opens or creates the store; never throws for a bad or unwritable file. An empty
    /// sink writes to stderr.
    explicit PreferencesStore(std::filesystem::path file, MessageSink sink = {});
    ~PreferencesStore();

    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    const std::filesystem::path& file() const;
    /// False once the store has fallen back to memory: nothing more reaches the file.
    bool persistent() const;

    // A key that is absent, or stored with another kind, reads as the kind's default.
    int getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Opens a scope: the writes until the matching endScope commit together (all or none)
    /// when the outermost scope ends; inner scopes join the outer one. Reads see the writes
    /// made so far. A scope with no write costs nothing and commits nothing.
    void beginScope();
    void endScope();
    bool inScope() const;

    /// RAII form of beginScope / endScope.
    class Scope {
    public:
        explicit Scope(PreferencesStore& store) : store_(store) { store_.beginScope(); }
        ~Scope() { store_.endScope(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        PreferencesStore& store_;
    };

    /// How many sets and deletes were asked for so far: what was read from the store is
    /// still what it holds while this stays the same.
    long long writes() const;

    /// Called after each write has returned (test support: the kill checks copy the files
    /// there).
    void setWriteObserver(std::function<void()> observer);

    /// Every entry, sorted by key (byte order), for dumps.
    std::vector<Entry> entries() const;
    /// SQLite's full integrity check of the database in use.
    bool integrityOk() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bellacove::platform
