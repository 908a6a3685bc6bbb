/*
 * Picks four figures out of the kernel's status text for the process, and separately fixes the
 * block size from which glibc's malloc uses mappings.
 */
#include "platform/ProcessMemory.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace bellacove::platform {

ProcessMemory ProcessMemory::now() {
    ProcessMemory m;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        auto mb = [&](const char* key, double& out) {
            // The key must start the line, colon included. strtod skips the padding and stops at
            // the unit: "VmRSS:  20480 kB" gives 20480 / 1024 = 20.
            if (line.rfind(key, 0) == 0)
                out = std::strtod(line.c_str() + std::strlen(key), nullptr) / 1024;
        };
        mb("VmRSS:", m.residentMb);
        mb("VmHWM:", m.peakMb);
        mb("RssAnon:", m.anonymousMb);
        mb("RssFile:", m.fileMb);
    }
    return m;
}

void ProcessMemory::returnLargeBlocks() {
#if defined(__GLIBC__)
    // Setting the threshold turns glibc's sliding threshold off.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace bellacove::platform
