#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "core/physics/PhysicsHelper.h"
#include "core/pool/PoolManager.h"
#include "core/tween/Tween.h"
#include "enemies/BaseEnemyBehavior.h"
#include "enemies/EnemyData.h"
#include "enemies/bosses/BossBomberBehaviour.h"
#include "enemies/bosses/bomber/BossStateMachine.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/navigation/NavMeshBuildWorker.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/navigation/NavMeshController.h"
#include "gameplay/testscene/StandInCharacter.h"
#include "presentation/particles/ParticlesController.h"

namespace {

using Engine::Vector3;
using Lumaris::Ironpact::BaseEnemyBehavior;
using Lumaris::Ironpact::EnemyData;

// Enemy templates without art: the components the shipped kinds carry, an animator without clips. A
// driver below plays the attack clips' key frames instead.
std::string KindTemplate(const std::string& id, const std::string& behaviour, const std::string& machine,
                         const std::string& fields) {
    return R"({"id": ")" + id + R"(", "type": "ObjectTemplate", "name": ")" + id +
           R"(", "layer": 9, "components": [
        {"type": "CapsuleCollider", "radius": 0.5, "height": 2, "center": [0, 1, 0]},
        {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
        {"type": "NavMeshAgent", "speed": 3.5, "radius": 0.5},
        {"type": ")" +
           behaviour + R"(", "animatorRef": "Graphics")" + fields + R"(},
        {"type": ")" +
           machine + R"("}],
      "children": [{"name": "Graphics", "components": [{"type": "Animator"}],
                    "children": [{"name": "Muzzle", "transform": {"position": [0, 1.4, 0.5]}}]}]})";
}

std::string Templates() {
    const std::string gun = R"(, "bulletPrefab": "bench_bullet", "bulletSpeed": 18)";
    return "[" +
           std::string(R"({"id": "bench_bullet", "type": "ObjectTemplate", "name": "Bullet", "layer": 12,
        "components": [{"type": "SphereCollider", "radius": 0.15, "isTrigger": true},
                       {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
                       {"type": "EnemyBulletBehavior"}]},
        {"id": "bench_bomb", "type": "ObjectTemplate", "name": "Bomb", "components": [{"type": "BossBombBehaviour"}]},)") +
           KindTemplate("bench_pistol", "RangeEnemyBehaviour", "RangeStateMachine",
                        gun + R"(, "shootPointTransform": "Graphics/Muzzle")") +
           "," +
           KindTemplate("bench_bat", "MeleeEnemyBehaviour", "MeleeStateMachine", R"(, "hitRadius": 1.5)") +
           "," +
           KindTemplate("bench_rifle", "RifleEnemyBehavior", "RifleStateMachine",
                        gun + R"(, "shootingPoint": "Graphics/Muzzle")") +
           "," +
           KindTemplate(
               "bench_shotgun", "ShotgunerEnemyBehavior", "ShotgunnerStateMachine",
               gun +
                   R"(, "shootPoint": "Graphics/Muzzle", "spreadAngle": 30, "bulletsCount": {"firstValue": 3, "secondValue": 5})") +
           "," +
           KindTemplate(
               "bench_cowboy", "CowboyEnemyBehavior", "CowboyStateMachine",
               gun + R"(, "leftShootPoint": "Graphics/Muzzle", "rightShootPoint": "Graphics/Muzzle")") +
           "," +
           KindTemplate(
               "bench_bomber", "BossBomberBehaviour", "BossStateMachine",
               R"(, "tier": 2, "graphicsObject": "Graphics", "bulletPrefab": "bench_bomb", "shotsPerAttempt": 3,
                           "attackDistanceMin": 6, "attackDistanceMax": 14, "kickDistance": 2.5, "hitCooldown": 2,
                           "bombExplosionRadius": 2, "shootPointTransform": "Graphics/Muzzle")") +
           "]";
}

// A 40 m x 40 m room with pillars, its navigation surface built, 20 mixed enemies and the bomber boss
// against a stand-in player who cannot be hurt and walks a circle. Every 0.2 s the driver sends each
// enemy the key frames its attack clip would (the shot, then the end of the attack).
class EnemiesArena {
public:
    enum class Mode { Full, PhysicsAndCrowd };

    EnemiesArena(bool allFleeing, Mode mode) : mode_(mode) {
        Lumaris::Ironpact::RegisterGameTypes();
        std::filesystem::create_directories(folder_ / "templates");
        std::ofstream(folder_ / "templates" / "bench.json") << Templates();
        database_.Load({"templates"});
        Engine::GameObject::Create("Tween")->AddComponent<Lumaris::Tween>()->Init(4000, 100, 100);
        effects_.Load({"templates/effects"});
        Engine::Instantiate(effects_.Get<Engine::ObjectTemplate>("effects_particles_controller"))
            ->GetComponent<Lumaris::ParticlesController>()
            ->Init();
        BuildRoom();
        SpawnPlayer();
        SpawnEnemies(allFleeing);
        world_.Step(10);
        if (mode_ == Mode::PhysicsAndCrowd) {
            FreezeEnemyCode();
        }
    }
    ~EnemiesArena() {
        Engine::NavMeshBuildWorker::Get().WaitUntilIdle();
        Lumaris::Ironpact::ICharacterBehaviour::SetLive(nullptr);
        Lumaris::LevelSystem::NavMeshController::UnloadStatic();
        Engine::SceneManager::Reset();
        Lumaris::Tween::UnloadStatic();
        Lumaris::PoolManager::UnloadStatic();
    }

    void Step() {
        ++frame_;
        const float angle = static_cast<float>(frame_) * 0.01f;
        player_->transform()->SetPosition({6.0f * std::cos(angle), 0.0f, 6.0f * std::sin(angle)});
        if (frame_ % 10 == 0) {
            DriveAnimations();
        }
        world_.Step();
    }

private:
    static constexpr float kHalf = 20.0f;

    Engine::GameObject* Box(const Vector3& at, const Vector3& size, int layer) {
        Engine::GameObject* object = Engine::GameObject::Create("Box");
        object->SetLayer(layer);
        object->transform()->SetParent(room_->transform(), false);
        object->transform()->SetPosition(at);
        object->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return object;
    }
    void BuildRoom() {
        room_ = Engine::GameObject::Create("[LEVEL]");
        const int ground = Lumaris::PhysicsHelper::LAYER_GROUND();
        const int obstacle = Lumaris::PhysicsHelper::LAYER_OBSTACLE();
        Box({0, -0.5f, 0}, {2 * kHalf, 1, 2 * kHalf}, ground);
        for (float side : {-kHalf, kHalf}) {
            Box({side, 1.25f, 0}, {0.5f, 2.5f, 2 * kHalf}, obstacle);
            Box({0, 1.25f, side}, {2 * kHalf, 2.5f, 0.5f}, obstacle);
        }
        for (int i = 0; i < 8; ++i) {
            const float angle = static_cast<float>(i) * 0.785f;
            Box({12.0f * std::cos(angle), 1.0f, 12.0f * std::sin(angle)}, {1.5f, 2, 1.5f}, obstacle);
        }
        Lumaris::LevelSystem::NavMeshController::Initialise(room_, &navMesh_);
        Lumaris::LevelSystem::NavMeshController::RecalculateNavMesh();
        Engine::NavMeshBuildWorker::Get().WaitUntilIdle();
        world_.Step(3);
    }
    void SpawnPlayer() {
        Engine::GameObject* object = Engine::GameObject::Create("Player");
        object->SetLayer(Lumaris::PhysicsHelper::LAYER_PLAYER());
        auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(2.0f);
        capsule->SetCenter({0, 1, 0});
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        player_ = object->AddComponent<Lumaris::Ironpact::StandInCharacter>();
        player_->Reload(true);
        player_->MakeInvulnerable(1.0e9f);
        Lumaris::Ironpact::ICharacterBehaviour::SetLive(player_);
    }
    void SpawnEnemies(bool allFleeing) {
        const char* kinds[] = {"bench_pistol", "bench_bat", "bench_rifle", "bench_shotgun", "bench_cowboy"};
        for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
            EnemyData& data = *data_.emplace_back(std::make_unique<EnemyData>());
            data.stats.calculatedHp = 100;
            data.stats.calculatedDamage = Lumaris::DuoInt(5, 8);
            data.stats.visionRange = 14.0f;
            data.stats.attackDistance = 9.0f;
            data.stats.fleeDistance = allFleeing ? 1000.0f : 3.0f;
            data.stats.aimDuration = 0.4f;
            data.stats.moveSpeed = 3.5f;
            data.stats.patrollingSpeed = 1.5f;
            data.stats.patrollingIdleDuration = 1.0f;
            data.stats.angularSpeed = 360.0f;
            data.stats.preferedDistanceToPlayer = 2.0f;
            for (int copy = 0; copy < 4; ++copy) {
                const float angle = static_cast<float>(kind * 4 + copy) * 0.314f;
                const Vector3 at{16.0f * std::cos(angle), 0.0f, 16.0f * std::sin(angle)};
                Spawn(kinds[kind], data, at, {at, at * 0.6f});
            }
        }
        EnemyData& boss = *data_.emplace_back(std::make_unique<EnemyData>());
        boss.stats.calculatedHp = 2000;
        boss.stats.visionRange = 30.0f;
        boss.stats.moveSpeed = 3.0f;
        Spawn("bench_bomber", boss, {0, 0, 3}, {});
    }
    void Spawn(const std::string& id, EnemyData& data, const Vector3& at,
               const std::vector<Vector3>& points) {
        Engine::GameObject* object =
            Engine::Instantiate(database_.Get<Engine::ObjectTemplate>(id), at, {1, 0, 0, 0});
        auto* enemy = object->GetComponent<BaseEnemyBehavior>();
        enemy->SetEnemyData(&data, false);
        enemy->SetPatrollingPoints(points);
        enemy->Initialise();
        enemies_.push_back(enemy);
    }
    // The key frames of the clips: a shot, then the end of the attack; the boss's landing.
    void DriveAnimations() {
        using Lumaris::Ironpact::EnemyCallbackType;
        if (mode_ != Mode::Full) {
            // The agents keep walking at the player, as chasing enemies would.
            for (BaseEnemyBehavior* enemy : enemies_) {
                enemy->MoveToPoint(player_->transform()->position());
            }
            return;
        }
        const EnemyCallbackType type =
            (frame_ / 10) % 2 == 0 ? EnemyCallbackType::Hit : EnemyCallbackType::HitFinish;
        for (BaseEnemyBehavior* enemy : enemies_) {
            if (!enemy->IsDead()) {
                enemy->OnAnimatorCallback(type);
            } else if (enemy->StateMachine()->GetCurentState() ==
                       static_cast<int>(Lumaris::Enemy::Boss::State::Entering)) {
                enemy->OnAnimatorCallback(EnemyCallbackType::BossEnterFall);
                enemy->OnAnimatorCallback(EnemyCallbackType::BossEnterFallFinished);
            }
        }
    }
    // The same bodies and agents, sent at the player, with no enemy code running.
    void FreezeEnemyCode() {
        for (BaseEnemyBehavior* enemy : enemies_) {
            enemy->SetEnabled(false);
            for (auto* machine : enemy->gameObject()->GetComponents<Engine::Behaviour>()) {
                if (dynamic_cast<Lumaris::IStateMachine*>(machine)) {
                    machine->SetEnabled(false);
                }
            }
            enemy->MoveToPoint(player_->transform()->position());
        }
    }

    Engine::TestWorld world_{0.02f, 5};
    Mode mode_;
    Engine::TempFolder folder_;
    Engine::AssetDatabase database_{folder_.Path()};
    Engine::AssetDatabase effects_;
    Engine::NavMeshData navMesh_;
    Engine::GameObject* room_ = nullptr;
    Lumaris::Ironpact::StandInCharacter* player_ = nullptr;
    std::vector<std::unique_ptr<EnemyData>> data_;
    std::vector<BaseEnemyBehavior*> enemies_;
    long long frame_ = 0;
};

// One 0.02 s step (the physics step, the crowd and every enemy's frame) of the arena.
void BM_EnemiesStep(benchmark::State& state) {
    const bool allFleeing = state.range(0) == 1;
    const auto mode = state.range(1) == 1 ? EnemiesArena::Mode::PhysicsAndCrowd : EnemiesArena::Mode::Full;
    EnemiesArena arena(allFleeing, mode);
    for (auto _ : state) {
        arena.Step();
    }
    state.SetLabel(std::string(mode == EnemiesArena::Mode::Full ? "enemies, physics and crowd"
                                                                : "physics and crowd alone") +
                   (allFleeing ? ", all fleeing" : ""));
}
BENCHMARK(BM_EnemiesStep)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
