/*
 * Filters a web address and hands it to the desktop's opener as a separate argument. open checks
 * the text first, then passes the command to the replacement launcher if one is set, or else to
 * spawn. The launcher is shared state under a mutex, while spawn leaves a detached thread to wait
 * for the child.
 */
#include "platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <mutex>
#include <string_view>
#include <thread>

extern char** environ;

namespace bellacove::platform {
namespace {

std::mutex launcherMutex;
Browser::Launcher launcher;  // guarded by launcherMutex; empty: spawn

bool startsWithNoCase(std::string_view text, std::string_view lowerPrefix) {
    if (text.size() < lowerPrefix.size()) return false;
    for (size_t i = 0; i < lowerPrefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerPrefix[i]) return false;
    }
    return true;
}

bool isOpenable(std::string_view url) {
    size_t rest = 0;
    if (startsWithNoCase(url, "http://")) {
        rest = 7;
    } else if (startsWithNoCase(url, "https://")) {
        rest = 8;
    } else {
        return false;
    }
    if (rest == url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') {
        return false;  // no host
    }
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

}  // namespace

bool Browser::open(const std::string& url) {
    if (!isOpenable(url)) return false;
    const std::vector<std::string> argv = {"xdg-open", url};
    Launcher current;
    {
        std::lock_guard lock(launcherMutex);
        // Copied so that the call below runs without the lock, and a launcher may itself call
        // setLauncher.
        current = launcher;
    }
    return current ? current(argv) : spawn(argv);
}

void Browser::setLauncher(Launcher replacement) {
    std::lock_guard lock(launcherMutex);
    launcher = std::move(replacement);
}

bool Browser::spawn(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    // posix_spawnp finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // The opener may run for as long as the browser does; a waiter keeps it from lingering
    // as a zombie without holding up the game.
    std::thread([child] {
        int status = 0;
        // A signal can interrupt the wait before the child ends, so only EINTR repeats it.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace bellacove::platform
