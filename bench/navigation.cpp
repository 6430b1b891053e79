/*
 * Times navigation from two sides: building a room's mesh, and moving a crowd over a finished one.
 * Both benchmarks hang their geometry under one root object, let MakeSurface attach a configured
 * surface to it, and keep the NavMeshData as a local beside it. The first then builds inside the
 * timed loop, while the second builds once as setup and times the crowd.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshCrowd.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/ProjectLayers.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/game/GameplayTypes.h"
#include "gameplay/level/LevelTypes.h"
#include "gameplay/level/WorldData.h"
#include "progression/previews/GameSprites.h"

namespace {

using Engine::Vector3;
using Lumaris::LevelSystem::WorldData;

// Configures the surface without building it, so the caller decides whether the build is timed.
// Geometry counts only if it sits under `root` and on the Ground layer. The surface is handed the
// address of `data`, so the caller's object has to outlive its use.
Engine::NavMeshSurface* MakeSurface(Engine::GameObject* root, Engine::NavMeshData& data) {
    auto* surface = root->AddComponent<Engine::NavMeshSurface>();
    surface->collectObjects = Engine::CollectObjects::Children;
    surface->layerMask = 1 << Engine::LayerMask::NameToLayer("Ground");
    // The flag makes the surface take the size set here. At 0.2 m a voxel, a 40 m floor spans 200
    // cells a side, so a smaller value raises the build time steeply.
    surface->overrideVoxelSize = true;
    surface->voxelSize = 0.2f;
    surface->minRegionArea = 2.0f;
    surface->SetNavMeshData(&data);
    return surface;
}

// Rebuilding the surface of one room of the first world (level, room), as each room load does: reading
// the colliders and the Recast build. Level 5's arena is the largest room.
void BM_RoomBuild(benchmark::State& state) {
    Engine::TestWorld world(0.02f);
    Lumaris::LevelSystem::RegisterLevelTypes();
    Engine::RegisterEngineComponents();
    Lumaris::Ironpact::GameSprites::Load();
    Lumaris::Ironpact::RegisterGameTypes();  // the settings name the player template
    Engine::AssetDatabase assets;
    assets.Load({"records", "templates", "levels"});
    WorldData& data = assets.Get<WorldData>("world_1");
    data.Initialise();
    // Both arguments count from zero and are used without a range check: {4, 1} is level 5 room 2,
    // which is why the label adds one to each. A new pair must exist in the world's data.
    const auto& room =
        data.levels[static_cast<std::size_t>(state.range(0))].rooms[static_cast<std::size_t>(state.range(1))];
    Engine::GameObject* root = Engine::GameObject::Create("[LEVEL]");
    for (const auto& entity : room.itemEntities) {
        // Parented to the root because the surface collects children only; scale is set separately
        // as this call passes just position and rotation.
        Engine::GameObject* placed = Engine::Instantiate(*data.GetLevelItem(entity.Hash)->Prefab(),
                                                         entity.Position, entity.Rotation, root->transform());
        placed->transform()->SetLocalScale(entity.Scale);
    }
    Engine::NavMeshData mesh;
    Engine::NavMeshSurface* surface = MakeSurface(root, mesh);
    for (auto _ : state) {
        benchmark::DoNotOptimize(surface->BuildNavMesh());
    }
    state.SetLabel("level " + std::to_string(state.range(0) + 1) + " room " +
                   std::to_string(state.range(1) + 1));
}
BENCHMARK(BM_RoomBuild)
    ->Args({0, 0})
    ->Args({2, 2})
    ->Args({4, 1})
    ->Args({9, 1})
    ->Unit(benchmark::kMillisecond);

// One crowd step of 50 agents crossing a 40 m x 40 m room with ten pillars, each sent on again when it
// gets close to its goal.
void BM_Crowd50Agents(benchmark::State& state) {
    Engine::TestWorld world(0.02f, 3);
    Engine::GameObject* root = Engine::GameObject::Create("[LEVEL]");
    const auto box = [root](const Vector3& at, const Vector3& size) {
        Engine::GameObject* object = Engine::GameObject::Create("Box");
        object->SetLayer(Engine::LayerMask::NameToLayer("Ground"));
        object->transform()->SetParent(root->transform(), false);
        object->transform()->SetPosition(at);
        object->AddComponent<Engine::BoxCollider>()->SetSize(size);
    };
    // Centred at -0.5 and 1 m thick, so the walkable top lies at y = 0, the height the random
    // points use.
    box({0, -0.5f, 0}, {40, 1, 40});
    for (int i = 0; i < 10; ++i) {
        // Pillars run from x = -15 to 14.7, at z = -6 for even i and 6 for odd, and stand on the
        // floor from y = 0 to 2.
        box({-15.0f + 3.3f * static_cast<float>(i), 1, i % 2 ? 6.0f : -6.0f}, {1.5f, 2, 1.5f});
    }
    Engine::NavMeshData mesh;
    MakeSurface(root, mesh)->BuildNavMesh();
    const auto randomPoint = [] {
        return Vector3(Engine::Random::Range(-18.0f, 18.0f), 0.0f, Engine::Random::Range(-18.0f, 18.0f));
    };
    std::vector<Engine::NavMeshAgent*> agents;
    for (int i = 0; i < 50; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Enemy");
        object->transform()->SetPosition(randomPoint());
        agents.push_back(object->AddComponent<Engine::NavMeshAgent>());
        agents.back()->SetDestination(randomPoint());
    }
    for (auto _ : state) {
        // Steps the crowd directly instead of the world, which keeps physics and the rest of the
        // frame out of the figure. The goal checks and new destinations below are timed with it,
        // and keep agents walking instead of settling at their goals.
        Engine::NavMeshCrowd::Get().Step(0.02f);
        for (Engine::NavMeshAgent* agent : agents) {
            if (agent->remainingDistance() < 1.0f) {
                agent->SetDestination(randomPoint());
            }
        }
    }
}
BENCHMARK(BM_Crowd50Agents)->Unit(benchmark::kMicrosecond);

}  // namespace
