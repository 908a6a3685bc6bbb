#pragma once
// What every fuzz target shares: the libFuzzer entry point's declaration and a check that
// aborts loudly, so a broken property shows up as a crash both under libFuzzer and in the
// corpus replay.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace bellacove::fuzz {

[[noreturn]] inline void checkFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: fuzz property broken: %s\n", file, line, condition);
    std::abort();
}

inline std::string_view asText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace bellacove::fuzz

#define FUZZ_CHECK(condition)           \
    ((condition) ? static_cast<void>(0) \
                 : ::bellacove::fuzz::checkFailed(#condition, __FILE__, __LINE__))
