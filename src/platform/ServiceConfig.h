#pragma once
// The configuration of the outside services (ad unit identifiers, the ad request's keyword,
// the web pages the game opens): "name = value" lines, "#" comments. A line without "=" is
// skipped with a message naming the file and line; a name that is absent reads as empty.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace bellacove::platform {

class ServiceConfig {
public:
    using MessageSink = std::function<void(std::string_view)>;

    ServiceConfig() = default;
    /// Reads `file`; a missing file is reported to the sink and reads as no values.
    static ServiceConfig load(const std::filesystem::path& file, const MessageSink& sink);
    static ServiceConfig parse(std::string_view text, std::string_view fileName,
                               const MessageSink& sink);

    std::string get(std::string_view name) const;
    void set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace bellacove::platform
