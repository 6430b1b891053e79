#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

// Whole-file reads with a size bound, checked before the buffer is made.
class FileBytes {
public:
    // Throws std::runtime_error naming the cause (missing, unreadable, larger than `maxBytes`).
    static std::vector<std::uint8_t> Read(const std::filesystem::path& path, std::size_t maxBytes);
};

}  // namespace Engine
