// The store's faults as a player meets them: the real game, through the QA driver, on a store
// file that is random bytes, cut short, in a folder it may not write, or on a full disk. Each
// time the log names the file, a broken file is moved aside untouched, a file that is fine
// but unwritable keeps every byte, and the game plays on (and can be relaunched).

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/PreferencesStore.h"

namespace bellacove::reliability {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using platform::PreferencesStore;

constexpr std::string_view kMemoryNote = "changes from now on are not saved";
constexpr int kChildSetupFailed = 77;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Every file of a folder with its bytes, to show that nothing in it changed.
std::vector<std::pair<std::string, std::string>> snapshot(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& item : fs::directory_iterator(folder)) {
        files.emplace_back(item.path().filename().string(), readBytes(item.path()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct QaRun {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<Json> results;

    /// The store's messages in each "log" command's lines, one list per log command.
    std::vector<std::vector<std::string>> storeLogs() const {
        std::vector<std::vector<std::string>> logs;
        for (const Json& result : results) {
            if (!result.is_object() || result.value("cmd", "") != "log") continue;
            logs.emplace_back();
            for (const Json& line : result["lines"]) {
                const std::string message = line.value("message", "");
                if (message.starts_with("preferences:")) logs.back().push_back(message);
            }
        }
        return logs;
    }

    /// The store's messages of all log commands.
    std::vector<std::string> storeMessages() const {
        std::vector<std::string> all;
        for (const auto& log : storeLogs()) all.insert(all.end(), log.begin(), log.end());
        return all;
    }

    std::string describe() const {
        return "exit status " + std::to_string(status) + "\nstdout:\n" + out + "stderr:\n" + err;
    }
};

class StoreFaultTest : public ::testing::Test {
protected:
    StoreFaultTest() {
        std::string pattern = (fs::temp_directory_path() / "bellacove-faults-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
        // Other users (the read-only case runs the game as nobody) must reach the files.
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    }

    ~StoreFaultTest() override {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(dir, ec);
             it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (it->is_directory(ec)) {
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
            }
        }
        for (const fs::path& mount : mounts) ::umount2(mount.c_str(), MNT_DETACH);
        fs::remove_all(dir, ec);
    }

    /// Plays script on the store at `store` with the QA driver; inChild runs in the child
    /// just before the driver starts (and may _exit(kChildSetupFailed)).
    QaRun play(const fs::path& store, const std::string& script,
               const std::function<void()>& inChild = {}) {
        const fs::path scriptFile = dir / ("script" + std::to_string(++scripts) + ".qa");
        writeBytes(scriptFile, script);
        fs::permissions(scriptFile,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
        int outPipe[2];
        int errPipe[2];
        if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) {
            throw std::runtime_error("pipe failed");
        }
        // The fixed options of tests/qa/RunQa.cmake, so the game plays the same every time.
        std::vector<std::string> args = {BELLACOVE_QA, "--store", store.string()};
        for (const char* option : {"--seed", "1", "--clock", "2026-12-22T10:00:00", "--culture",
                                   "en_US", "--time-zone", "UTC"}) {
            args.emplace_back(option);
        }
        args.push_back(scriptFile.string());
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);

        const pid_t pid = ::fork();
        if (pid < 0) throw std::runtime_error("fork failed");
        if (pid == 0) {
            ::dup2(outPipe[1], STDOUT_FILENO);
            ::dup2(errPipe[1], STDERR_FILENO);
            if (inChild) inChild();
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(outPipe[1]);
        ::close(errPipe[1]);
        QaRun run;
        // Both pipes at once, so a chatty stderr cannot stall the driver.
        pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
        std::string* sinks[2] = {&run.out, &run.err};
        int open = 2;
        while (open > 0) {
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                throw std::runtime_error("poll failed");
            }
            for (int i = 0; i < 2; ++i) {
                if (fds[i].fd < 0 || fds[i].revents == 0) continue;
                char chunk[65536];
                const ssize_t n = ::read(fds[i].fd, chunk, sizeof chunk);
                if (n > 0) {
                    sinks[i]->append(chunk, static_cast<size_t>(n));
                } else if (n == 0 || errno != EINTR) {
                    ::close(fds[i].fd);
                    fds[i].fd = -1;
                    --open;
                }
            }
        }
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        size_t at = 0;
        while (at < run.out.size()) {
            const size_t end = std::min(run.out.find('\n', at), run.out.size());
            const std::string line = run.out.substr(at, end - at);
            if (!line.empty()) {
                Json result = Json::parse(line, nullptr, false);
                run.results.push_back(result.is_discarded() ? Json{{"unparsed", line}} : result);
            }
            at = end + 1;
        }
        return run;
    }

    /// A store the game itself has written (a first launch played into the intro), with
    /// saveFaultCheck set to `check`.
    void firstLaunch(const fs::path& store, int check) {
        const QaRun run = play(store, "run 2\nexpect scene Intro\nstore set saveFaultCheck int " +
                                          std::to_string(check) + "\n");
        ASSERT_EQ(run.status, 0) << run.describe();
        ASSERT_TRUE(run.storeMessages().empty()) << run.describe();
    }

    /// Files next to `store` named after it plus ".broken-<time>" (SQLite's -wal and -shm,
    /// which go along with a moved file, left out).
    std::vector<fs::path> movedAside(const fs::path& store) const {
        std::vector<fs::path> found;
        for (const auto& item : fs::directory_iterator(store.parent_path())) {
            const std::string name = item.path().filename().string();
            if (name.starts_with(store.filename().string() + ".broken-") &&
                !name.ends_with("-wal") && !name.ends_with("-shm")) {
                found.push_back(item.path());
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    fs::path dir;
    std::vector<fs::path> mounts;
    int scripts = 0;
};

std::string randomBytes(size_t size) {
    std::mt19937 draw(20261222);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(draw());
    return bytes;
}

struct BrokenCase {
    const char* name;
    /// The bytes of the broken file, given a store file the game wrote and closed.
    std::string (*make)(const std::string& realStore);
};

TEST_F(StoreFaultTest, BrokenFileIsMovedAsideAndTheGameStartsAfresh) {
    const BrokenCase cases[] = {
        {"random bytes", [](const std::string&) { return randomBytes(20000); }},
        {"cut inside the header", [](const std::string& s) { return s.substr(0, 50); }},
        {"cut inside the first page", [](const std::string& s) { return s.substr(0, 1000); }},
        {"cut inside a later page",
         [](const std::string& s) { return s.substr(0, s.size() / 2 + 123); }},
    };
    // A real store, of several pages, as the game leaves it.
    const fs::path real = dir / "real" / "preferences.db";
    firstLaunch(real, 1);
    {
        PreferencesStore store(real);
        for (int i = 0; i < 300; ++i) {
            store.setString("saveFaultFiller" + std::to_string(i), std::string(150, 'f'));
        }
    }
    const std::string realBytes = readBytes(real);
    ASSERT_GT(realBytes.size(), 16 * 4096u);

    const std::string script =
        "log\n"
        "run 2\n"
        "expect scene Intro\n"
        "store set saveFaultCheck int 7\n"
        "relaunch\n"
        "expect store saveFaultCheck 7\n"
        "log\n";
    int n = 0;
    for (const BrokenCase& broken : cases) {
        SCOPED_TRACE(broken.name);
        const fs::path store = dir / ("broken" + std::to_string(++n)) / "preferences.db";
        fs::create_directories(store.parent_path());
        const std::string bytes = broken.make(realBytes);
        writeBytes(store, bytes);

        const QaRun run = play(store, script);
        ASSERT_EQ(run.status, 0) << run.describe();
        const std::vector<fs::path> moved = movedAside(store);
        ASSERT_EQ(moved.size(), 1u) << run.describe();
        EXPECT_EQ(readBytes(moved[0]), bytes);

        // One message, in the first log, naming the file and where it went; none after the
        // relaunch, which opened the fresh store.
        const std::vector<std::vector<std::string>> logs = run.storeLogs();
        ASSERT_EQ(logs.size(), 2u) << run.describe();
        ASSERT_EQ(logs[0].size(), 1u) << run.describe();
        EXPECT_TRUE(logs[1].empty()) << run.describe();
        const std::vector<std::string>& messages = logs[0];
        EXPECT_NE(messages[0].find(store.string() + " is not a usable store"), std::string::npos)
            << messages[0];
        EXPECT_NE(messages[0].find("moved it to " + moved[0].string()), std::string::npos)
            << messages[0];

        std::vector<std::string> later;
        PreferencesStore fresh(store, [&](std::string_view m) { later.emplace_back(m); });
        EXPECT_TRUE(fresh.persistent());
        EXPECT_TRUE(fresh.integrityOk());
        EXPECT_EQ(fresh.getInt("saveFaultCheck"), 7);
        EXPECT_TRUE(later.empty());
    }
}

/// Runs the child as nobody when this is root (root writes anywhere); nullopt when that
/// cannot be arranged, with the reason.
std::optional<std::function<void()>> asUserWhoCannotWrite(const fs::path& folder,
                                                          std::string& why) {
    if (::geteuid() != 0) {
        if (::access(folder.c_str(), W_OK) == 0) {
            why = "this user can write to read-only folders";
            return std::nullopt;
        }
        return std::function<void()>{};
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr) {
        why = "running as root and there is no user nobody to run the game as";
        return std::nullopt;
    }
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    return std::function<void()>([uid, gid] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
            ::_exit(kChildSetupFailed);
        }
    });
}

TEST_F(StoreFaultTest, ReadOnlyFolderKeepsEveryByteAndTheGamePlaysOnInMemory) {
    const fs::path store = dir / "readonly" / "preferences.db";
    firstLaunch(store, 3);
    fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(store.parent_path(), fs::perms::owner_read | fs::perms::owner_exec |
                                             fs::perms::group_read | fs::perms::group_exec |
                                             fs::perms::others_read | fs::perms::others_exec);
    std::string why;
    const auto runAs = asUserWhoCannotWrite(store.parent_path(), why);
    if (!runAs) GTEST_SKIP() << why;
    const auto before = snapshot(store.parent_path());

    const QaRun run = play(store,
                           "log\n"
                           "expect store saveFaultCheck 3\n"
                           "store set saveFaultCheck int 4\n"
                           "expect store saveFaultCheck 4\n"
                           "run 2\n"
                           "expect scene Main\n"
                           "log\n",
                           *runAs);
    if (run.status == kChildSetupFailed) GTEST_SKIP() << "could not switch to the user nobody";
    ASSERT_EQ(run.status, 0) << run.describe();
    const std::vector<std::string> messages = run.storeMessages();
    ASSERT_EQ(messages.size(), 1u) << run.describe();
    EXPECT_NE(messages[0].find("cannot use " + store.string()), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(kMemoryNote), std::string::npos) << messages[0];
    EXPECT_EQ(snapshot(store.parent_path()), before);
    EXPECT_TRUE(movedAside(store).empty());
}

/// How this machine lets a test fill a disk: a small tmpfs in a mount namespace of this
/// process's own (root), else a file size limit in the child, which fails writes the way a
/// full disk does.
class DiskLimit {
public:
    /// Mounts a tmpfs of `bytes` on `folder` when it can.
    static bool mountSmallDisk(const fs::path& folder, size_t bytes) {
        static const bool privateMounts =
            ::unshare(CLONE_NEWNS) == 0 &&
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        if (!privateMounts) return false;
        fs::create_directories(folder);
        const std::string options = "size=" + std::to_string(bytes);
        return ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }

    /// Fills the file system of `folder` until `leave` bytes (rounded to pages) are free.
    static void fill(const fs::path& folder, size_t leave) {
        const fs::path filler = folder / "filler";
        std::FILE* out = std::fopen(filler.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        const std::string chunk(4096, 'z');
        while (std::fwrite(chunk.data(), 1, chunk.size(), out) == chunk.size() &&
               std::fflush(out) == 0) {
        }
        std::fclose(out);
        const auto size = fs::file_size(filler);
        fs::resize_file(filler, size > leave ? size - leave : 0);
    }
};

struct FullCase {
    const char* name;
    size_t freeBytes;      ///< left on the small disk
    size_t fileSizeLimit;  ///< the limit instead, where no disk can be mounted
};

TEST_F(StoreFaultTest, FullDiskKeepsTheSavedFileAndTheGamePlaysOnInMemory) {
    const FullCase cases[] = {
        {"full at launch", 0, 0},
        {"fills up while playing", 48 * 1024, 256 * 1024},
    };
    // More than the room left on the small disk and than the file size limit.
    const std::string big(300 * 1024, 'b');
    int n = 0;
    for (const FullCase& full : cases) {
        SCOPED_TRACE(full.name);
        const fs::path disk = dir / ("disk" + std::to_string(++n));
        const bool mounted = DiskLimit::mountSmallDisk(disk, 1 << 20);
        if (mounted) mounts.push_back(disk);
        const fs::path store = disk / "bellacove" / "preferences.db";
        firstLaunch(store, 5);
        std::function<void()> limit;
        if (mounted) {
            DiskLimit::fill(disk, full.freeBytes);
        } else {
            std::cout << "[   NOTE   ] no tmpfs can be mounted here; a file size limit of "
                      << full.fileSizeLimit << " bytes stands in for the full disk\n";
            limit = [bytes = full.fileSizeLimit] {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit tight{bytes, bytes};
                if (::setrlimit(RLIMIT_FSIZE, &tight) != 0) ::_exit(kChildSetupFailed);
            };
        }
        const std::string before = readBytes(store);

        const QaRun run = play(store,
                               "log\n"
                               "expect store saveFaultCheck 5\n"
                               "store set saveFaultBig text " +
                                   big +
                                   "\n"
                                   "expect store saveFaultBig " +
                                   big +
                                   "\n"
                                   "run 2\n"
                                   "expect scene Main\n"
                                   "log\n",
                               limit);
        ASSERT_EQ(run.status, 0) << run.describe().substr(0, 4000);
        const std::vector<std::string> messages = run.storeMessages();
        ASSERT_EQ(messages.size(), 1u) << run.describe().substr(0, 4000);
        EXPECT_NE(messages[0].find(store.string()), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find(kMemoryNote), std::string::npos) << messages[0];
        EXPECT_TRUE(movedAside(store).empty());

        // With room again, the file holds what it held before the disk filled up.
        if (mounted) fs::remove(disk / "filler");
        std::vector<std::string> later;
        PreferencesStore again(store, [&](std::string_view m) { later.emplace_back(m); });
        EXPECT_TRUE(later.empty()) << later.front();
        EXPECT_TRUE(again.persistent());
        EXPECT_TRUE(again.integrityOk());
        EXPECT_EQ(again.getInt("saveFaultCheck"), 5);
        EXPECT_FALSE(again.hasKey("saveFaultBig"));
        if (full.freeBytes == 0) {
            EXPECT_EQ(readBytes(store), before);
        }
    }
}

}  // namespace
}  // namespace bellacove::reliability
