/*
 * Times the same 20 effects twice, as whole frames through Runtime::Step and as bare Simulate
 * calls. Each benchmark gets its own scene from BuildEffects, which opens the window and warms the
 * systems up, and ends in Report, which reads the counters and then tears window and runtime down.
 * The system pointers are therefore not for use after Report.
 */
#include <benchmark/benchmark.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace {

// 20 looping effects holding 100 particles each (2000 in all) in front of a camera, warmed up to their
// steady count.
std::vector<Engine::ParticleSystem*> BuildEffects() {
    Engine::Window::CreateHeadless(1280, 720);
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0.0f, 12.0f, -12.0f});
    cameraObject->transform()->LookAt(Engine::Vector3(0.0f));
    cameraObject->AddComponent<Engine::Camera>();
    std::vector<Engine::ParticleSystem*> systems;
    for (int i = 0; i < 20; ++i) {
        Engine::GameObject* object = Engine::GameObject::Create("Effect");
        // Lays the effects out in five columns and four rows, 2 m apart: i = 7 is column 2, row 1,
        // so x = 0 and z = -1.
        object->transform()->SetPosition(
            {static_cast<float>(i % 5) * 2.0f - 4.0f, 0.0f, static_cast<float>(i / 5) * 2.0f - 3.0f});
        auto* system = object->AddComponent<Engine::ParticleSystem>();
        system->main.looping = true;
        system->main.startLifetime = 1.0f;
        system->main.startSpeed = {1.0f, 3.0f};
        system->main.startSize = {0.1f, 0.3f};
        system->main.gravityModifier = 0.5f;
        // Alternating gives ten systems in each space, so both simulation paths weigh equally in
        // the result.
        system->main.simulationSpace = i % 2 ? Engine::ParticleSystemSimulationSpace::World
                                             : Engine::ParticleSystemSimulationSpace::Local;
        // The cap sets the load, not the rate: 200 a second living 1 s would make 200, so each
        // system fills in about half a second and then stays near 100.
        system->main.maxParticles = 100;
        system->emission.rateOverTime = 200.0f;
        system->shape.shapeType = Engine::ParticleShapeType::Sphere;
        system->colorOverLifetime.enabled = true;
        system->colorOverLifetime.color = Engine::Gradient(
            {{Engine::Color::yellow, 0.0f}, {Engine::Color::red, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
        system->sizeOverLifetime.enabled = true;
        system->sizeOverLifetime.size = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
        system->Play();
        systems.push_back(system);
    }
    // 120 frames are 2 s, two full lifetimes, so deaths and births already balance when timing
    // starts.
    for (int warm = 0; warm < 120; ++warm) {
        Engine::Runtime::Step(1.0f / 60.0f);
    }
    return systems;
}

// Counters are read before the window and runtime go, since they come from live systems and the
// renderer. In the simulation-only run no frame is stepped while timing, so its draw calls date
// from the warm-up.
void Report(benchmark::State& state, const std::vector<Engine::ParticleSystem*>& systems) {
    int particles = 0;
    for (const Engine::ParticleSystem* system : systems) {
        particles += system->particleCount();
    }
    state.counters["particles"] = particles;
    state.counters["drawCalls"] = Engine::Renderer::Get().stats().drawCalls;
    Engine::Window::Close();
    Engine::Runtime::Shutdown();
}

// One whole frame: simulation in LateUpdate and the draw list built for the camera (headless, so the CPU
// side only).
void BM_TwentyEffectsTwoThousandParticles(benchmark::State& state) {
    const std::vector<Engine::ParticleSystem*> systems = BuildEffects();
    for (auto _ : state) {
        Engine::Runtime::Step(1.0f / 60.0f);
    }
    Report(state, systems);
}
BENCHMARK(BM_TwentyEffectsTwoThousandParticles)->Unit(benchmark::kMicrosecond);

// The simulation alone.
void BM_SimulateTwoThousandParticles(benchmark::State& state) {
    const std::vector<Engine::ParticleSystem*> systems = BuildEffects();
    for (auto _ : state) {
        for (Engine::ParticleSystem* system : systems) {
            system->Simulate(1.0f / 60.0f);
        }
    }
    Report(state, systems);
}
BENCHMARK(BM_SimulateTwoThousandParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
