#pragma once
// Opens a web address with the desktop's opener (xdg-open), started without a shell and
// with the address as one argument, so no character of it is ever interpreted.

#include <functional>
#include <string>
#include <vector>

namespace bellacove::platform {

class Browser {
public:
    /// Starts argv[0] (looked up in PATH) with argv; true when it was started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    /// Only http and https addresses with a host and no control characters or spaces are
    /// opened; true when the opener was started.
    static bool open(const std::string& url);

    /// Replaces how the opener is started (tests record the argv); empty restores spawning.
    static void setLauncher(Launcher launcher);

    /// Spawns argv without a shell and reaps the child when it ends.
    static bool spawn(const std::vector<std::string>& argv);
};

}  // namespace bellacove::platform
