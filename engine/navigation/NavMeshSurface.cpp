/*
 * Gathers collider triangles, has Recast build a mesh from them and stores the result in the
 * assigned NavMeshData. BuildNavMesh does this at once, while UpdateNavMesh hands the build to the
 * worker and Update later applies it on the main thread. job_ and pending_ are set and cleared
 * together, and starting another build, swapping the data, removing it or disabling the surface
 * cancels them.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/util/Format.h"

namespace Engine {
namespace {

// Triggers report overlaps and stand in nobody's way, so they neither carry nor block the surface.
bool TakesPart(const Collider& collider, int layerMask) {
    return !collider.isTrigger() && collider.IsActiveAndEnabled() &&
           LayerMask::Contains(layerMask, collider.gameObject()->layer());
}

}  // namespace

void NavMeshSurface::SetNavMeshData(NavMeshData* data) {
    if (navMeshData_ == data) {
        return;
    }
    // Apply writes to whatever data is assigned at that moment, so a build begun for the old data
    // must not end up in the new.
    CancelUpdate();
    if (IsActiveAndEnabled() && navMeshData_) {
        NavMesh::RemoveNavMeshData(*navMeshData_);
    }
    navMeshData_ = data;
    if (IsActiveAndEnabled() && navMeshData_) {
        NavMesh::AddNavMeshData(*navMeshData_);
    }
}

NavMeshBuildSettings NavMeshSurface::BuildSettings() const {
    NavMeshBuildSettings settings = agentSettings;
    if (overrideVoxelSize) {
        settings.voxelSize = voxelSize;
    }
    // The surface's own value replaces the one in agentSettings, with no override switch as for
    // the voxel size.
    settings.minRegionArea = minRegionArea;
    return settings;
}

NavMeshGeometry NavMeshSurface::CollectGeometry() const {
    std::vector<Collider*> colliders;
    if (collectObjects == CollectObjects::Children) {
        colliders = gameObject()->GetComponentsInChildren<Collider>();
    } else {
        colliders = SceneManager::FindObjectsOfType<Collider>();
    }
    NavMeshGeometry geometry;
    std::vector<Vector3> points;
    std::vector<int> indices;
    for (const Collider* collider : colliders) {
        if (TakesPart(*collider, layerMask)) {
            // Append shifts indices by the vertices already gathered, so each collider must start
            // with empty lists.
            points.clear();
            indices.clear();
            collider->AppendWorldTriangles(points, indices);
            geometry.Append(points, indices);
        }
    }
    return geometry;
}

bool NavMeshSurface::BuildNavMesh() {
    CancelUpdate();
    return Apply(RecastBuild::Run(CollectGeometry(), BuildSettings()));
}

std::shared_ptr<NavMeshBuildOperation> NavMeshSurface::UpdateNavMesh() {
    CancelUpdate();
    auto operation = std::make_shared<NavMeshBuildOperation>();
    job_ = std::make_shared<NavMeshBuildWorker::Job>();
    // The triangles are copied here, so the worker needs no access to the scene. The job must be
    // complete before Queue, as the worker reads it without a lock.
    job_->geometry = CollectGeometry();
    job_->settings = BuildSettings();
    pending_ = operation;
    NavMeshBuildWorker::Get().Queue(job_);
    return operation;
}

void NavMeshSurface::RemoveData() {
    CancelUpdate();
    if (navMeshData_) {
        navMeshData_->Clear();
    }
}

void NavMeshSurface::Update() {
    if (waitForBuilds_ && job_ && !job_->done.load()) {
        NavMeshBuildWorker::Get().WaitUntilIdle();
    }
    if (!job_ || !job_->done.load()) {
        return;
    }
    // Both members are emptied before the operation completes, so the surface is already free for
    // another build by then.
    const auto job = std::move(job_);
    const auto operation = std::move(pending_);
    if (Apply(job->result)) {
        operation->Complete();
    } else {
        operation->Fail(job->result.error);
    }
}

void NavMeshSurface::OnEnable() {
    if (navMeshData_) {
        NavMesh::AddNavMeshData(*navMeshData_);
    }
}

void NavMeshSurface::OnDisable() {
    CancelUpdate();
    if (navMeshData_) {
        NavMesh::RemoveNavMeshData(*navMeshData_);
    }
}

// A failed build leaves the current mesh in place, whereas a tile refused by SetTile leaves the
// data without one.
bool NavMeshSurface::Apply(const RecastBuild::Result& result) {
    if (!result.error.empty()) {
        Debug::LogError(Format("Navigation mesh of '{0}' failed: {1}", gameObject()->name(), result.error));
        return false;
    }
    if (navMeshData_ && !navMeshData_->SetTile(result.tile)) {
        Debug::LogError(
            Format("Navigation mesh of '{0}' was refused by the navigation library", gameObject()->name()));
        return false;
    }
    return true;
}

void NavMeshSurface::CancelUpdate() {
    if (job_) {
        // A job not yet started is skipped; one already running finishes, but its result is
        // dropped. The worker's own reference keeps the job alive after the reset.
        job_->stale.store(true);
        job_.reset();
    }
    if (const auto operation = std::move(pending_)) {
        operation->Discard();
    }
}

}  // namespace Engine
