// store_writer STORE SEED FIRST: the child of the kill test. Opens the real store on STORE and
// runs the write sequence of SEED from index FIRST on, for ever. Standard output gets
// "opening" before the store is opened, then one line with the index of each write once it
// has returned, so a line that reached the parent is a write the store promised to keep.
// Anything the store reports goes out as "message: ..." and ends the run: after a kill the
// store must open without complaint.

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "WriteSequence.h"
#include "platform/PreferencesStore.h"

namespace {

/// One write(2) per line: a pipe never splits a line this short, and nothing sits in a
/// stdio buffer when the kill comes.
void say(std::string_view line) {
    std::string text(line);
    text += '\n';
    const char* at = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ::_exit(4);  // the parent is gone
        at += n;
        left -= static_cast<size_t>(n);
    }
}

bool parseNumber(const char* text, uint64_t& out) {
    const char* end = text + std::strlen(text);
    const auto result = std::from_chars(text, end, out);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bellacove;
    uint64_t seed = 0;
    uint64_t first = 0;
    if (argc != 4 || !parseNumber(argv[2], seed) || !parseNumber(argv[3], first)) {
        std::fprintf(stderr, "usage: store_writer STORE SEED FIRST\n");
        return 2;
    }
    say("opening");
    platform::PreferencesStore store(argv[1], [](std::string_view message) {
        say("message: " + std::string(message));
        ::_exit(3);
    });
    if (!store.persistent()) {
        say("message: the store is not persistent");
        return 3;
    }
    for (uint64_t i = first;; ++i) {
        reliability::applyTo(store, reliability::writeOp(seed, i));
        say(std::to_string(i));
    }
}
