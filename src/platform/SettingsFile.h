#pragma once
// A small settings file of the application's own, beside the game's saved state and apart from
// it: "name=value" lines of whole numbers, such as where the window was. A missing or garbled
// file reads as no settings (a bad line is skipped with a message); saving writes a new file
// and renames it over the old, so a crash mid-save leaves the old one whole.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bellacove::platform {

class SettingsFile {
public:
    using MessageSink = std::function<void(std::string_view)>;

    /// $XDG_CONFIG_HOME/bellacove/NAME, else ~/.config/bellacove/NAME.
    static std::filesystem::path defaultPath(std::string_view name);

    /// Reads `file` now; an empty sink writes to stderr.
    explicit SettingsFile(std::filesystem::path file, MessageSink sink = {});

    std::optional<int> get(std::string_view name) const;
    void set(std::string_view name, int value);

    /// Writes every setting, creating the folder; false (with a message) when it cannot.
    bool save() const;

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    MessageSink sink_;
    std::map<std::string, int, std::less<>> values_;
};

}  // namespace bellacove::platform
