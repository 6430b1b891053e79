#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "bench/fixtures/ProjectileVolley.h"
#include "core/pool/PoolManager.h"
#include "core/tween/Tween.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/EnemyEntityData.h"
#include "gameplay/testscene/StandInEnemy.h"
#include "progression/previews/GameSprites.h"

namespace {

using Engine::Vector3;
using Lumaris::LevelSystem::ActiveRoom;

constexpr int kTargets = 20;
constexpr float kRingRadius = 9.0f;

// A walled room with 20 stand-in targets in a ring and 200 live player projectiles flying out from its
// centre at them.
class CombatRoom {
public:
    CombatRoom() : world(Engine::Time::fixedDeltaTime, 3) {
        Lumaris::Ironpact::GameSprites::Load();
        Lumaris::Ironpact::RegisterGameTypes();
        assets.Load({"records", "templates", "levels"});
        Engine::AssetDatabase::SetMain(&assets);
        Engine::GameObject::Create("Services")->AddComponent<Lumaris::Tween>()->Init(600, 600, 50);
        ActiveRoom::Initialise(Engine::GameObject::Create("[LEVEL]"));
        BuildWalls();
        SpawnTargets();
        volley.emplace(
            assets, [this]() -> const auto& { return targets; },
            [] {
                return Vector3{0.0f, 1.0f, 0.0f};
            },
            kRingRadius);
        world.Step(5);
    }
    ~CombatRoom() {
        ActiveRoom::Unload();
        Engine::SceneManager::Reset();
        Lumaris::Tween::UnloadStatic();
        Lumaris::PoolManager::UnloadStatic();
        Engine::AssetDatabase::SetMain(nullptr);
    }

    // The projectiles' poses after each of these steps of play.
    std::vector<Bench::ProjectileVolley::Frame> Record(int steps) {
        std::vector<Bench::ProjectileVolley::Frame> frames;
        for (int step = 0; step < steps; ++step) {
            world.Step();
            volley->RefireSpent();
            frames.push_back(volley->Capture());
        }
        return frames;
    }
    // The projectiles' and targets' own calls off: the bodies stay, the game code goes.
    void SwitchOffGameCode() {
        volley->SwitchOffGameCode();
        for (auto* target : targets) {
            dynamic_cast<Lumaris::Ironpact::StandInEnemy*>(target)->SetEnabled(false);
        }
    }

    Engine::TestWorld world;
    Engine::AssetDatabase assets;
    std::optional<Bench::ProjectileVolley> volley;

private:
    void BuildWalls() {
        const int obstacle = Engine::LayerMask::NameToLayer("Obstacle");
        auto box = [](const Vector3& at, const Vector3& size, int layer) {
            Engine::GameObject* object = Engine::GameObject::Create("Wall");
            object->SetLayer(layer);
            object->transform()->SetPosition(at);
            object->AddComponent<Engine::BoxCollider>()->SetSize(size);
        };
        box({0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f}, Engine::LayerMask::NameToLayer("Ground"));
        for (float side : {-13.0f, 13.0f}) {
            box({side, 1.5f, 0.0f}, {0.5f, 3.0f, 26.0f}, obstacle);
            box({0.0f, 1.5f, side}, {26.0f, 3.0f, 0.5f}, obstacle);
        }
        for (int i = 0; i < 6; ++i) {
            const float angle = static_cast<float>(i) * 60.0f * Engine::Mathf::Deg2Rad;
            box({std::cos(angle) * 5.5f, 0.75f, std::sin(angle) * 5.5f}, {1.2f, 1.5f, 1.2f}, obstacle);
        }
    }
    void SpawnTargets() {
        const auto& prefab = assets.Get<Engine::ObjectTemplate>("test_enemy");
        for (int i = 0; i < kTargets; ++i) {
            const float angle = (static_cast<float>(i) + 0.5f) * 360.0f / kTargets * Engine::Mathf::Deg2Rad;
            Lumaris::LevelSystem::EnemyEntityData entity;
            entity.Position = {std::cos(angle) * kRingRadius, 0.0f, std::sin(angle) * kRingRadius};
            auto* enemy =
                static_cast<Lumaris::Ironpact::StandInEnemy*>(ActiveRoom::SpawnEnemy(prefab, entity, true));
            enemy->hp = 1e12f;
            enemy->SetEnemyData(0, false);
            targets.push_back(enemy);
        }
    }

    std::vector<Lumaris::Ironpact::IEnemyBehavior*> targets;
};

// One fixed step of the whole game with 200 live projectiles: their flight, the physics step, the
// trigger calls into the projectiles and enemies, the tweens and the re-firing of spent ones.
void BM_CombatStep(benchmark::State& state) {
    CombatRoom room;
    for (auto _ : state) {
        room.world.Step();
        room.volley->RefireSpent();
    }
    state.SetLabel("200 projectiles, 20 targets");
}
BENCHMARK(BM_CombatStep)->Unit(benchmark::kMicrosecond);

// The physics step alone with the same bodies: the projectiles put where recorded steps of play left
// them (the same flights, hits and switch-offs), with no game code running.
void BM_CombatPhysicsStepAlone(benchmark::State& state) {
    CombatRoom room;
    const auto frames = room.Record(300);
    room.SwitchOffGameCode();
    std::size_t next = 0;
    for (auto _ : state) {
        room.volley->Replay(frames[next]);
        next = (next + 1) % frames.size();
        Engine::Physics::Simulate(Engine::Time::fixedDeltaTime);
    }
    state.SetLabel("same bodies, no game code");
}
BENCHMARK(BM_CombatPhysicsStepAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
