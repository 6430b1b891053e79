#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "core/pool/PoolManager.h"
#include "core/tween/Tween.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/EnemyEntityData.h"
#include "gameplay/projectiles/LavaBulletBehavior.h"
#include "gameplay/projectiles/PlayerBulletBehavior.h"
#include "gameplay/projectiles/TeslaBulletBehavior.h"
#include "gameplay/testscene/StandInEnemy.h"

namespace {

using Engine::Vector3;
using Lumaris::LevelSystem::ActiveRoom;

constexpr int kTargets = 20;
constexpr float kRingRadius = 9.0f;

// How many of each projectile kind the room keeps in the air.
struct Share {
    const char* templateId;
    int count;
};
constexpr Share kShares[] = {{"proj_bullet_rifle", 50},  {"proj_bullet_minigun", 40},
                             {"proj_bullet_pistol", 30}, {"proj_pellet", 40},
                             {"proj_tesla_bolt", 20},    {"proj_lava_shell", 20}};

// A walled room with 20 stand-in targets in a ring and 200 live player projectiles flying out from its
// centre at them; a projectile that is spent is fired again at once, as the guns would.
class CombatRoom {
public:
    CombatRoom() : world(Engine::Time::fixedDeltaTime, 3) {
        Engine::SpriteAtlas::LoadDefault();
        Lumaris::Ironpact::RegisterGameTypes();
        assets.Load({"records", "templates", "levels"});
        Engine::AssetDatabase::SetMain(&assets);
        Engine::GameObject::Create("Services")->AddComponent<Lumaris::Tween>()->Init(600, 600, 50);
        ActiveRoom::Initialise(Engine::GameObject::Create("[LEVEL]"));
        BuildWalls();
        SpawnTargets();
        for (const Share& share : kShares) {
            for (int i = 0; i < share.count; ++i) {
                Engine::GameObject* object =
                    Engine::Instantiate(assets.Get<Engine::ObjectTemplate>(share.templateId));
                projectiles.push_back(object->GetComponent<Lumaris::Ironpact::PlayerBulletBehavior>());
            }
        }
        for (auto* projectile : projectiles) {
            Fire(*projectile);
        }
        world.Step(5);
    }
    ~CombatRoom() {
        ActiveRoom::Unload();
        Engine::SceneManager::Reset();
        Lumaris::Tween::UnloadStatic();
        Lumaris::PoolManager::UnloadStatic();
        Engine::AssetDatabase::SetMain(nullptr);
    }

    void RefireSpent() {
        for (auto* projectile : projectiles) {
            if (!projectile->gameObject()->activeSelf()) {
                Fire(*projectile);
            }
        }
    }
    // Where every projectile is, and whether it flies, after each of these steps of play.
    struct Pose {
        bool active;
        Vector3 position;
        Engine::Quaternion rotation;
    };
    std::vector<std::vector<Pose>> Record(int steps) {
        std::vector<std::vector<Pose>> frames;
        for (int step = 0; step < steps; ++step) {
            world.Step();
            RefireSpent();
            std::vector<Pose>& frame = frames.emplace_back();
            for (auto* projectile : projectiles) {
                const Engine::Transform* t = projectile->transform();
                frame.push_back({projectile->gameObject()->activeSelf(), t->position(), t->rotation()});
            }
        }
        return frames;
    }
    // The projectiles' and targets' own calls off: the bodies stay, the game code goes.
    void SwitchOffGameCode() {
        for (auto* projectile : projectiles) {
            projectile->SetEnabled(false);
        }
        for (auto* target : targets) {
            target->SetEnabled(false);
        }
    }
    // Puts every projectile where a recorded step of play left it.
    void Replay(const std::vector<Pose>& frame) {
        for (std::size_t i = 0; i < projectiles.size(); ++i) {
            Engine::GameObject* object = projectiles[i]->gameObject();
            if (object->activeSelf() != frame[i].active) {
                object->SetActive(frame[i].active);
            }
            object->transform()->SetPositionAndRotation(frame[i].position, frame[i].rotation);
        }
    }

    Engine::TestWorld world;
    Engine::AssetDatabase assets;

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
    void Fire(Lumaris::Ironpact::PlayerBulletBehavior& projectile) {
        Lumaris::Ironpact::StandInEnemy* target =
            targets[static_cast<std::size_t>(Engine::Random::Range(0, kTargets))];
        Vector3 toTarget =
            target->transform()->position() + Vector3{0.0f, 1.2f, 0.0f} - Vector3{0.0f, 1.0f, 0.0f};
        Engine::GameObject* object = projectile.gameObject();
        object->SetActive(true);
        object->transform()->SetPositionAndRotation(
            {0.0f, 1.0f, 0.0f}, Engine::Quaternions::Euler(0.0f, Engine::Random::Range(-8.0f, 8.0f), 0.0f) *
                                    Engine::Quaternions::LookRotation(toTarget));
        const float speed = Engine::Random::Range(18.0f, 30.0f);
        if (auto* shell = dynamic_cast<Lumaris::Ironpact::LavaBulletBehavior*>(&projectile)) {
            shell->Initialise(Lumaris::DuoInt(10, 40), 1.3f, target, -1.0f, false, kRingRadius, nullptr,
                              Lumaris::DuoFloat(1.0f, 3.0f), 2.5f);
        } else if (auto* bolt = dynamic_cast<Lumaris::Ironpact::TeslaBulletBehavior*>(&projectile)) {
            bolt->Initialise(20.0f, 18.0f, target, 5.0f, false, 0.2f);
            bolt->SetTargetsHitGoal(3);
        } else {
            projectile.Initialise(10.0f, speed, target, 5.0f, true);
        }
    }

    std::vector<Lumaris::Ironpact::StandInEnemy*> targets;
    std::vector<Lumaris::Ironpact::PlayerBulletBehavior*> projectiles;
};

// One fixed step of the whole game with 200 live projectiles: their flight, the physics step, the
// trigger calls into the projectiles and enemies, the tweens and the re-firing of spent ones.
void BM_CombatStep(benchmark::State& state) {
    CombatRoom room;
    for (auto _ : state) {
        room.world.Step();
        room.RefireSpent();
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
        room.Replay(frames[next]);
        next = (next + 1) % frames.size();
        Engine::Physics::Simulate(Engine::Time::fixedDeltaTime);
    }
    state.SetLabel("same bodies, no game code");
}
BENCHMARK(BM_CombatPhysicsStepAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
