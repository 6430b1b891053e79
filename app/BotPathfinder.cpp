/*
 * Turns a start and a goal into the next point to walk to: both are snapped to the navigation
 * mesh, a polygon path is found between them and pulled straight into corners, and the first
 * corner not yet reached is returned. Each step that fails falls back to the goal itself.
 */
#include "app/BotPathfinder.h"

#include <DetourNavMeshQuery.h>

#include <array>

#include "engine/navigation/NavMesh.h"

namespace Lumaris::Ironpact {
namespace {

constexpr int kMaxPolygons = 256;
constexpr int kMaxCorners = 4;
// Half sizes of the search box: 2 to each side and 4 up and down.
constexpr float kSearchExtents[3] = {2.0f, 4.0f, 2.0f};
// A corner this close is where the walker already is.
constexpr float kReachedCornerSquared = 0.3f * 0.3f;

float FlatDistanceSquared(const float* a, const Engine::Vector3& b) {
    const float dx = a[0] - b.x;
    const float dz = a[2] - b.z;
    return dx * dx + dz * dz;
}

}  // namespace

Engine::Vector3 BotPathfinder::NextCorner(const Engine::Vector3& from, const Engine::Vector3& to) {
    const dtNavMeshQuery* query = Engine::NavMesh::Query();
    if (!query) {
        return to;
    }
    const dtQueryFilter filter;
    const float start[3] = {from.x, from.y, from.z};
    const float end[3] = {to.x, to.y, to.z};
    dtPolyRef startPoly = 0;
    dtPolyRef endPoly = 0;
    float startOnMesh[3];
    float endOnMesh[3];
    if (dtStatusFailed(query->findNearestPoly(start, kSearchExtents, &filter, &startPoly, startOnMesh)) ||
        dtStatusFailed(query->findNearestPoly(end, kSearchExtents, &filter, &endPoly, endOnMesh)) ||
        startPoly == 0 || endPoly == 0) {
        return to;
    }
    std::array<dtPolyRef, kMaxPolygons> path{};
    int pathCount = 0;
    if (dtStatusFailed(query->findPath(startPoly, endPoly, startOnMesh, endOnMesh, &filter, path.data(),
                                       &pathCount, kMaxPolygons)) ||
        pathCount == 0) {
        return to;
    }
    std::array<float, kMaxCorners * 3> corners{};
    int cornerCount = 0;
    // Filling all four corners is not a failure, and the walker needs only the next one.
    if (dtStatusFailed(query->findStraightPath(startOnMesh, endOnMesh, path.data(), pathCount, corners.data(),
                                               nullptr, nullptr, &cornerCount, kMaxCorners))) {
        return to;
    }
    for (int i = 0; i < cornerCount; ++i) {
        const float* corner = &corners[static_cast<std::size_t>(i) * 3];
        // The first corner is normally the start itself; at 0.2 away, 0.04 is below 0.09 and it is
        // skipped.
        if (FlatDistanceSquared(corner, from) > kReachedCornerSquared) {
            return {corner[0], from.y, corner[2]};
        }
    }
    return to;
}

}  // namespace Lumaris::Ironpact
