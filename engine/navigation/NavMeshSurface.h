#pragma once

#include <memory>

#include "engine/navigation/NavMeshBuildOperation.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildWorker.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/reflect/EnumValues.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

// Which objects a surface takes its colliders from.
enum class CollectObjects {
    All,       // every loaded scene
    Children,  // the surface's own object and everything under it
};
IRONPACT_ENUM(CollectObjects, All, Children)

// A walkable surface built from the solid physics colliders on `layerMask` among the collected objects.
// While enabled its mesh data is the one that agents and queries use. Builds run on the navigation
// worker; the finished mesh is put in place on the main thread, in this component's Update.
class NavMeshSurface : public Behaviour {
public:
    CollectObjects collectObjects = CollectObjects::All;
    int layerMask = ~0;
    int defaultArea = 0;
    bool overrideVoxelSize = false;
    float voxelSize = 0.1667f;
    float minRegionArea = 2.0f;
    bool buildHeightMesh = false;
    // The agent the surface is built for (radius, height, climb, slope).
    NavMeshBuildSettings agentSettings;

    NavMeshData* navMeshData() const { return navMeshData_; }
    // The data the surface fills; it is not owned (an asset record, usually).
    void SetNavMeshData(NavMeshData* data);

    // The Recast settings of a build: the agent's, with the surface's voxel size and region area.
    NavMeshBuildSettings BuildSettings() const;
    // World-space triangles of every collider that takes part, read now.
    NavMeshGeometry CollectGeometry() const;

    // Builds at once on this thread. False (with the error logged) when Recast fails.
    bool BuildNavMesh();
    // Starts a build on the worker from the colliders as they are now. A build still running is
    // discarded: only the newest result is ever put in place.
    std::shared_ptr<NavMeshBuildOperation> UpdateNavMesh();
    // Empties the mesh data and discards a running build.
    void RemoveData();
    // Discards a running build, keeping the mesh as it is.
    void CancelUpdate();
    bool IsBuilding() const { return pending_ != nullptr; }
    // Deterministic runs wait for a running build in the next Update, so the frame a mesh arrives in
    // never depends on how busy the machine is.
    static void SetWaitForBuilds(bool wait) { waitForBuilds_ = wait; }

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Apply(const RecastBuild::Result& result);

    NavMeshData* navMeshData_ = nullptr;
    std::shared_ptr<NavMeshBuildWorker::Job> job_;
    std::shared_ptr<NavMeshBuildOperation> pending_;
    static inline bool waitForBuilds_ = false;
};

}  // namespace Engine
