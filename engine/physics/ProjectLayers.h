#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The project's physics layer table: the names of the layer numbers 0-31, which layers meet (collide and
// report triggers) and the tags objects may carry. It is project data (assets/project/layers.json, read
// on first use), so game data and code may rely on its numbers (fixed masks such as 768) and names.
class ProjectLayers {
public:
    static constexpr int kLayerCount = 32;

    // The name of each layer; unnamed layers are empty.
    static const std::array<std::string, kLayerCount>& Names();
    // The layers that `layer` meets, one bit per layer (0 for a layer out of range).
    static std::uint32_t CollisionMask(int layer);
    // Every tag an object may carry.
    static const std::vector<std::string>& Tags();
    static bool IsKnownTag(std::string_view tag);

    // Replaces the table with a layer file's and gives physics its matrix again. A JsonError names the
    // file and the JSON path of bad data; the table in use is then kept.
    static void Load(const std::filesystem::path& file);
    static void LoadText(std::string_view text, const std::string& source);
    // The project's own layer file.
    static std::filesystem::path ProjectFile();
};

}  // namespace Engine
