/*
 * Times two physics loads in a crate-filled room: a batch of ray queries, and a simulation step
 * with many moving triggers. Both create the TestWorld first, then call BuildRoom and draw their
 * remaining random values before the loop, so the timing covers no setup.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ProjectLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"

namespace {

using Engine::LayerMask;
using Engine::Vector3;

// A 40 m x 40 m room: a floor and `boxes` crates on the obstacle and ground layers.
void BuildRoom(int boxes) {
    // The floor is one of the `boxes`, so 300 means 299 crates, and 1 or less leaves a bare floor.
    // Crate centres stay within 19 m, which keeps their 1 m cubes inside the 20 m edge, though
    // they may overlap.
    Engine::GameObject* floor = Engine::GameObject::Create("Floor");
    floor->SetLayer(LayerMask::NameToLayer("Ground"));
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
    for (int i = 0; i < boxes - 1; ++i) {
        Engine::GameObject* box = Engine::GameObject::Create("Box");
        box->SetLayer(i % 2 ? LayerMask::NameToLayer("Obstacle") : LayerMask::NameToLayer("Ground"));
        box->transform()->SetPosition(
            {Engine::Random::Range(-19.0f, 19.0f), 0.5f, Engine::Random::Range(-19.0f, 19.0f)});
        box->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
    }
}

// 1000 sight rays at the height of the characters, against the mask the enemies see through.
void BM_Raycast1000(benchmark::State& state) {
    Engine::TestWorld world(0.02f, 7);
    BuildRoom(300);
    std::vector<std::pair<Vector3, Vector3>> rays;
    for (int i = 0; i < 1000; ++i) {
        const Vector3 origin(Engine::Random::Range(-19.0f, 19.0f), 0.5f,
                             Engine::Random::Range(-19.0f, 19.0f));
        const float angle = Engine::Random::Range(0.0f, 6.2831853f);
        // Sine and cosine give a unit vector, so the 30.0f passed to Raycast is a length in
        // metres. With y at zero the ray stays 0.5 m above the floor's top and can meet only
        // crates.
        rays.emplace_back(origin, Vector3(std::sin(angle), 0.0f, std::cos(angle)));
    }
    // No step has run since the crates were placed, so their transforms are pushed to the physics
    // scene before it is queried.
    Engine::Physics::SyncTransforms();
    int hits = 0;
    for (auto _ : state) {
        for (const auto& [origin, direction] : rays) {
            Engine::RaycastHit hit;
            hits += Engine::Physics::Raycast(origin, direction, hit, 30.0f, 0x148) ? 1 : 0;
        }
    }
    // Using the total keeps the compiler from dropping the casts as dead work.
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Raycast1000)->Unit(benchmark::kMicrosecond);

// One physics step of a busy room: 300 static colliders and 200 triggers moved by their transforms (the
// projectiles and pick-ups of a fight).
void BM_StepWith200MovingTriggers(benchmark::State& state) {
    Engine::TestWorld world(0.02f, 7);
    BuildRoom(300);
    std::vector<Engine::Transform*> triggers;
    for (int i = 0; i < 200; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Bullet");
        object->SetLayer(LayerMask::NameToLayer("Player"));
        object->transform()->SetPosition(
            {Engine::Random::Range(-19.0f, 19.0f), 0.5f, Engine::Random::Range(-19.0f, 19.0f)});
        auto* sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetRadius(0.2f);
        sphere->SetIsTrigger(true);
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        triggers.push_back(object->transform());
    }
    int step = 0;
    for (auto _ : state) {
        // Fifty steps of +0.1 and fifty of -0.1 carry each trigger 5 m out and back, so the scene
        // stays alike however many iterations run.
        const float dx = (step++ % 100 < 50) ? 0.1f : -0.1f;
        for (Engine::Transform* trigger : triggers) {
            // The moves are timed too, as their cost is part of a step with transform-driven
            // triggers.
            trigger->SetPosition(trigger->position() + Vector3(dx, 0.0f, 0.0f));
        }
        Engine::Physics::Simulate(0.02f);
    }
}
BENCHMARK(BM_StepWith200MovingTriggers)->Unit(benchmark::kMicrosecond);

}  // namespace
