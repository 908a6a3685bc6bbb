#pragma once
// Resource paths ("CSV/Dress", "UI/Btn_Ok", "Sound/Coin") map to files under the content
// folder with a known extension. A missing resource is logged once with its path; callers
// get nothing and draw or play nothing.

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Geometry.h"

namespace bellacove::engine {

class Resources {
public:
    explicit Resources(std::filesystem::path contentRoot);

    const std::filesystem::path& root() const { return root_; }

    /// The text of "<path>.csv"; kept in memory once read, as shipped content never changes.
    std::shared_ptr<const std::string> loadText(std::string_view path);
    std::optional<std::filesystem::path> imageFile(std::string_view path);
    std::optional<std::filesystem::path> soundFile(std::string_view path);
    /// The picture's own size in pixels (SVG width/height or viewBox, PNG header).
    std::optional<Vec2> imageSize(std::string_view path);

    /// Resource paths come from data: relative, no "..", no backslashes or control characters.
    static bool isSafePath(std::string_view path);

    /// Paths reported missing so far (for tests and the content validator).
    std::set<std::string> missing() const;

private:
    std::optional<std::filesystem::path> findFile(std::string_view path,
                                                  std::initializer_list<const char*> extensions,
                                                  std::string_view kind);
    void reportMissing(std::string_view kind, std::string_view path);

    /// Looks a path up without making a string of it: layout asks for sizes every frame.
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    template <class T>
    using PathMap = std::unordered_map<std::string, T, PathHash, std::equal_to<>>;

    std::filesystem::path root_;
    mutable std::mutex mutex_;
    PathMap<std::shared_ptr<const std::string>> texts_;
    PathMap<std::optional<Vec2>> sizes_;
    std::set<std::string> missing_;
};

}  // namespace bellacove::engine
