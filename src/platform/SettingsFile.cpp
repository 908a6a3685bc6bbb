/*
 * Holds named whole numbers in a map that the constructor fills from disk and save() writes back.
 * get() and set() touch only the map, so a change reaches the disk only through save(). Comments
 * and skipped lines are not kept, so a save drops them.
 */
#include "platform/SettingsFile.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace bellacove::platform {
namespace {

namespace fs = std::filesystem;

// Keeps '=', '#' and line breaks out of names, so every line save() writes can be read back by the
// constructor.
bool validName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return true;
}

}  // namespace

std::filesystem::path SettingsFile::defaultPath(std::string_view name) {
    fs::path base;
    // Relative XDG paths are invalid by the XDG rules and are ignored.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && fs::path(configHome).is_absolute()) {
        base = configHome;
    } else {
        const char* home = std::getenv("HOME");
        // An empty HOME counts as unset; the user database is asked next, and the current folder
        // is the last resort.
        if (home == nullptr || *home == '\0') {
            const passwd* user = ::getpwuid(::getuid());
            home = user != nullptr ? user->pw_dir : ".";
        }
        base = fs::path(home) / ".config";
    }
    return base / "bellacove" / std::string(name);
}

SettingsFile::SettingsFile(std::filesystem::path file, MessageSink sink)
    : file_(std::move(file)), sink_(std::move(sink)) {
    if (!sink_)
        sink_ = [](std::string_view m) { std::fprintf(stderr, "%.*s\n", int(m.size()), m.data()); };
    std::ifstream in(file_);
    if (!in) return;  // none yet
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        size_t eq = line.find('=');
        // Without '=' eq is npos and this takes the whole line; the test of eq below then refuses
        // it.
        std::string_view name = std::string_view(line).substr(0, eq);
        int value = 0;
        bool ok = eq != std::string::npos && validName(name);
        if (ok) {
            const char* begin = line.data() + eq + 1;
            const char* end = line.data() + line.size();
            auto [rest, ec] = std::from_chars(begin, end, value);
            // The number must fill the rest of the line: "width=12px" stops at 'p' and is refused,
            // as are "width=", "width= 12" and a value too large for int.
            ok = ec == std::errc() && rest == end && begin != end;
        }
        if (!ok) {
            sink_(file_.string() + ":" + std::to_string(number) +
                  ": not a setting (name=whole number); skipped");
            continue;
        }
        values_[std::string(name)] = value;
    }
}

std::optional<int> SettingsFile::get(std::string_view name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void SettingsFile::set(std::string_view name, int value) {
    if (validName(name)) values_[std::string(name)] = value;
}

bool SettingsFile::save() const {
    std::error_code ec;
    // A failure here is not reported at once; it shows when the new file cannot be opened.
    fs::create_directories(file_.parent_path(), ec);
    // Staying in the same folder keeps the rename within one file system.
    fs::path temp = file_;
    temp += ".new";
    {
        std::ofstream out(temp, std::ios::trunc);
        for (const auto& [name, value] : values_) out << name << '=' << value << '\n';
        // Pushes buffered text out first, so that a full disk shows in the test below and not
        // after the old file is replaced.
        out.flush();
        if (!out) {
            sink_("cannot write " + temp.string() + "; the settings stay as they were");
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, file_, ec);
    if (ec) {
        sink_("cannot replace " + file_.string() + ": " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace bellacove::platform
