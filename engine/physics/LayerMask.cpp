/*
 * Translates between layer names and numbers and combines layers into masks in which layer n is
 * bit n.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/ProjectLayers.h"

namespace Engine {

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = ProjectLayers::Names();
    for (int layer = 0; layer < ProjectLayers::kLayerCount; ++layer) {
        // An empty name would otherwise match the first unnamed layer. If two layers share a name,
        // the lower number wins.
        if (!name.empty() && names[static_cast<std::size_t>(layer)] == name) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= ProjectLayers::kLayerCount) {
        return {};
    }
    return ProjectLayers::Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) {
            // Layers 0 and 3 give 1 | 8 = 9.
            mask |= 1u << layer;
        }
    }
    return static_cast<int>(mask);
}

}  // namespace Engine
