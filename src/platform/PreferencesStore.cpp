#include "platform/PreferencesStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <stdio.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <type_traits>
#include <utility>

namespace bellacove::platform {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 1000;
// SQLite's own automatic checkpoint runs inside a commit on the main thread and costs a
// frame; a worker does it instead, this often.
constexpr int kCheckpointEveryWrites = 256;
constexpr int64_t kCheckpointWalBytes = int64_t{1} << 20;
// Back-to-back checkpoints keep the WAL from starting over, so a large WAL wakes the worker
// no more often than this.
constexpr int kMinWritesBetweenWakes = 32;
// Past this the main thread checkpoints itself (see afterCommit). Under back-to-back sets
// the worker's checkpoints never catch up, so the WAL grows about a page per set until the
// writes pause for a moment; a checkpoint here stalls a frame, so only a runaway writer
// (some 16,000 sets with no pause) may bring it on.
constexpr int64_t kWalBytesLimit = int64_t{64} << 20;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kMemoryNote =
    "the game goes on with its saved state in memory; changes from now on are not saved";

bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db != nullptr) {
        const char* detail = sqlite3_errmsg(db);
        if (detail != nullptr && text != detail) text += std::string(": ") + detail;
    }
    return text;
}

/// First column of the first row as text (empty when there is no row).
int queryText(sqlite3* db, const char* sql, std::string& out) {
    out.clear();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(stmt, 0);
        if (text != nullptr) out = reinterpret_cast<const char*>(text);
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc;
}

int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = sqlite3_column_text(stmt, column);
    if (text == nullptr) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // A null pointer would bind SQL NULL, not the empty text.
    const char* data = text.data() != nullptr ? text.data() : "";
    sqlite3_bind_text(stmt, index, data, static_cast<int>(text.size()), SQLITE_STATIC);
}

float columnFloat(sqlite3_stmt* stmt, int column) {
    // SQLite keeps no NaN: it stores one as NULL.
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    const double value = sqlite3_column_double(stmt, column);
    if (value > FLT_MAX) return std::numeric_limits<float>::infinity();
    if (value < -FLT_MAX) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool pathExists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

/// rename() that fails with EEXIST instead of replacing the target.
int renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    if (pathExists(to)) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(from.c_str(), to.c_str());
}

/// Owns a second connection and checkpoints the WAL with it whenever woken.
class WalCheckpointer {
public:
    explicit WalCheckpointer(sqlite3* ownConnection)
        : db_(ownConnection), thread_([this] { run(); }) {}

    ~WalCheckpointer() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        cv_.notify_one();
        thread_.join();
        sqlite3_close(db_);
    }

    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    void wake() {
        {
            std::lock_guard lock(mutex_);
            wake_ = true;
        }
        cv_.notify_one();
    }

private:
    void run() {
        // A connection that has read nothing does not know the file is in WAL mode, and its
        // checkpoints silently do nothing.
        sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
        std::unique_lock lock(mutex_);
        for (;;) {
            cv_.wait(lock, [this] { return wake_ || stop_; });
            if (stop_) return;
            wake_ = false;
            lock.unlock();
            // PASSIVE never waits for the main connection; what it cannot copy now is
            // copied at the next wake or at close.
            sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
        }
    }

    sqlite3* db_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool wake_ = false;
    bool stop_ = false;
    std::thread thread_;  ///< last, so it starts after everything it uses
};

enum class OpenResult { Ok, Damaged, Unusable };

}  // namespace

struct PreferencesStore::Impl {
    fs::path file;
    MessageSink sink;
    sqlite3* db = nullptr;
    bool persistent = false;
    bool checkedOk = false;  ///< the open file passed the integrity and schema checks
    bool troubleReported = false;

    sqlite3_stmt* selectValue = nullptr;
    sqlite3_stmt* selectHas = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;
    sqlite3_stmt* selectAll = nullptr;

    std::unique_ptr<WalCheckpointer> checkpointer;
    int64_t pageSize = 4096;
    int writesSinceWake = 0;

    /// A write of the open transaction, kept so that a fall back to memory can redo it.
    struct Pending {
        enum Type { Put, Erase, EraseAll } type;
        std::string key;
        Value value;
    };
    int scopeDepth = 0;
    bool inTransaction = false;  ///< a scope has written: BEGIN is open on the file
    std::vector<Pending> pending;
    std::function<void()> observer;
    long long writes = 0;
    std::set<std::string, std::less<>> faultyKeys;  ///< data faults already reported

    Impl(fs::path f, MessageSink s) : file(std::move(f)), sink(std::move(s)) {
        if (!sink) {
            sink = [](std::string_view message) {
                std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
            };
        }
    }

    ~Impl() {
        if (inTransaction) exec(db, "COMMIT");
        checkpointer.reset();
        if (persistent && db != nullptr) {
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        }
        closeDb();
    }

    void report(const std::string& message) { sink(message); }

    void reportTroubleOnce(const std::string& message) {
        if (troubleReported) return;
        troubleReported = true;
        report(message);
    }

    std::string name() const { return file.string(); }

    void open() {
        std::error_code ec;
        const fs::path folder = file.parent_path();
        if (!folder.empty()) fs::create_directories(folder, ec);
        if (ec) {
            report("preferences: cannot create the folder " + folder.string() + " for " + name() +
                   " (" + ec.message() + "); " + kMemoryNote);
            useMemory(false);
            return;
        }

        // A pipe, a device or a folder at the path is not a store, and opening one to read
        // it may never return.
        const fs::file_status status = fs::status(file, ec);
        if (!ec && fs::exists(status) && !fs::is_regular_file(status)) {
            report("preferences: cannot use " + name() + " (not a regular file); " + kMemoryNote);
            useMemory(false);
            return;
        }

        std::string reason;
        OpenResult result = openFile(reason);
        if (result == OpenResult::Damaged) {
            closeDb();
            std::string moved;
            std::string moveError;
            if (!moveAside(moved, moveError)) {
                report("preferences: " + name() + " is not a usable store (" + reason +
                       ") and could not be moved aside (" + moveError + "); " + kMemoryNote);
                useMemory(false);
                return;
            }
            report("preferences: " + name() + " is not a usable store (" + reason +
                   "); moved it to " + moved + " and started a fresh store");
            result = openFile(reason);
        }
        if (result != OpenResult::Ok) {
            report("preferences: cannot use " + name() + " (" + reason + "); " + kMemoryNote);
            useMemory(checkedOk || openForReading());
        }
    }

    /// Opens the file only to read it; where SQLite may create no -shm beside a WAL file,
    /// only as immutable, which reads the main file alone.
    bool openForReading() {
        return openForReading(name(), SQLITE_OPEN_READONLY) ||
               openForReading(immutableUri(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }

    bool openForReading(const std::string& target, int flags) {
        closeDb();
        if (sqlite3_open_v2(target.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK) {
            return false;
        }
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        std::string text;
        bool ours = false;
        return queryText(db, "PRAGMA quick_check", text) == SQLITE_OK && text == "ok" &&
               checkSchema(ours, text) == SQLITE_OK && ours;
    }

    std::string immutableUri() const {
        std::string uri = "file:";
        for (const char c : name()) {
            const auto byte = static_cast<unsigned char>(c);
            if (std::isalnum(byte) || std::strchr("/-._~", c) != nullptr) {
                uri += c;
            } else {
                char escaped[4];
                std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
                uri += escaped;
            }
        }
        return uri + "?immutable=1";
    }

    OpenResult fail(int rc, std::string& reason) {
        reason = describe(db, rc);
        return isDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
    }

    OpenResult openFile(std::string& reason) {
        checkedOk = false;
        int rc = sqlite3_open_v2(name().c_str(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) return fail(rc, reason);
        // Until the file has passed its checks, closing must leave a -wal as it found it.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);

        std::string text;
        rc = queryText(db, "PRAGMA quick_check", text);
        if (rc != SQLITE_OK) return fail(rc, reason);
        if (text != "ok") {
            reason = "integrity check: " + text;
            return OpenResult::Damaged;
        }
        bool ours = false;
        rc = checkSchema(ours, reason);
        if (rc != SQLITE_OK) return fail(rc, reason);
        if (!ours) return OpenResult::Damaged;
        checkedOk = true;

        if (sqlite3_db_readonly(db, "main") == 1) {
            reason = "the file is read-only";
            return OpenResult::Unusable;
        }
        rc = queryText(db, "PRAGMA journal_mode=WAL", text);
        if (rc != SQLITE_OK) return fail(rc, reason);
        if (text != "wal") {
            reason = "cannot use write-ahead logging (journal mode " + text + ")";
            return OpenResult::Unusable;
        }
        if ((rc = exec(db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc, reason);
        if ((rc = exec(db, kCreateTable)) != SQLITE_OK) return fail(rc, reason);
        if ((rc = prepare()) != SQLITE_OK) return fail(rc, reason);
        if (queryText(db, "PRAGMA page_size", text) == SQLITE_OK && !text.empty()) {
            pageSize = std::strtoll(text.c_str(), nullptr, 10);
        }
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        persistent = true;
        startCheckpointer();
        return OpenResult::Ok;
    }

    /// ours: the file is empty, or holds our table with the columns we use (whatever else
    /// it holds besides: another table, an index, a view, a column we leave alone).
    int checkSchema(bool& ours, std::string& reason) {
        ours = false;
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT type, name, tbl_name FROM sqlite_schema", -1, &stmt,
                                    nullptr);
        if (rc != SQLITE_OK) return rc;
        bool hasTable = false;
        std::string other;
        std::string trigger;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const std::string type = columnText(stmt, 0);
            const std::string object = columnText(stmt, 1);
            if (type == "table" && object == "prefs") {
                hasTable = true;
            } else if (other.empty()) {
                other = type + " \"" + object + "\"";
            }
            // A trigger on our table changes what our writes do.
            if (type == "trigger" && columnText(stmt, 2) == "prefs" && trigger.empty())
                trigger = object;
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) return rc;
        if (!hasTable) {
            // Another program's database is not ours to add a table to.
            ours = other.empty();
            if (!ours) reason = "it holds a foreign " + other;
            return SQLITE_OK;
        }
        if (!trigger.empty()) {
            reason = "its table \"prefs\" has a trigger \"" + trigger + "\"";
            return SQLITE_OK;
        }

        // By name: key the one primary key, as text; kind; value with no type, so that every
        // value keeps its own. Any other column must take a write that leaves it out.
        bool key = false, kind = false, value = false, otherKey = false;
        std::string blocking;
        rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &stmt, nullptr);
        if (rc != SQLITE_OK) return rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const std::string column = columnText(stmt, 1);
            std::string type = columnText(stmt, 2);
            for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const bool notNull = sqlite3_column_int(stmt, 3) != 0;
            const bool hasDefault = sqlite3_column_type(stmt, 4) != SQLITE_NULL;
            const bool primaryKey = sqlite3_column_int(stmt, 5) != 0;
            if (column == "key") {
                key = type == "TEXT" && primaryKey;
            } else if (column == "kind") {
                kind = type == "INTEGER" && !primaryKey;
            } else if (column == "value") {
                value = (type.empty() || type == "BLOB") && !primaryKey;
            } else {
                otherKey = otherKey || primaryKey;
                if (notNull && !hasDefault && blocking.empty()) blocking = column;
            }
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) return rc;

        // A unique index of its own would refuse writes that are ours to make.
        std::string uniqueIndex;
        rc = sqlite3_prepare_v2(db, "PRAGMA index_list(prefs)", -1, &stmt, nullptr);
        if (rc != SQLITE_OK) return rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            if (sqlite3_column_int(stmt, 2) != 0 && columnText(stmt, 3) != "pk" &&
                uniqueIndex.empty()) {
                uniqueIndex = columnText(stmt, 1);
            }
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) return rc;

        ours = key && kind && value && !otherKey && blocking.empty() && uniqueIndex.empty();
        if (!ours) {
            reason = "its table \"prefs\" has a foreign shape";
            if (!blocking.empty()) reason += " (a column \"" + blocking + "\" that must be set)";
            if (!uniqueIndex.empty()) reason += " (a unique index \"" + uniqueIndex + "\")";
        }
        return SQLITE_OK;
    }

    bool moveAside(std::string& moved, std::string& error) {
        const std::string base = name() + ".broken-" + timeStamp();
        for (int n = 0; moved.empty(); ++n) {
            if (n == 1000) {
                error = "no free name next to it";
                return false;
            }
            const std::string target = n == 0 ? base : base + "-" + std::to_string(n);
            // Leftovers of an earlier move under that name must not be taken over either.
            if (pathExists(target + "-wal") || pathExists(target + "-shm")) continue;
            if (renameNoReplace(name(), target) == 0) {
                moved = target;
            } else if (errno != EEXIST) {
                error = std::strerror(errno);
                return false;
            }
        }
        // A stale WAL left beside a fresh file would be replayed into it.
        for (const char* suffix : {"-wal", "-shm"}) {
            const std::string from = name() + suffix;
            if (!pathExists(from)) continue;
            if (renameNoReplace(from, moved + suffix) != 0) {
                error = "moved it to " + moved + " but not " + from + ": " + std::strerror(errno);
                return false;
            }
        }
        return true;
    }

    int prepare() {
        struct Wanted {
            sqlite3_stmt** stmt;
            const char* sql;
        };
        const Wanted wanted[] = {
            {&selectValue, "SELECT kind, value FROM prefs WHERE key = ?1"},
            {&selectHas, "SELECT 1 FROM prefs WHERE key = ?1"},
            {&upsert, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
            {&erase, "DELETE FROM prefs WHERE key = ?1"},
            {&eraseAll, "DELETE FROM prefs"},
            {&selectAll, "SELECT key, kind, value FROM prefs ORDER BY key"},
        };
        for (const Wanted& w : wanted) {
            const int rc =
                sqlite3_prepare_v3(db, w.sql, -1, SQLITE_PREPARE_PERSISTENT, w.stmt, nullptr);
            if (rc != SQLITE_OK) {
                finalize();
                return rc;
            }
        }
        return SQLITE_OK;
    }

    void finalize() {
        for (sqlite3_stmt** stmt :
             {&selectValue, &selectHas, &upsert, &erase, &eraseAll, &selectAll}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
    }

    void closeDb() {
        finalize();
        sqlite3_close(db);
        db = nullptr;
        persistent = false;
    }

    void startCheckpointer() {
        sqlite3* own = nullptr;
        if (sqlite3_open_v2(name().c_str(), &own, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            // SQLite's automatic checkpoint stays on: slower commits, but a bounded WAL.
            sqlite3_close(own);
            return;
        }
        exec(db, "PRAGMA wal_autocheckpoint=0");  // clears SQLite's own hook, so it goes first
        sqlite3_wal_hook(db, &Impl::afterCommit, this);
        checkpointer = std::make_unique<WalCheckpointer>(own);
    }

    static int afterCommit(void* self, sqlite3* connection, const char*, int walFrames) {
        auto* impl = static_cast<Impl*>(self);
        const int64_t walBytes = walFrames * impl->pageSize;
        ++impl->writesSinceWake;
        if (walBytes >= kWalBytesLimit) {
            // Writes faster than the worker can follow: the WAL starts over only after a
            // checkpoint that no write overtakes, and only this thread can promise that.
            sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                      nullptr);
        } else if (impl->writesSinceWake >= kCheckpointEveryWrites ||
                   (walBytes >= kCheckpointWalBytes &&
                    impl->writesSinceWake >= kMinWritesBetweenWakes)) {
            impl->writesSinceWake = 0;
            impl->checkpointer->wake();
        }
        return SQLITE_OK;
    }

    /// Replaces the database in use by one in memory, with the current one's values when
    /// copyCurrent is set and they can be read.
    void useMemory(bool copyCurrent) {
        checkpointer.reset();
        finalize();
        sqlite3* memory = nullptr;
        int rc = sqlite3_open_v2(":memory:", &memory,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc == SQLITE_OK && copyCurrent && db != nullptr) {
            sqlite3_backup* backup = sqlite3_backup_init(memory, "main", db, "main");
            rc = backup != nullptr ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(memory);
            const int finished = sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE) rc = finished;
            if (rc != SQLITE_OK) {
                report("preferences: could not copy the values of " + name() + " into memory (" +
                       sqlite3_errstr(rc) + "); they read as absent");
                sqlite3_close(memory);
                memory = nullptr;
                rc = sqlite3_open_v2(
                    ":memory:", &memory,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
            }
        }
        closeDb();
        if (rc == SQLITE_OK) rc = exec(memory, kCreateTable);
        if (rc == SQLITE_OK) {
            db = std::exchange(memory, nullptr);
            rc = prepare();
        }
        if (rc != SQLITE_OK) {
            report(std::string("preferences: the in-memory store failed too (") +
                   sqlite3_errstr(rc) + "); every key reads as absent");
            closeDb();
            sqlite3_close(memory);
        }
    }

    /// Runs one write; when the file refuses it, moves to memory and runs it there. `keep`
    /// makes the Pending record of the write, asked for only inside a transaction.
    template <class Bind, class Keep>
    void write(sqlite3_stmt* Impl::*which, Bind&& bind, Keep&& keep) {
        for (;;) {
            sqlite3_stmt* stmt = this->*which;
            if (stmt == nullptr) return;
            if (scopeDepth > 0 && !inTransaction && persistent) {
                // A BEGIN that fails leaves each write its own commit, as outside a scope.
                inTransaction = exec(db, "BEGIN") == SQLITE_OK;
            }
            bind(stmt);
            const int rc = sqlite3_step(stmt);
            const std::string problem = rc == SQLITE_DONE ? std::string() : describe(db, rc);
            sqlite3_reset(stmt);
            if (rc == SQLITE_DONE) break;
            if (!persistent) {
                reportTroubleOnce("preferences: the in-memory store failed (" + problem + ")");
                return;
            }
            report("preferences: cannot write " + name() + " (" + problem + "); " + kMemoryNote);
            fallBackToMemory();
        }
        if (inTransaction) pending.push_back(keep());
        if (observer) observer();
    }

    /// Leaves the file for memory with its committed values plus the writes of the open
    /// transaction, which the file refused or may have rolled back.
    void fallBackToMemory() {
        if (inTransaction && sqlite3_get_autocommit(db) == 0) exec(db, "ROLLBACK");
        inTransaction = false;
        useMemory(true);
        std::vector<Pending> redo = std::move(pending);
        pending.clear();
        for (const Pending& p : redo) apply(p);
    }

    void apply(const Pending& p) {
        switch (p.type) {
            case Pending::Put:
                std::visit(
                    [&](const auto& v) {
                        using V = std::decay_t<decltype(v)>;
                        if constexpr (std::is_same_v<V, int32_t>) {
                            putInt(p.key, v);
                        } else if constexpr (std::is_same_v<V, float>) {
                            putFloat(p.key, v);
                        } else {
                            putText(p.key, v);
                        }
                    },
                    p.value);
                break;
            case Pending::Erase:
                eraseKey(p.key);
                break;
            case Pending::EraseAll:
                write(
                    &Impl::eraseAll, [](sqlite3_stmt*) {},
                    [] {
                        return Pending{Pending::EraseAll, {}, 0};
                    });
                break;
        }
    }

    void endScope() {
        if (scopeDepth == 0) return;
        if (--scopeDepth > 0 || !inTransaction) return;
        inTransaction = false;
        const int rc = exec(db, "COMMIT");
        if (rc != SQLITE_OK) {
            report("preferences: cannot write " + name() + " (" + describe(db, rc) + "); " +
                   kMemoryNote);
            inTransaction = true;
            fallBackToMemory();
            return;
        }
        pending.clear();
    }

    template <class BindValue, class Keep>
    void put(std::string_view key, Kind kind, BindValue&& bindValue, Keep&& keep) {
        write(
            &Impl::upsert,
            [&](sqlite3_stmt* stmt) {
                bindText(stmt, 1, key);
                sqlite3_bind_int(stmt, 2, static_cast<int>(kind));
                bindValue(stmt);
            },
            keep);
    }

    void putInt(std::string_view key, int32_t value) {
        put(
            key, Kind::Int, [value](sqlite3_stmt* stmt) { sqlite3_bind_int(stmt, 3, value); },
            [&] {
                return Pending{Pending::Put, std::string(key), value};
            });
    }

    void putFloat(std::string_view key, float value) {
        put(
            key, Kind::Float,
            [value](sqlite3_stmt* stmt) {
                // float -> double is exact, and so is the way back.
                if (std::isnan(value)) {
                    sqlite3_bind_null(stmt, 3);
                } else {
                    sqlite3_bind_double(stmt, 3, static_cast<double>(value));
                }
            },
            [&] {
                return Pending{Pending::Put, std::string(key), value};
            });
    }

    void putText(std::string_view key, std::string_view value) {
        put(
            key, Kind::Text, [value](sqlite3_stmt* stmt) { bindText(stmt, 3, value); },
            [&] {
                return Pending{Pending::Put, std::string(key), std::string(value)};
            });
    }

    void eraseKey(std::string_view key) {
        write(
            &Impl::erase, [key](sqlite3_stmt* stmt) { bindText(stmt, 1, key); },
            [&] {
                return Pending{Pending::Erase, std::string(key), 0};
            });
    }

    /// An integer entry's value; none, once reported, for one that 32 bits do not hold (no
    /// write of ours made it: the file was changed by something else).
    std::optional<int32_t> storedInt(sqlite3_stmt* stmt, int column, std::string_view key) {
        const int64_t v = sqlite3_column_int64(stmt, column);
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(v);
        if (faultyKeys.insert(std::string(key)).second) {
            report("preferences: " + name() + " holds " + std::to_string(v) + " under \"" +
                   std::string(key) + "\", beyond a 32-bit integer; it reads as absent");
        }
        return std::nullopt;
    }

    /// Calls read with the statement positioned on the key's row when it holds that kind.
    template <class Read>
    void lookup(std::string_view key, Kind kind, Read&& read) {
        sqlite3_stmt* stmt = selectValue;
        if (stmt == nullptr) return;
        bindText(stmt, 1, key);
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            if (sqlite3_column_int(stmt, 0) == static_cast<int>(kind)) read(stmt);
        } else if (rc != SQLITE_DONE) {
            reportTroubleOnce("preferences: cannot read " + name() + " (" + describe(db, rc) +
                              "); keys read as absent");
        }
        sqlite3_reset(stmt);
    }
};

std::filesystem::path PreferencesStore::defaultPath() {
    fs::path base;
    // Relative XDG paths are invalid by the XDG rules and are ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || *home == '\0') {
            const passwd* user = ::getpwuid(::getuid());
            home = user != nullptr ? user->pw_dir : ".";
        }
        base = fs::path(home) / ".local" / "share";
    }
    return base / "bellacove" / "preferences.db";
}

PreferencesStore::PreferencesStore(std::filesystem::path file, MessageSink sink) {
    // Absolute, so that no name is ever taken for an SQLite URI or ":memory:".
    std::error_code ec;
    fs::path absolute = fs::absolute(file, ec);
    impl_ = std::make_unique<Impl>(ec ? std::move(file) : std::move(absolute), std::move(sink));
    impl_->open();
}

PreferencesStore::~PreferencesStore() = default;

const std::filesystem::path& PreferencesStore::file() const {
    return impl_->file;
}

bool PreferencesStore::persistent() const {
    return impl_->persistent;
}

int PreferencesStore::getInt(std::string_view key) const {
    int value = 0;
    impl_->lookup(key, Kind::Int, [&](sqlite3_stmt* stmt) {
        if (auto v = impl_->storedInt(stmt, 1, key)) value = *v;
    });
    return value;
}

float PreferencesStore::getFloat(std::string_view key) const {
    float value = 0.0f;
    impl_->lookup(key, Kind::Float, [&](sqlite3_stmt* stmt) { value = columnFloat(stmt, 1); });
    return value;
}

std::string PreferencesStore::getString(std::string_view key) const {
    std::string value;
    impl_->lookup(key, Kind::Text, [&](sqlite3_stmt* stmt) { value = columnText(stmt, 1); });
    return value;
}

void PreferencesStore::setInt(std::string_view key, int value) {
    ++impl_->writes;
    impl_->putInt(key, value);
}

void PreferencesStore::setFloat(std::string_view key, float value) {
    ++impl_->writes;
    impl_->putFloat(key, value);
}

void PreferencesStore::setString(std::string_view key, std::string_view value) {
    ++impl_->writes;
    impl_->putText(key, value);
}

bool PreferencesStore::hasKey(std::string_view key) const {
    sqlite3_stmt* stmt = impl_->selectHas;
    if (stmt == nullptr) return false;
    bindText(stmt, 1, key);
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        impl_->reportTroubleOnce("preferences: cannot read " + impl_->name() + " (" +
                                 describe(impl_->db, rc) + "); keys read as absent");
    }
    sqlite3_reset(stmt);
    return rc == SQLITE_ROW;
}

void PreferencesStore::deleteKey(std::string_view key) {
    ++impl_->writes;
    impl_->eraseKey(key);
}

void PreferencesStore::deleteAll() {
    ++impl_->writes;
    impl_->apply({Impl::Pending::EraseAll, {}, 0});
}

void PreferencesStore::beginScope() {
    ++impl_->scopeDepth;
}

void PreferencesStore::endScope() {
    impl_->endScope();
}

bool PreferencesStore::inScope() const {
    return impl_->scopeDepth > 0;
}

long long PreferencesStore::writes() const {
    return impl_->writes;
}

void PreferencesStore::setWriteObserver(std::function<void()> observer) {
    impl_->observer = std::move(observer);
}

std::vector<PreferencesStore::Entry> PreferencesStore::entries() const {
    std::vector<Entry> result;
    sqlite3_stmt* stmt = impl_->selectAll;
    if (stmt == nullptr) return result;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Entry entry{columnText(stmt, 0), Kind::Int, 0};
        switch (sqlite3_column_int(stmt, 1)) {
            case static_cast<int>(Kind::Int): {
                const auto v = impl_->storedInt(stmt, 2, entry.key);
                if (!v) continue;
                entry.value = *v;
                break;
            }
            case static_cast<int>(Kind::Float):
                entry.kind = Kind::Float;
                entry.value = columnFloat(stmt, 2);
                break;
            case static_cast<int>(Kind::Text):
                entry.kind = Kind::Text;
                entry.value = columnText(stmt, 2);
                break;
            default:
                continue;  // no kind of ours: nothing reads it
        }
        result.push_back(std::move(entry));
    }
    if (rc != SQLITE_DONE) {
        impl_->reportTroubleOnce("preferences: cannot read " + impl_->name() + " (" +
                                 describe(impl_->db, rc) + ")");
    }
    sqlite3_reset(stmt);
    return result;
}

bool PreferencesStore::integrityOk() const {
    if (impl_->db == nullptr) return false;
    std::string text;
    return queryText(impl_->db, "PRAGMA integrity_check", text) == SQLITE_OK && text == "ok";
}

}  // namespace bellacove::platform
