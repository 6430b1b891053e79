#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

// The fixed 32-bit hash that turns names into keys (save objects, pools, floating texts, particles).
// It runs over UTF-16 code units and never depends on the process or the device, because keys are
// stored in the save file.
class StringHash {
public:
    // Hashes UTF-8 text (converted to UTF-16 first; malformed bytes count as U+FFFD).
    static std::int32_t Of(std::string_view utf8);
    static std::int32_t Of(std::u16string_view utf16);
};

}  // namespace Engine
