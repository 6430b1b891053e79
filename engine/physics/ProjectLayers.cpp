#include "engine/physics/ProjectLayers.h"

#include <algorithm>

namespace Engine {

const std::array<std::string, ProjectLayers::kLayerCount>& ProjectLayers::Names() {
    static const std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> table{};
        table[kDefault] = "Default";
        table[kGround] = "Ground";
        table[kUI] = "UI";
        table[kPlayer] = "Player";
        table[kInteractable] = "Interactable";
        table[kObstacle] = "Obstacle";
        table[kEnemy] = "Enemy";
        table[kSpawnObject] = "SpawnObject";
        table[kRagdoll] = "Ragdoll";
        return table;
    }();
    return names;
}

const std::vector<std::pair<int, int>>& ProjectLayers::IgnoredPairs() {
    // Ragdoll bones live inside the character's and enemies' own capsules; letting them collide would
    // throw the body apart the moment the ragdoll takes over.
    static const std::vector<std::pair<int, int>> pairs = {{kRagdoll, kPlayer}, {kRagdoll, kEnemy}};
    return pairs;
}

const std::vector<std::string>& ProjectLayers::Tags() {
    static const std::vector<std::string> tags = {"Untagged", "MainCamera", "Player",   "Enemy",
                                                  "Item",     "Chest",      "GrabPoint"};
    return tags;
}

bool ProjectLayers::IsKnownTag(std::string_view tag) {
    const auto& tags = Tags();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace Engine
