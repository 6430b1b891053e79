/*
 * Keeps a shared list of registered mesh data and answers nearest-point queries against the first
 * entry that holds a mesh. SamplePosition goes through Query, which asks ActiveData for the data
 * and keeps one Detour query object until the mesh changes. The list holds plain pointers, so data
 * must be removed before it is destroyed.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <vector>

#include "engine/navigation/NavMeshData.h"

namespace Engine {
namespace {

// Nearest-polygon searches need no open list to speak of.
constexpr int kQueryNodes = 2048;

struct QueryDeleter {
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

// Members are destroyed in reverse order, so the query goes before the mesh it reads.
struct State {
    std::vector<NavMeshData*> data;
    std::shared_ptr<dtNavMesh> queriedMesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

void NavMesh::AddNavMeshData(NavMeshData& data) {
    auto& list = GetState().data;
    if (std::find(list.begin(), list.end(), &data) == list.end()) {
        list.push_back(&data);
    }
}

void NavMesh::RemoveNavMeshData(NavMeshData& data) {
    std::erase(GetState().data, &data);
}

NavMeshData* NavMesh::ActiveData() {
    for (NavMeshData* data : GetState().data) {
        if (data->HasMesh()) {
            return data;
        }
    }
    return nullptr;
}

dtNavMeshQuery* NavMesh::Query() {
    State& state = GetState();
    NavMeshData* data = ActiveData();
    if (!data) {
        state.query.reset();
        state.queriedMesh.reset();
        return nullptr;
    }
    // Holding queriedMesh keeps its address from being reused, so comparing pointers is enough to
    // notice a rebuild. The old query is freed before the old mesh is let go.
    if (state.queriedMesh != data->sharedMesh()) {
        state.query.reset(dtAllocNavMeshQuery());
        state.queriedMesh = data->sharedMesh();
        if (!state.query || dtStatusFailed(state.query->init(state.queriedMesh.get(), kQueryNodes))) {
            state.query.reset();
            state.queriedMesh.reset();
        }
    }
    return state.query.get();
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                             int areaMask) {
    hit = NavMeshHit{};
    dtNavMeshQuery* query = Query();
    // The negated comparison turns away NaN as well as negative distances.
    if (!query || !(maxDistance >= 0.0f)) {
        return false;
    }
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query->findNearestPoly(&sourcePosition.x, extents, &filter, &ref, nearest)) ||
        ref == 0) {
        return false;
    }
    const Vector3 position(nearest[0], nearest[1], nearest[2]);
    const float distance = glm::distance(position, sourcePosition);
    // The search covers a box, not a sphere: with maxDistance 2, a point offset by 1.5 on each
    // axis is about 2.6 away and is rejected here.
    if (distance > maxDistance) {
        return false;
    }
    unsigned short flags = 0;
    query->getAttachedNavMesh()->getPolyFlags(ref, &flags);
    hit = NavMeshHit{true, position, distance, flags};
    return true;
}

}  // namespace Engine
