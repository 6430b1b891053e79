#pragma once

#include <string>

#include "engine/navigation/NavMeshBuildWorker.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/ProjectLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace Engine::NavigationScene {

inline BoxCollider* Box(const std::string& name, Transform* parent, const Vector3& position,
                        const Vector3& size, int layer = LayerMask::NameToLayer("Ground")) {
    GameObject* object = GameObject::Create(name);
    object->SetLayer(layer);
    object->transform()->SetParent(parent, false);
    object->transform()->SetPosition(position);
    auto* box = object->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

// A level root with a surface set up the way the game sets up its rooms: children only, "Ground" only,
// voxels of 0.2 m, regions of at least 2 m².
inline NavMeshSurface* MakeSurface(GameObject* root, NavMeshData& data) {
    auto* surface = root->AddComponent<NavMeshSurface>();
    surface->collectObjects = CollectObjects::Children;
    surface->layerMask = 1 << LayerMask::NameToLayer("Ground");
    surface->overrideVoxelSize = true;
    surface->voxelSize = 0.2f;
    surface->minRegionArea = 2.0f;
    surface->SetNavMeshData(&data);
    return surface;
}

// Lets the worker finish and the next frame put its result in place.
inline void FinishBuilds(TestWorld& world) {
    NavMeshBuildWorker::Get().WaitUntilIdle();
    world.Step();
}

}  // namespace Engine::NavigationScene
