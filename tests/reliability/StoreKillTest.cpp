// store_kill_test --writer PATH [--kills N] [--seed S] [--long-runs N]: kills store_writer
// with SIGKILL at seeded moments, over and over on one store file, and after every kill
// checks the file as the next launch would find it: it opens without a message, passes the
// integrity check and holds exactly what the reported writes made of it, give or take the
// one write in flight.
//
// A kill lands at a seeded point in the writer's stream of reports: right after "opening"
// (inside the open and its recovery of the previous crash) or after a seeded number of
// reports, which puts it anywhere in a commit or a checkpoint. With --long-runs N, one kill
// in N comes after a long run that pushes the WAL past the size where the main thread
// checkpoints itself. The check mostly runs on a copy of the files, so the next writer meets
// the crash exactly as it was left. Exit status 0 when every check passed; the figures go to
// standard output.

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "WriteSequence.h"
#include "platform/PreferencesStore.h"

namespace {

namespace fs = std::filesystem;
using bellacove::platform::PreferencesStore;
using bellacove::reliability::applyTo;
using bellacove::reliability::Model;
using bellacove::reliability::SplitMix;
using bellacove::reliability::writeOp;

struct Options {
    std::string writer;
    uint64_t kills = 100;
    uint64_t seed = 1;
    uint64_t longRunsOneIn = 0;  ///< 0: no long runs
};

struct Figures {
    uint64_t kills = 0;
    uint64_t killsInOpen = 0;
    uint64_t setsReported = 0;
    uint64_t inFlightKept = 0;  ///< kills after which the write in flight had reached the file
    uint64_t entriesChecked = 0;
    uint64_t longRuns = 0;
    uint64_t cleanCloses = 0;  ///< checks made on the file itself, which close it cleanly
    uint64_t largestWal = 0;   ///< bytes of the -wal file a kill left
};

/// The scratch folder; kept when a check fails, for a look at the files.
fs::path workFolder;

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "store_kill_test: %s\n", message.c_str());
    if (!workFolder.empty()) std::fprintf(stderr, "the files are in %s\n", workFolder.c_str());
    std::exit(1);
}

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    auto number = [](std::string_view text, uint64_t& out) {
        const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
        return result.ec == std::errc() && result.ptr == text.data() + text.size();
    };
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view flag = argv[i];
        const std::string_view value = argv[i + 1];
        if (flag == "--writer") {
            options.writer = value;
        } else if (flag == "--kills"       ? !number(value, options.kills)
                   : flag == "--seed"      ? !number(value, options.seed)
                   : flag == "--long-runs" ? !number(value, options.longRunsOneIn)
                                           : true) {
            return std::nullopt;
        }
    }
    if (argc % 2 == 0 || options.writer.empty()) return std::nullopt;
    return options;
}

/// Reads the child's lines; keeps a partial line for the next read.
class LineReader {
public:
    explicit LineReader(int fd) : fd_(fd) {}

    /// The next line, or nullopt at end of file.
    std::optional<std::string> next() {
        for (;;) {
            if (const size_t cut = buffer_.find('\n'); cut != std::string::npos) {
                std::string line = buffer_.substr(0, cut);
                buffer_.erase(0, cut + 1);
                return line;
            }
            char chunk[4096];
            const ssize_t n = ::read(fd_, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) fail(std::string("reading the writer: ") + std::strerror(errno));
            if (n == 0) {
                if (!buffer_.empty()) fail("the writer's last line is cut: " + buffer_);
                return std::nullopt;
            }
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }

private:
    int fd_;
    std::string buffer_;
};

struct Child {
    pid_t pid;
    int out;
};

Child spawnWriter(const Options& options, const fs::path& store, uint64_t seed, uint64_t first) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) fail("pipe: " + std::string(std::strerror(errno)));
    const std::string seedText = std::to_string(seed);
    const std::string firstText = std::to_string(first);
    const pid_t pid = ::fork();
    if (pid < 0) fail("fork: " + std::string(std::strerror(errno)));
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::execl(options.writer.c_str(), options.writer.c_str(), store.c_str(), seedText.c_str(),
                firstText.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    return {pid, pipeFds[0]};
}

uint64_t parseIndex(const std::string& line) {
    uint64_t value = 0;
    const auto result = std::from_chars(line.data(), line.data() + line.size(), value);
    if (result.ec != std::errc() || result.ptr != line.data() + line.size()) {
        fail("the writer said: " + line);
    }
    return value;
}

bool matches(const std::vector<PreferencesStore::Entry>& entries, const Model& model) {
    if (entries.size() != model.size()) return false;
    auto it = model.begin();
    for (const auto& entry : entries) {
        if (!bellacove::reliability::sameEntry(entry, (it++)->second)) return false;
    }
    return true;
}

std::string describe(const std::vector<PreferencesStore::Entry>& entries, const Model& model) {
    std::string text =
        std::to_string(entries.size()) + " entries, expected " + std::to_string(model.size()) + ";";
    for (const auto& entry : entries) {
        const auto it = model.find(entry.key);
        if (it == model.end()) {
            text += " extra " + entry.key;
        } else if (!bellacove::reliability::sameEntry(entry, it->second)) {
            text += " differs " + entry.key;
        }
    }
    for (const auto& [key, entry] : model) {
        bool found = false;
        for (const auto& e : entries) found = found || e.key == key;
        if (!found) text += " missing " + key;
    }
    return text;
}

/// Opens the store as a relaunch would and compares it with the two states the kill may have
/// left. Returns whether the write in flight had reached the file.
bool checkStore(const fs::path& file, const Model& done, const Model& withInFlight,
                Figures& figures, const std::string& when) {
    std::vector<std::string> messages;
    PreferencesStore store(file, [&](std::string_view m) { messages.emplace_back(m); });
    if (!messages.empty()) fail(when + ": the store reported: " + messages.front());
    if (!store.persistent()) fail(when + ": the store fell back to memory");
    if (!store.integrityOk()) fail(when + ": the integrity check failed");
    const std::vector<PreferencesStore::Entry> entries = store.entries();
    figures.entriesChecked += entries.size();
    if (matches(entries, done)) return false;
    if (matches(entries, withInFlight)) return true;
    fail(when + ": the store holds neither the reported writes nor those plus the one in " +
         "flight: " + describe(entries, done));
}

void copyStoreFiles(const fs::path& from, const fs::path& to) {
    fs::remove_all(to.parent_path());
    fs::create_directories(to.parent_path());
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path source = from.string() + suffix;
        if (fs::exists(source)) fs::copy_file(source, to.string() + suffix);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: store_kill_test --writer PATH [--kills N] [--seed S] "
                     "[--long-runs N]\n");
        return 2;
    }
    // A writer that dies with the pipe open must not take this process along.
    ::signal(SIGPIPE, SIG_IGN);

    std::string pattern = (fs::temp_directory_path() / "bellacove-kill-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) fail("mkdtemp: " + std::string(std::strerror(errno)));
    const fs::path work = pattern;
    workFolder = work;
    const fs::path store = work / "store" / "preferences.db";
    const fs::path copy = work / "check" / "preferences.db";
    fs::create_directories(store.parent_path());

    SplitMix moments(options->seed);
    const uint64_t sequenceSeed = moments.next();
    Model model;  ///< after every write up to next - 1
    uint64_t next = 0;
    Figures figures;
    const auto start = std::chrono::steady_clock::now();

    for (uint64_t k = 0; k < options->kills; ++k) {
        // One kill in eight inside the open; with --long-runs N one in N after up to 30,000
        // writes, a writer that never pauses, whose WAL outgrows the worker until the main
        // thread checkpoints itself; the rest after up to 1,200 writes, so most pass the
        // worker's wake at 256.
        const bool inOpen = moments.below(8) == 0;
        const bool longRun =
            !inOpen && options->longRunsOneIn > 0 && moments.below(options->longRunsOneIn) == 0;
        const uint64_t target = inOpen ? 0 : 1 + moments.below(longRun ? 30000 : 1200);
        const Child child = spawnWriter(*options, store, sequenceSeed, next);
        LineReader lines(child.out);
        uint64_t reported = 0;
        bool killed = false;
        auto note = [&](const std::string& line) {
            if (line == "opening") return;
            const uint64_t index = parseIndex(line);
            if (index != next + reported) {
                fail("the writer reported write " + std::to_string(index) + ", expected " +
                     std::to_string(next + reported));
            }
            ++reported;
        };
        while (const std::optional<std::string> line = lines.next()) {
            note(*line);
            if ((inOpen && *line == "opening") || (!inOpen && reported == target)) {
                ::kill(child.pid, SIGKILL);
                killed = true;
                break;
            }
        }
        // Whatever the writer got out before it died counts as reported.
        if (killed) {
            while (const std::optional<std::string> line = lines.next()) note(*line);
        }
        ::close(child.out);
        int status = 0;
        while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!killed || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            fail("kill " + std::to_string(k) + ": the writer ended by itself (status " +
                 std::to_string(status) + ")");
        }

        for (uint64_t i = next; i < next + reported; ++i) applyTo(model, writeOp(sequenceSeed, i));
        next += reported;
        Model withInFlight = model;
        applyTo(withInFlight, writeOp(sequenceSeed, next));

        std::error_code ec;
        const uint64_t wal = fs::file_size(store.string() + "-wal", ec);
        if (!ec) figures.largestWal = std::max(figures.largestWal, wal);
        // Mostly the check opens a copy, so the next writer meets the crash as it was left.
        // One time in ten it opens the file itself, and its close folds the WAL into the file
        // as a game left normally between two crashes would; without that the WAL of a
        // writer that never pauses only grows.
        const bool cleanClose = moments.below(10) == 0;
        if (!cleanClose) copyStoreFiles(store, copy);
        const std::string when = "kill " + std::to_string(k) + " (seed " +
                                 std::to_string(options->seed) + ", after write " +
                                 std::to_string(next) + ")";
        if (checkStore(cleanClose ? store : copy, model, withInFlight, figures, when)) {
            ++figures.inFlightKept;
        }
        figures.cleanCloses += cleanClose ? 1 : 0;
        ++figures.kills;
        figures.killsInOpen += inOpen ? 1 : 0;
        figures.longRuns += longRun ? 1 : 0;
        figures.setsReported += reported;
        // The next writer starts with the write in flight: done again, it changes nothing.
    }

    // Last, the real file itself, as the game would open it after the last kill.
    Model withInFlight = model;
    applyTo(withInFlight, writeOp(sequenceSeed, next));
    checkStore(store, model, withInFlight, figures, "the store after the last kill");
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fs::remove_all(work);

    std::printf(
        "store kill test, seed %llu: %llu kills survived (%llu inside the open, %llu after a "
        "long run, %llu followed by a clean close), %llu writes reported complete and all "
        "found, the write in flight kept after %llu kills, %llu entries compared, largest WAL "
        "%.1f MB, %.1f s\n",
        static_cast<unsigned long long>(options->seed),
        static_cast<unsigned long long>(figures.kills),
        static_cast<unsigned long long>(figures.killsInOpen),
        static_cast<unsigned long long>(figures.longRuns),
        static_cast<unsigned long long>(figures.cleanCloses),
        static_cast<unsigned long long>(figures.setsReported),
        static_cast<unsigned long long>(figures.inFlightKept),
        static_cast<unsigned long long>(figures.entriesChecked),
        static_cast<double>(figures.largestWal) / (1 << 20), seconds);
    return 0;
}
