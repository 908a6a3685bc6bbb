/*
 * Ties clean-up to object lifetime: constructors make a scratch folder or change the environment,
 * and destructors undo it even when a fatal assertion leaves the test early. Environment variables
 * belong to the whole process, so a change is seen by all code that runs while the object lives.
 * The two byte helpers skip newline translation, so tests can compare exact file contents.
 */
#pragma once
// Helpers for the platform tests: a scratch folder and environment variables that are put
// back afterwards.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace bellacove::platform::test {

class TempDir {
public:
    TempDir() {
        std::random_device entropy;
        const auto base = std::filesystem::temp_directory_path();
        for (;;) {
            path_ = base / ("bellacove-platform-" + std::to_string(::getpid()) + "-" +
                            std::to_string(entropy()));
            // Returns false when the folder already exists, and the loop then draws another
            // number; other errors throw.
            if (std::filesystem::create_directory(path_)) break;
        }
    }
    ~TempDir() {
        // Errors go into ec rather than being thrown, since an exception leaving a destructor ends
        // the program.
        std::error_code ec;
        // Tests may leave read-only folders behind; make them removable again.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            // The iterator hands out a folder before stepping into it, so the added rights are
            // there in time for the descent.
            if (it->is_directory(ec)) {
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
            }
        }
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that can't be opened gives an empty string, the same as an empty file.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Sets (or, with nullopt, unsets) variables for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(std::initializer_list<std::pair<const char*, std::optional<std::string>>> values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name);
            // Copied before set() runs, because changing a variable can invalidate the pointer
            // from getenv. nullopt records that the variable was unset.
            saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            set(name, value);
        }
    }
    ~ScopedEnv() {
        // Backwards, so a name listed twice ends at its first saved value: unset, then "1", then
        // "2" goes back to "1" and then to unset.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) set(it->first, it->second);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    static void set(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace bellacove::platform::test
