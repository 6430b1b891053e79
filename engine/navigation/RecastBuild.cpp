/*
 * Runs the Recast pipeline for a single tile and copies the Detour result into a plain byte
 * vector. Triangles become a voxel heightfield, then a compact heightfield split into regions,
 * then contours, polygons and a detail mesh. Run keeps its working state in locals, and a stage
 * that fails sets the error text and returns at once. An empty tile with an empty error means
 * there was nothing to walk on.
 */
#include "engine/navigation/RecastBuild.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace Engine {
namespace {

// Recast objects must go back through their matching rcFree function, not delete. Held in
// unique_ptr with these deleters, they are released on every early return in Run.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

rcConfig MakeConfig(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    rcConfig config;
    std::memset(&config, 0, sizeof config);
    // The lower limit keeps the divisions below away from zero when voxelSize is 0.
    config.cs = std::max(0.01f, settings.voxelSize);
    config.ch = config.cs * 0.5f;
    config.walkableSlopeAngle = settings.agentSlope;
    // Lengths become whole cells, rounded against the agent: height and radius up, climb down.
    // With voxelSize 0.1667, ch is 0.08335, so a height of 2 gives 24 cells, a climb of 0.4 gives
    // 4 and a radius of 0.5 gives 3.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Areas are divided by the area of one cell: 2 square units at voxelSize 0.1667 become 72
    // cells.
    config.minRegionArea = static_cast<int>(std::ceil(settings.minRegionArea / (config.cs * config.cs)));
    config.mergeRegionArea = static_cast<int>(std::ceil(16.0f / (config.cs * config.cs)));
    config.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    rcCalcBounds(geometry.vertices.data(), vertexCount, config.bmin, config.bmax);
    // Room above the highest surface for an agent to stand on it.
    config.bmax[1] += settings.agentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

}  // namespace

RecastBuild::Result RecastBuild::Run(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
    Result result;
    if (geometry.empty()) {
        return result;
    }
    rcContext context(false);
    const rcConfig config = MakeConfig(geometry, settings);
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    const int triangleCount = static_cast<int>(geometry.triangles.size() / 3);

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        result.error = "could not create the heightfield";
        return result;
    }
    // Zero is Recast's null area. The marking step writes only triangles within the slope limit,
    // so steeper ones keep the zero and rasterise as unwalkable.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.vertices.data(), vertexCount,
                            geometry.triangles.data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, geometry.vertices.data(), vertexCount, geometry.triangles.data(),
                              areas.data(), triangleCount, *solid, config.walkableClimb)) {
        result.error = "could not rasterise the triangles";
        return result;
    }
    // The first filter can turn low obstacles walkable again, so the ledge filter has to follow it
    // or its result could be overridden.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    // Eroding by the agent's radius before the regions are built leaves the area its centre may
    // occupy. rcBuildRegions needs the distance field, so that comes first too.
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        result.error = "could not build the regions";
        return result;
    }
    // Later stages read only the compact heightfield, so this memory can go early.
    solid.reset();

    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> mesh(rcAllocPolyMesh());
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!contours || !mesh || !detail ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *mesh) ||
        !rcBuildPolyMeshDetail(&context, *mesh, *compact, config.detailSampleDist,
                               config.detailSampleMaxError, *detail)) {
        result.error = "could not build the polygons";
        return result;
    }
    // Having no polygons is a valid outcome; dtCreateNavMeshData would refuse the empty mesh and
    // turn it into an error.
    if (mesh->npolys == 0) {
        return result;
    }
    // Recast's own area ids are replaced by the engine's, and the flag becomes 1 << 0 = 1.
    // Detour's default filter skips polygons whose flags are 0.
    for (int i = 0; i < mesh->npolys; ++i) {
        mesh->areas[i] = kWalkableArea;
        mesh->flags[i] = 1 << kWalkableArea;
    }

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof params);
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in world units, unlike the cell counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        result.error = "could not create the navigation data";
        return result;
    }
    // Detour allocated this block, so it is copied out and then released with dtFree.
    result.tile.assign(data, data + size);
    dtFree(data);
    return result;
}

}  // namespace Engine
