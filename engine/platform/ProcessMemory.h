#pragma once

#include <cstdint>

namespace Engine {

// What the running process holds in memory, for long runs that watch for leaks.
class ProcessMemory {
public:
    // The resident set in KiB; 0 where the system does not report it.
    static std::int64_t ResidentKilobytes();
};

}  // namespace Engine
