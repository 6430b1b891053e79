#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/Reflect.h"

class dtNavMesh;

namespace Engine {

// A built navigation mesh. As a record it starts empty; a navigation surface fills it when it builds.
class NavMeshData {
public:
    NavMeshData();
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    bool HasMesh() const { return mesh_ != nullptr; }
    dtNavMesh* mesh() const { return mesh_.get(); }
    // Keeps the mesh alive for a user that outlives a rebuild.
    const std::shared_ptr<dtNavMesh>& sharedMesh() const { return mesh_; }
    // Replaces the mesh with Detour tile data; empty data leaves no mesh. False when Detour refuses it.
    bool SetTile(const std::vector<unsigned char>& tile);
    void Clear();
    // Counts every change of mesh, so users notice a rebuild.
    int version() const { return version_; }

private:
    std::shared_ptr<dtNavMesh> mesh_;
    int version_ = 0;
};
IRONPACT_REFLECT(NavMeshData)

}  // namespace Engine
