#pragma once
// SDL keeps per-thread state (the last error's text) that it frees only for threads it made
// itself; a thread of ours that calls SDL holds one of these so that state goes with it.

#include <SDL_thread.h>

namespace bellacove::engine::sdl {

struct SdlThreadLocals {
    SdlThreadLocals() = default;
    SdlThreadLocals(const SdlThreadLocals&) = delete;
    SdlThreadLocals& operator=(const SdlThreadLocals&) = delete;
    ~SdlThreadLocals() { SDL_TLSCleanup(); }
};

}  // namespace bellacove::engine::sdl
