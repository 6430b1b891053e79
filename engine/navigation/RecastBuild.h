#pragma once

#include <string>
#include <vector>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshGeometry.h"

namespace Engine {

// Poly flags of the built mesh: one bit per area, so an area mask filters polygons directly.
inline constexpr int kWalkableArea = 0;

// Turns triangles into Detour tile data with Recast. Pure and thread-safe: runs on the builder's thread.
class RecastBuild {
public:
    struct Result {
        std::vector<unsigned char> tile;  // empty when nothing walkable was found
        std::string error;
    };
    static Result Run(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings);
};

}  // namespace Engine
