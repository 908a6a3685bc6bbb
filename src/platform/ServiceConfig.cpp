/*
 * Takes the configuration in as one text and cuts it into lines, whose names and values land in a
 * map that get() searches. load() only fetches the text and leaves the rest to parse(). With an
 * empty sink, problems pass silently.
 */
#include "platform/ServiceConfig.h"

#include <fstream>
#include <sstream>

namespace bellacove::platform {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // The text is read in binary, so a CRLF line still carries its '\r' here.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

ServiceConfig ServiceConfig::load(const std::filesystem::path& file, const MessageSink& sink) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (sink) sink("service configuration " + file.string() + " could not be read");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string(), sink);
}

ServiceConfig ServiceConfig::parse(std::string_view text, std::string_view fileName,
                                   const MessageSink& sink) {
    ServiceConfig config;
    int lineNo = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        size_t eq = line.find('=');
        // A missing '=' and an empty name, as in "= value", both end up as the empty name reported
        // below.
        std::string_view name = eq == std::string_view::npos ? "" : trim(line.substr(0, eq));
        if (name.empty()) {
            if (sink)
                sink(std::string(fileName) + ":" + std::to_string(lineNo) +
                     ": expected name = value, line skipped");
            continue;
        }
        // Only the first '=' splits: "page = a?b=c" stores "a?b=c". A repeated name keeps its last
        // value.
        config.values_[std::string(name)] = std::string(trim(line.substr(eq + 1)));
    }
    return config;
}

std::string ServiceConfig::get(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? std::string() : it->second;
}

}  // namespace bellacove::platform
