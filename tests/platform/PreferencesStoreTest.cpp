/*
 * Runs PreferencesStore against real SQLite files: what it reads back, what it does with a file it
 * cannot use, and what survives a kill or a full disk. Most tests share the fixture's temporary
 * folder, path and message list. A store closes at the end of its block, and the next one opened
 * on the same path shows what reached the file. Broken or foreign files are planted before the
 * store opens; it then starts a fresh file or carries on in memory, and says so in one message.
 */
#include "platform/PreferencesStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace bellacove::platform {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::TempDir;
using test::writeBytes;

class PreferencesStoreTest : public ::testing::Test {
protected:
    // Each call opens the same path, and the messages of all stores in a test gather in one list.
    // A test that loops over cases clears the list itself.
    PreferencesStore open() {
        return PreferencesStore(file, [this](std::string_view m) { messages.emplace_back(m); });
    }

    /// Files next to the store whose names start with the store's name plus a suffix.
    std::vector<fs::path> siblings(const std::string& suffix) const {
        std::vector<fs::path> found;
        for (const auto& item : fs::directory_iterator(file.parent_path())) {
            if (item.path().filename().string().starts_with(file.filename().string() + suffix)) {
                found.push_back(item.path());
            }
        }
        // A directory is listed in no fixed order. Sorted, a moved database comes before its own
        // -wal and -shm, whose names are longer by a suffix, so the first entry is the main file.
        std::sort(found.begin(), found.end());
        return found;
    }

    TempDir dir;
    // Must stay below dir, which it is built from, as members are initialised in the order they
    // are declared. The two folders do not exist yet: the store creates them, and a test that
    // plants a file first has to do so itself.
    fs::path file = dir.path() / "data" / "bellacove" / "preferences.db";
    std::vector<std::string> messages;
};

// Runs the SQL on a plain connection, without the store. The folder must exist, since SQLite
// creates the file but not the path to it. A failed ASSERT leaves this helper, not the test that
// called it.
void makeDatabase(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(PreferencesStoreTest, EmptyStoreReadsEveryKindAsItsDefault) {
    PreferencesStore store = open();
    EXPECT_TRUE(store.persistent());
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(store.getInt("saveMyLevel"), 0);
    EXPECT_EQ(store.getInt("saveGuestSpot5"), 0);
    // Compared by bits, because -0.0f == 0.0f would let a negative zero through.
    EXPECT_EQ(std::bit_cast<uint32_t>(store.getFloat("saveFurniturePosX0")), 0u);
    EXPECT_EQ(store.getString("saveShopName"), "");
    EXPECT_FALSE(store.hasKey("saveLanguage"));
    EXPECT_TRUE(store.entries().empty());
    EXPECT_TRUE(store.integrityOk());
    EXPECT_TRUE(messages.empty());
}

TEST_F(PreferencesStoreTest, ValuesSurviveReopenAndAKeyReadAsAnotherKindIsAbsent) {
    {
        PreferencesStore store = open();
        store.setInt("saveMyCoin", 1200);
        store.setFloat("saveFurniturePosY3", 2.5f);
        store.setString("saveLanguage", "Ko");
        store.setString("saveDressColor3101_Body01", "FF8000");
        store.setInt("saveMixed", 7);
        // A key has one kind at a time: this drops the 7 and its kind together, so getInt reads
        // the key as absent from here on.
        store.setString("saveMixed", "now text");  // replaces the integer
        store.setInt("saveMyCoin", 1370);
    }
    PreferencesStore store = open();
    EXPECT_EQ(store.getInt("saveMyCoin"), 1370);
    EXPECT_EQ(store.getFloat("saveFurniturePosY3"), 2.5f);
    EXPECT_EQ(store.getString("saveLanguage"), "Ko");
    EXPECT_EQ(store.getString("saveMixed"), "now text");
    EXPECT_EQ(store.getInt("saveMixed"), 0);
    EXPECT_EQ(store.getFloat("saveMixed"), 0.0f);
    EXPECT_EQ(store.getString("saveMyCoin"), "");
    EXPECT_EQ(store.getInt("saveLanguage"), 0);

    using Kind = PreferencesStore::Kind;
    const std::vector<PreferencesStore::Entry> entries = store.entries();
    // Seven sets on five different keys leave five entries, listed in key order.
    ASSERT_EQ(entries.size(), 5u);
    const std::vector<std::pair<std::string, Kind>> expected = {
        {"saveDressColor3101_Body01", Kind::Text},
        {"saveFurniturePosY3", Kind::Float},
        {"saveLanguage", Kind::Text},
        {"saveMixed", Kind::Text},
        {"saveMyCoin", Kind::Int}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].key, expected[i].first);
        EXPECT_EQ(entries[i].kind, expected[i].second);
        // The position of a type in the value variant must match the number of its Kind, so
        // neither list can be reordered alone.
        EXPECT_EQ(entries[i].value.index(), static_cast<size_t>(expected[i].second));
    }
    EXPECT_EQ(std::get<int32_t>(entries[4].value), 1370);
    EXPECT_EQ(std::get<std::string>(entries[3].value), "now text");
    EXPECT_TRUE(messages.empty());
}

TEST_F(PreferencesStoreTest, FloatsAndIntegersReadBackBitForBitAfterReopen) {
    // Picked for what a detour through short decimal text or a flush to zero would lose: the sign
    // of -0.0f, values below FLT_MIN such as 1e-40f, both infinities, and the next float above 1.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       -FLT_MIN / 3.0f,
                                       1e-40f,
                                       FLT_MAX,
                                       -FLT_MAX,
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       123.456f,
                                       16777216.0f,
                                       std::nextafter(1.0f, 2.0f)};
    const std::vector<int> ints = {0, -1, 1, INT32_MIN, INT32_MAX};
    {
        PreferencesStore store = open();
        for (size_t i = 0; i < floats.size(); ++i) {
            store.setFloat("saveFurniturePosX" + std::to_string(i), floats[i]);
        }
        for (size_t i = 0; i < ints.size(); ++i) store.setInt("int" + std::to_string(i), ints[i]);
        store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    }
    PreferencesStore store = open();
    for (size_t i = 0; i < floats.size(); ++i) {
        // Bits again: == could not tell the stored -0.0f from the 0.0f next to it.
        EXPECT_EQ(std::bit_cast<uint32_t>(store.getFloat("saveFurniturePosX" + std::to_string(i))),
                  std::bit_cast<uint32_t>(floats[i]))
            << floats[i];
    }
    for (size_t i = 0; i < ints.size(); ++i) {
        EXPECT_EQ(store.getInt("int" + std::to_string(i)), ints[i]);
    }
    // SQLite keeps no NaN payload; NaN-ness survives.
    EXPECT_TRUE(std::isnan(store.getFloat("nan")));
    // SQLite turns a NaN bound as a double into NULL, so whether a key is there has to depend on
    // its row and not on its value.
    EXPECT_TRUE(store.hasKey("nan"));
}

TEST_F(PreferencesStoreTest, TextsAndKeysAreStoredLiterally) {
    const std::string hostile = "a'); DROP TABLE prefs;--";
    // The lengths 7 and 9 carry the zero byte into the strings; built from the literal alone they
    // would end at "nul". The empty key is a key like the others, and an empty value is not the
    // same as an absent one.
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {hostile, hostile}, {"saveShopName", "Café \"Bella\" 벨라 ?1 %s"},
        {"saveEmpty", ""},  {std::string("nul\0key", 7), std::string("nul\0value", 9)},
        {"", "empty key"},  {"saveLong", std::string(100000, 'x')},
    };
    {
        PreferencesStore store = open();
        for (const auto& [key, value] : pairs) store.setString(key, value);
    }
    PreferencesStore store = open();
    for (const auto& [key, value] : pairs) {
        EXPECT_TRUE(store.hasKey(key)) << key;
        EXPECT_EQ(store.getString(key), value) << key;
    }
    // As many entries as pairs, so no two keys were merged, for instance by cutting one off at its
    // zero byte.
    EXPECT_EQ(store.entries().size(), pairs.size());
    EXPECT_TRUE(store.integrityOk());
    EXPECT_TRUE(store.persistent());
}

TEST_F(PreferencesStoreTest, DeleteKeyAndDeleteAll) {
    {
        PreferencesStore store = open();
        store.setInt("saveGuestSpot5", 1);
        store.setInt("saveGuestId5", 12);
        // Deleting a key that is not there does nothing and logs nothing; the doubled delete below
        // checks the same for a key that has just gone.
        store.deleteKey("saveNeverSet");
        EXPECT_EQ(store.entries().size(), 2u);
        store.deleteKey("saveGuestSpot5");
        store.deleteKey("saveGuestSpot5");
        EXPECT_FALSE(store.hasKey("saveGuestSpot5"));
        EXPECT_EQ(store.getInt("saveGuestId5"), 12);
    }
    {
        PreferencesStore store = open();
        EXPECT_FALSE(store.hasKey("saveGuestSpot5"));
        EXPECT_TRUE(store.hasKey("saveGuestId5"));
        store.setString("saveLanguage", "En");
        store.deleteAll();
        EXPECT_TRUE(store.entries().empty());
        store.setInt("saveIntro", 1);  // the store stays usable after a delete all
    }
    PreferencesStore store = open();
    // Both the earlier guest key and the language set just before deleteAll are gone from the
    // file, and the later write is not.
    ASSERT_EQ(store.entries().size(), 1u);
    EXPECT_EQ(store.getInt("saveIntro"), 1);
    EXPECT_TRUE(messages.empty());
}

// What builds a scene ahead of its change relies on: every kind of write moves the count,
// reads never do.
TEST_F(PreferencesStoreTest, WritesCountEverySetAndDeleteAndNoRead) {
    PreferencesStore store = open();
    long long before = store.writes();
    const std::vector<std::function<void()>> writes = {
        [&] { store.setInt("saveMyCoin", 5); }, [&] { store.setFloat("saveVolume", 0.5f); },
        [&] { store.setString("saveLanguage", "En"); }, [&] { store.deleteKey("saveMyCoin"); },
        [&] { store.deleteAll(); }};
    // Each call must raise the count by exactly one. That holds for deleteAll too, which clears
    // two keys here, the volume and the language.
    for (const auto& write : writes) {
        write();
        EXPECT_EQ(store.writes(), ++before);
        (void)store.getInt("saveMyCoin");
        (void)store.hasKey("saveLanguage");
        (void)store.entries();
        EXPECT_EQ(store.writes(), before);
    }
}

TEST_F(PreferencesStoreTest, KilledProcessKeepsEveryCompletedSet) {
    // More writes than wake the checkpoint worker, so a checkpoint may be under way.
    constexpr int kWrites = 600;
    fs::create_directories(file.parent_path());
    // The fork comes before this process opens a store, because a SQLite connection must not be
    // carried across a fork. The child opens its own with a silent log, as its messages could not
    // reach the parent's list.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PreferencesStore store(file, [](std::string_view) {});
        for (int i = 0; i < kWrites; ++i) store.setInt("saveKey" + std::to_string(i), i * 3);
        store.setString("saveLast", "done");
        ::raise(SIGKILL);  // no destructor, no final checkpoint
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Death by SIGKILL shows that the child got through its writes; one that left by _exit or
    // crashed in another way stops the test here.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    PreferencesStore store = open();
    EXPECT_TRUE(store.persistent());
    EXPECT_TRUE(store.integrityOk());
    EXPECT_EQ(store.getString("saveLast"), "done");
    // What a process has handed to the kernel outlives the process, so this covers a kill and not
    // a power cut. ASSERT ends at the first lost key rather than reporting up to 600.
    for (int i = 0; i < kWrites; ++i) ASSERT_EQ(store.getInt("saveKey" + std::to_string(i)), i * 3);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PreferencesStoreTest, CloseFoldsTheJournalIntoTheFile) {
    {
        PreferencesStore store = open();
        for (int i = 0; i < 1000; ++i) store.setInt("saveKey" + std::to_string(i), i);
    }
    const fs::path wal = file.string() + "-wal";
    // SQLite may delete the journal at the last close or leave it at zero length. Either way
    // nothing is left in it.
    EXPECT_TRUE(!fs::exists(wal) || fs::file_size(wal) == 0);

    // The main file alone, read without the store, holds every value.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*), sum(value) FROM prefs", -1, &stmt, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 1000);
    // The sum of 0 to 999, 499500, would be off if a value were lost or changed, which the row
    // count alone could not show.
    EXPECT_EQ(sqlite3_column_int64(stmt, 1), 999 * 1000 / 2);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// One way to spoil the file. The folder has to exist and the file must not, since some of these
// functions run CREATE TABLE in it.
struct BrokenFile {
    const char* name;
    void (*make)(const fs::path& file);
};

void randomBytes(const fs::path& file) {
    std::string bytes;
    uint32_t x = 12345;
    for (int i = 0; i < 10000; ++i) {
        // A fixed seed and wrapping 32-bit arithmetic give the same bytes in every run. The top
        // byte is taken because the low bits of such a generator repeat after a few steps.
        x = x * 1103515245u + 12345u;
        bytes.push_back(static_cast<char>(x >> 24));
    }
    writeBytes(file, bytes);
    // With a -wal beside it, the test can check that both files move together.
    writeBytes(file.string() + "-wal", bytes.substr(0, 3000));
}

// A sound SQLite database that lacks the store's table, so opening it is not enough to tell that
// it is foreign.
void foreignTable(const fs::path& file) {
    makeDatabase(file,
                 "CREATE TABLE scores(name TEXT, points INTEGER);"
                 "INSERT INTO scores VALUES('someone', 42);");
}

// The table name fits but the kind column is missing. The file is moved as a whole, and its
// saveMyCoin is not taken over.
void prefsOfAnotherShape(const fs::path& file) {
    makeDatabase(file,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                 "INSERT INTO prefs VALUES('saveMyCoin', 5);");
}

void damagedPages(const fs::path& file) {
    // 500 rows of some 200 characters each fill far more than three pages, so there is a second
    // page to damage.
    makeDatabase(file,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
                 " WITHOUT ROWID;"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)"
                 " INSERT INTO prefs SELECT 'saveKey' || i, 2, printf('%.200c', 'v') FROM n;");
    std::string bytes = readBytes(file);
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // Overwrites bytes 4104 to 4495, which is 8 bytes into the second page at SQLite's usual page
    // size of 4096. The first page with the schema stays whole, so the file still opens and its
    // table looks right; the fault shows when the table's pages are read or checked.
    for (size_t i = 4096 + 8; i < 4096 + 400; ++i) bytes[i] = static_cast<char>(0xA5);
    writeBytes(file, bytes);
}

TEST_F(PreferencesStoreTest, BrokenFileIsMovedAsideUntouchedAndAFreshStoreWorks) {
    const BrokenFile cases[] = {{"random bytes", randomBytes},
                                {"foreign table", foreignTable},
                                {"prefs of another shape", prefsOfAnotherShape},
                                {"damaged pages", damagedPages}};
    for (const BrokenFile& broken : cases) {
        SCOPED_TRACE(broken.name);
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        broken.make(file);
        // Both files are read before the store opens, as opening moves them away.
        const std::string original = readBytes(file);
        const bool hadWal = fs::exists(file.string() + "-wal");
        const std::string originalWal = hadWal ? readBytes(file.string() + "-wal") : "";
        messages.clear();
        {
            PreferencesStore store = open();
            EXPECT_TRUE(store.persistent());
            EXPECT_TRUE(store.entries().empty());
            store.setInt("saveMyCoin", 1200);
            EXPECT_EQ(store.getInt("saveMyCoin"), 1200);
        }
        // The -shm is SQLite's index of the -wal, rebuilt from it; it goes along if made.
        std::vector<fs::path> moved = siblings(".broken-");
        ASSERT_FALSE(moved.empty());
        const fs::path movedMain = moved[0];
        EXPECT_EQ(readBytes(movedMain), original);
        // With the main file and a possible -shm taken out, the list must hold just the -wal, or
        // nothing if there was none. Any other leftover fails the case.
        std::erase(moved, movedMain);
        std::erase(moved, fs::path(movedMain.string() + "-shm"));
        if (hadWal) {
            ASSERT_EQ(moved, std::vector<fs::path>{movedMain.string() + "-wal"});
            EXPECT_EQ(readBytes(moved[0]), originalWal);
        } else {
            EXPECT_TRUE(moved.empty());
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(file.string()), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find(movedMain.string()), std::string::npos) << messages[0];

        // The fresh file is accepted on the next open: the value is there and the message count
        // stays at 1.
        PreferencesStore again = open();
        EXPECT_EQ(again.getInt("saveMyCoin"), 1200);
        EXPECT_EQ(messages.size(), 1u);
    }
}

TEST_F(PreferencesStoreTest, WhatTheStoreDoesNotUseIsLeftAloneAndWhatBreaksItsWritesIsNot) {
    // The table layout the store accepts as its own, with one row of kind 0, an integer. Each case
    // adds one thing to it.
    constexpr const char* kOurs =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
        " WITHOUT ROWID;"
        "INSERT INTO prefs VALUES('saveMyCoin', 0, 5);";
    struct Case {
        const char* name;
        const char* extra;
        bool kept;
    };
    // The extras that stay still let an insert through, the NOT NULL column thanks to its default.
    // The unique index allows one key for each kind, so a second integer would be refused. The
    // trigger empties the table after each insert, so nothing set could be read back.
    const Case cases[] = {
        {"an index", "CREATE INDEX byKind ON prefs(kind);", true},
        {"a table", "CREATE TABLE notes(t TEXT); INSERT INTO notes VALUES('x');", true},
        {"a view", "CREATE VIEW coins AS SELECT value FROM prefs WHERE key = 'saveMyCoin';", true},
        {"a column", "ALTER TABLE prefs ADD COLUMN note TEXT;", true},
        {"a column with a default", "ALTER TABLE prefs ADD COLUMN n INTEGER NOT NULL DEFAULT 0;",
         true},
        {"a unique index", "CREATE UNIQUE INDEX oneEach ON prefs(kind);", false},
        {"a trigger", "CREATE TRIGGER t AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        makeDatabase(file, (std::string(kOurs) + c.extra).c_str());
        messages.clear();
        {
            PreferencesStore store = open();
            EXPECT_TRUE(store.persistent());
            // 5 comes from the file that was kept; 0 means that it was moved aside and a fresh one
            // begun.
            EXPECT_EQ(store.getInt("saveMyCoin"), c.kept ? 5 : 0);
            // A second integer key next to saveMyCoin, which is just what the index oneEach
            // forbids.
            store.setInt("saveMyCash", 7);
            store.setString("saveShopName", "Mia");
            EXPECT_EQ(store.getInt("saveMyCash"), 7);
        }
        EXPECT_EQ(messages.empty(), c.kept) << (messages.empty() ? "" : messages[0]);
        EXPECT_EQ(siblings(".broken-").empty(), c.kept);
        PreferencesStore again = open();
        EXPECT_EQ(again.getInt("saveMyCash"), 7);
        EXPECT_EQ(again.getString("saveShopName"), "Mia");
    }
}

TEST_F(PreferencesStoreTest, IntegerBeyond32BitsIsADataFaultReadAsAbsent) {
    fs::create_directories(file.parent_path());
    // 4294967396 is 2^32 + 100 and -2147483649 is one below the smallest 32-bit integer.
    // 2147483647 is the largest that fits and has to be read as it is.
    makeDatabase(file,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"
                 " WITHOUT ROWID;"
                 "INSERT INTO prefs VALUES('saveMyCoin', 0, 4294967396);"
                 "INSERT INTO prefs VALUES('saveMyCash', 0, -2147483649);"
                 "INSERT INTO prefs VALUES('saveMyLevel', 0, 2147483647);");
    PreferencesStore store = open();
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.getInt("saveMyCoin"), 0);  // not 100, its low 32 bits
    EXPECT_EQ(store.getInt("saveMyCash"), 0);
    EXPECT_EQ(store.getInt("saveMyLevel"), 2147483647);
    const auto entries = store.entries();
    // The listing leaves out the two values that do not fit, as the getters do.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "saveMyLevel");
    // Logged once a key, naming the file, the key and the value.
    EXPECT_EQ(store.getInt("saveMyCoin"), 0);
    // saveMyCoin was read twice and the listing passed over both bad rows, yet there is one
    // message for each of the two keys.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find(file.string()), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("\"saveMyCoin\""), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("4294967396"), std::string::npos) << messages[0];
    // A write of ours mends it.
    store.setInt("saveMyCoin", 7);
    EXPECT_EQ(store.getInt("saveMyCoin"), 7);
}

// A broken regular file is moved aside, but a pipe or a folder at that path stays where it is and
// the store works in memory.
TEST_F(PreferencesStoreTest, WhatIsNotARegularFileIsLeftAsItIsAndTheGamePlaysInMemory) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
    };
    const Case cases[] = {
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        c.make(file);
        // Taken before the store opens and compared afterwards, to show that the pipe or folder
        // was not replaced by a database.
        const auto type = fs::status(file).type();
        messages.clear();
        {
            PreferencesStore store = open();  // returns: a pipe never opened blocks for good
            EXPECT_FALSE(store.persistent());
            store.setInt("saveMyCoin", 5);
            EXPECT_EQ(store.getInt("saveMyCoin"), 5);
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(file.string()), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("not a regular file"), std::string::npos) << messages[0];
        EXPECT_EQ(fs::status(file).type(), type);
        EXPECT_TRUE(siblings(".broken-").empty());
    }
}

TEST_F(PreferencesStoreTest, SecondBrokenFileNeverReplacesTheFirst) {
    fs::create_directories(file.parent_path());
    writeBytes(file, std::string(5000, 'a'));
    { PreferencesStore store = open(); }
    // Removes the fresh database the first store put here, so that the second broken file can take
    // its place.
    fs::remove(file);
    writeBytes(file, std::string(5000, 'b'));
    { PreferencesStore store = open(); }

    const std::vector<fs::path> moved = siblings(".broken-");
    ASSERT_EQ(moved.size(), 2u);
    std::vector<std::string> contents = {readBytes(moved[0]), readBytes(moved[1])};
    // The order of the two names need not follow the order of the moves, so the contents are
    // sorted before they are compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents[0], std::string(5000, 'a'));
    EXPECT_EQ(contents[1], std::string(5000, 'b'));
}

TEST_F(PreferencesStoreTest, EmptyFileIsAFreshStore) {
    fs::create_directories(file.parent_path());
    // SQLite takes a file of zero length for a new database, so there is nothing to move aside and
    // nothing to report.
    writeBytes(file, "");
    PreferencesStore store = open();
    EXPECT_TRUE(store.persistent());
    store.setInt("saveIntro", 1);
    EXPECT_EQ(store.getInt("saveIntro"), 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(siblings(".broken-").empty());
}

/// The store must carry on in memory: what the game sets it reads back.
void expectWorksInMemory(PreferencesStore& store) {
    // The caller's store must already have fallen back. The writes below overwrite any earlier
    // values under the same keys.
    EXPECT_FALSE(store.persistent());
    store.setInt("saveMyCoin", 1200);
    store.setFloat("saveFurniturePosX0", 0.1f);
    store.setString("saveLanguage", "Ko");
    EXPECT_EQ(store.getInt("saveMyCoin"), 1200);
    EXPECT_EQ(store.getFloat("saveFurniturePosX0"), 0.1f);
    EXPECT_EQ(store.getString("saveLanguage"), "Ko");
    store.deleteKey("saveMyCoin");
    EXPECT_FALSE(store.hasKey("saveMyCoin"));
}

TEST_F(PreferencesStoreTest, FolderThatCannotBeCreatedFallsBackToMemory) {
    // A plain file where the folder should be stops even root.
    writeBytes(dir.path() / "data", "not a folder");
    PreferencesStore store = open();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(file.string()), std::string::npos) << messages[0];
    expectWorksInMemory(store);
    // The fallback is reported when the store opens and not again for each write that stays in
    // memory.
    EXPECT_EQ(messages.size(), 1u);
    // The plain file in the way is no store, so it is neither moved nor changed.
    EXPECT_EQ(readBytes(dir.path() / "data"), "not a folder");
}

TEST_F(PreferencesStoreTest, ReadOnlyFolderFallsBackToMemoryWithEarlierValues) {
    {
        PreferencesStore store = open();
        store.setInt("saveMyLevel", 3);
    }
    // The execute bit stays, since without it the file inside could not be reached at all. What
    // goes is the right to create files there, which SQLite needs for its journal.
    fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(file, fs::perms::owner_read);
    // Root passes permission checks whatever the bits say, and the store would then stay on the
    // file.
    if (::access(file.parent_path().c_str(), W_OK) == 0) {
        GTEST_SKIP() << "this user can write to read-only folders";
    }
    PreferencesStore store = open();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(file.string()), std::string::npos) << messages[0];
    // The value comes from the read-only file: falling back keeps what can still be read instead
    // of starting empty.
    EXPECT_EQ(store.getInt("saveMyLevel"), 3);
    expectWorksInMemory(store);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(PreferencesStoreTest, DiskFullMidGameKeepsTheGameGoing) {
    // A file size limit makes every write past it fail, as a full disk does.
    struct sigaction ignore {};
    // Going past the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write returns an error for the store to handle.
    ignore.sa_handler = SIG_IGN;
    struct sigaction oldAction {};
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &oldAction), 0);
    rlimit oldLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    // 1 MiB, four times the limit of 256 KiB set below, so the text cannot fit in the file.
    const std::string big(1 << 20, 'z');
    {
        PreferencesStore store = open();
        store.setInt("saveMyCoin", 1200);
        store.setString("saveLanguage", "Ko");

        rlimit tight = oldLimit;
        // Only the soft limit is lowered. The hard one stays, so the process may raise the limit
        // again without special rights.
        tight.rlim_cur = 256 * 1024;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
        store.setString("saveShopName", big);
        store.setInt("saveMyCoin", 1300);
        store.setInt("saveMyCash", 5);
        // The value whose write failed is there, and so are the later ones and those from before
        // the limit: the switch to memory loses nothing the game has set.
        EXPECT_EQ(store.getString("saveShopName"), big);
        EXPECT_EQ(store.getInt("saveMyCoin"), 1300);
        EXPECT_EQ(store.getString("saveLanguage"), "Ko");
        EXPECT_FALSE(store.persistent());
        // One message for the switch, though two more sets followed it.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(file.string()), std::string::npos) << messages[0];
        // Put back before the block ends, so that the store closes under the normal limit.
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    }
    ASSERT_EQ(::sigaction(SIGXFSZ, &oldAction, nullptr), 0);

    PreferencesStore store = open();
    EXPECT_TRUE(store.integrityOk());
    // 1200 and not 1300: what was set after the failure lived in memory, and closing does not
    // write it back even though there is room again.
    EXPECT_EQ(store.getInt("saveMyCoin"), 1200);
    EXPECT_EQ(store.getString("saveLanguage"), "Ko");
    EXPECT_FALSE(store.hasKey("saveShopName"));
    EXPECT_FALSE(store.hasKey("saveMyCash"));
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(PreferencesStoreTest, ScopeKeepsAllOfItsWritesOrNoneUnderAKill) {
    // Killed inside the scope, inside a nested one that has ended, or after the outer end.
    enum Kill { InScope, AfterInnerEnd, AfterOuterEnd };
    for (Kill kill : {InScope, AfterInnerEnd, AfterOuterEnd}) {
        SCOPED_TRACE(kill);
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PreferencesStore store(file, [](std::string_view) {});
            // Set before the scope opens, so these two are in the file on their own and are what a
            // kill inside the scope must bring back.
            store.setInt("saveMyCoin", 100);
            store.setString("saveGuestId3", "x");
            {
                PreferencesStore::Scope outer(store);
                store.setInt("saveMyCoin", 40);
                {
                    // The inner scope joins the outer one. Its end commits nothing by itself, so
                    // the float and the delete below share the fate of the outer scope.
                    PreferencesStore::Scope inner(store);
                    store.setFloat("saveVolume", 0.5f);
                    store.deleteKey("saveGuestId3");
                }
                // Reads inside the scope see its writes.
                if (store.getInt("saveMyCoin") != 40 || store.hasKey("saveGuestId3")) ::_exit(3);
                if (kill != AfterOuterEnd) ::raise(SIGKILL);
            }
            ::raise(SIGKILL);
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A gtest failure in the child would be lost with it. A wrong read there leaves by
        // _exit(3) instead, which is not a signal and so fails here.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        PreferencesStore store = open();
        EXPECT_TRUE(store.integrityOk());
        const bool all = kill == AfterOuterEnd;
        // Killed after the outer end, the file has 40, the volume and no guest key. Killed
        // earlier, it has 100, the guest key and no volume; a mixture would mean that the scope
        // was split.
        EXPECT_EQ(store.getInt("saveMyCoin"), all ? 40 : 100);
        EXPECT_EQ(store.hasKey("saveGuestId3"), !all);
        EXPECT_EQ(store.hasKey("saveVolume"), all);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(PreferencesStoreTest, ScopeThatMeetsAFullDiskGoesOnInMemoryWithAllItsWrites) {
    struct sigaction ignore {};
    // As in the test before last: with the signal ignored, a write past the limit fails instead of
    // ending the process.
    ignore.sa_handler = SIG_IGN;
    struct sigaction oldAction {};
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &oldAction), 0);
    rlimit oldLimit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    const std::string big(1 << 20, 'z');
    {
        PreferencesStore store = open();
        store.setInt("saveMyCoin", 1200);
        rlimit tight = oldLimit;
        tight.rlim_cur = 256 * 1024;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
        {
            // The first two sets succeed before the disk is full. When the scope fails they are
            // undone in the file, so the store has to bring them into memory along with the big
            // text and the level set after it.
            PreferencesStore::Scope scope(store);
            store.setInt("saveMyCoin", 900);
            store.setInt("saveMyCash", 5);
            store.setString("saveShopName", big);  // the file refuses it, or its commit
            store.setInt("saveMyLevel", 2);
        }
        // Checked after the scope has ended, because the failure may come as late as its commit.
        EXPECT_FALSE(store.persistent());
        EXPECT_EQ(store.getInt("saveMyCoin"), 900);
        EXPECT_EQ(store.getInt("saveMyCash"), 5);
        EXPECT_EQ(store.getString("saveShopName"), big);
        EXPECT_EQ(store.getInt("saveMyLevel"), 2);
        ASSERT_EQ(messages.size(), 1u);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    }
    ASSERT_EQ(::sigaction(SIGXFSZ, &oldAction, nullptr), 0);

    // None of the scope reached the file.
    PreferencesStore store = open();
    EXPECT_TRUE(store.integrityOk());
    // 1200 and not the 900 that was set inside the scope, and the level set after the big text is
    // missing too.
    EXPECT_EQ(store.getInt("saveMyCoin"), 1200);
    EXPECT_FALSE(store.hasKey("saveMyCash"));
    EXPECT_FALSE(store.hasKey("saveMyLevel"));
}

TEST(PreferencesStorePathTest, DefaultPathFollowsXdgDataHomeThenHome) {
    {
        test::ScopedEnv env{{"XDG_DATA_HOME", "/data/home"}, {"HOME", "/home/player"}};
        EXPECT_EQ(PreferencesStore::defaultPath(), "/data/home/bellacove/preferences.db");
    }
    // Unset, empty and relative values all count as not given, as the XDG rules ask for an
    // absolute path, and the path is then built from HOME.
    for (const std::optional<std::string>& dataHome :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("relative/path")}) {
        test::ScopedEnv env{{"XDG_DATA_HOME", dataHome}, {"HOME", "/home/player"}};
        EXPECT_EQ(PreferencesStore::defaultPath(),
                  "/home/player/.local/share/bellacove/preferences.db");
    }
}

}  // namespace
}  // namespace bellacove::platform
