// Feeds arbitrary bytes to the save file reader. Anything it accepts must encode back to a stream that
// reads as the same record.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/serialization/NrbfError.h"
#include "engine/serialization/SaveRecordFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Engine::SaveRecordFormat;
    try {
        const std::vector<std::uint8_t> encoded =
            SaveRecordFormat::Encode(SaveRecordFormat::Decode({data, size}));
        if (SaveRecordFormat::Encode(SaveRecordFormat::Decode(encoded)) != encoded) {
            __builtin_trap();
        }
    } catch (const Engine::NrbfError&) {
    }
    return 0;
}
