#pragma once

#include <memory>

#include "engine/math/Types.h"
#include "engine/navigation/NavMeshHit.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

class NavMeshData;

// Queries over the navigation meshes in use (the mesh data of every enabled surface, the first one that
// holds a mesh answering). Main thread only.
class NavMesh {
public:
    static constexpr int AllAreas = ~0;

    // The point of the mesh nearest to `sourcePosition`, on a polygon whose area is in `areaMask`, no
    // farther than `maxDistance`. False (and an empty hit) when there is none.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);

    static void AddNavMeshData(NavMeshData& data);
    static void RemoveNavMeshData(NavMeshData& data);
    // The data whose mesh agents walk on; null when no surface has built one.
    static NavMeshData* ActiveData();
    // A query object over the active mesh (rebuilt when the mesh changes); null without a mesh.
    static dtNavMeshQuery* Query();
};

}  // namespace Engine
