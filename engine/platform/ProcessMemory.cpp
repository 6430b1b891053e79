#include "engine/platform/ProcessMemory.h"

#include <unistd.h>

#include <fstream>

namespace Engine {

std::int64_t ProcessMemory::ResidentKilobytes() {
    // statm counts pages: the total size first, then the resident set.
    std::ifstream statm("/proc/self/statm");
    std::int64_t sizePages = 0;
    std::int64_t residentPages = 0;
    if (!(statm >> sizePages >> residentPages)) {
        return 0;
    }
    const long pageBytes = sysconf(_SC_PAGESIZE);
    return pageBytes > 0 ? residentPages * pageBytes / 1024 : 0;
}

}  // namespace Engine
