/*
 * Owns one Detour mesh built from a single tile and raises version_ on each replacement or
 * clearing, so that users can tell their copy is out of date.
 */
#include "engine/navigation/NavMeshData.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <cstring>

namespace Engine {

NavMeshData::NavMeshData() = default;
NavMeshData::~NavMeshData() = default;

bool NavMeshData::SetTile(const std::vector<unsigned char>& tile) {
    // Raised before anything can fail, since the old mesh is gone even when the new tile is
    // refused.
    ++version_;
    mesh_.reset();
    if (tile.empty()) {
        return true;
    }
    std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // With DT_TILE_FREE_DATA Detour frees the tile through dtFree, so the copy must come from
    // dtAlloc.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    if (!mesh || !data) {
        dtFree(data);
        return false;
    }
    std::memcpy(data, tile.data(), tile.size());
    if (dtStatusFailed(mesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        dtFree(data);  // a refused tile stays ours
        return false;
    }
    mesh_ = std::move(mesh);
    return true;
}

void NavMeshData::Clear() {
    ++version_;
    mesh_.reset();
}

}  // namespace Engine
