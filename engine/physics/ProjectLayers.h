#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The project's physics layer table (numbers 0-31 with their names), its default collision matrix and
// its tags. Game data and code refer to layers by these numbers (fixed masks such as 768 or 0x148)
// and by these names, so the table is part of the project, not of any scene.
class ProjectLayers {
public:
    static constexpr int kLayerCount = 32;

    static constexpr int kDefault = 0;
    static constexpr int kGround = 3;
    static constexpr int kUI = 5;
    static constexpr int kPlayer = 6;
    static constexpr int kInteractable = 7;
    static constexpr int kObstacle = 8;
    static constexpr int kEnemy = 9;
    static constexpr int kSpawnObject = 10;
    static constexpr int kRagdoll = 14;

    // The name of each layer; unnamed layers are empty.
    static const std::array<std::string, kLayerCount>& Names();
    // Layer pairs that do not collide (and do not report triggers) by default.
    static const std::vector<std::pair<int, int>>& IgnoredPairs();
    // Every tag an object may carry.
    static const std::vector<std::string>& Tags();
    static bool IsKnownTag(std::string_view tag);
};

}  // namespace Engine
