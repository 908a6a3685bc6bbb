#pragma once
// The process's own memory as the kernel counts it, and the allocator setting the window
// app starts with.

namespace bellacove::platform {

struct ProcessMemory {
    double residentMb = 0;   ///< VmRSS: resident now
    double peakMb = 0;       ///< VmHWM: the most ever resident
    double anonymousMb = 0;  ///< RssAnon: heap, thread arenas and other private pages
    double fileMb = 0;       ///< RssFile: mapped libraries and files

    /// From /proc/self/status; zeros where it cannot be read.
    static ProcessMemory now();

    /// Makes every large block (pictures, textures, text surfaces) a mapping of its own that
    /// goes back to the system when freed. Without it glibc raises its mapping threshold after
    /// the first large free, and later pictures land in the heap and its thread arenas, whose
    /// holes outlive them: after a tour of every screen a third of the resident memory was
    /// such holes. Call once, before other threads start.
    static void returnLargeBlocks();
    static constexpr int kLargeBlockBytes = 128 << 10;
};

}  // namespace bellacove::platform
