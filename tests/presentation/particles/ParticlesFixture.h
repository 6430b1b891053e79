/*
 * Gives the particle tests a small world of their own, with effect templates written to a
 * temporary folder and loaded like game data. Set-up registers the component types, writes and
 * loads the templates, then creates the tween and the controller. It does not call Init on the
 * controller, so a test can first change things or leave it unused. Tear-down removes the
 * controller before the static services.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/pool/PoolManager.h"
#include "core/tween/Tween.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "presentation/particles/ParticleBehaviour.h"
#include "presentation/particles/ParticlesController.h"
#include "presentation/particles/ParticlesTypes.h"

namespace Lumaris {

// Counts what the particle service tells an effect.
class EffectProbe : public ParticleBehaviour {
public:
    void OnParticleActivated() override { ++activated; }
    void OnParticleDisabled() override { ++disabled; }
    int activated = 0;
    int disabled = 0;
};

// Frames of 1/8 s with a live tween component, a particles controller and three small effect templates:
// "spark" (a burst that lives 0.25 s), "glow" (looping, with an EffectProbe) and "empty" (no system).
class ParticlesFixture : public ::testing::Test {
public:
    // An eighth of a second is exact in binary, so frame times add up without rounding: seven
    // frames are exactly 0.875 s, and tests can rely on such edges.
    static constexpr float kFrame = 0.125f;

protected:
    void SetUp() override {
        // The types must be known before the database loads templates that name them.
        Engine::RegisterEngineComponents();
        RegisterParticlesTypes();
        Engine::ComponentRegistry::Register<EffectProbe>("TestEffectProbe");
        std::filesystem::create_directories(folder_ / "templates");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before it is loaded.
        std::ofstream(folder_ / "templates" / "effects.json") << R"([
            {"id": "spark", "type": "ObjectTemplate", "name": "Spark", "components": [
                {"type": "ParticleSystem", "main": {"duration": 0.1, "startLifetime": {"min": 0.25, "max": 0.25}},
                 "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 3, "cycles": 1, "interval": 0.1}]}}]},
            {"id": "glow", "type": "ObjectTemplate", "name": "Glow", "components": [
                {"type": "ParticleSystem", "main": {"looping": true}}, {"type": "TestEffectProbe"}]},
            {"id": "empty", "type": "ObjectTemplate", "name": "Empty"}
        ])";
        database_.Load({"templates"});
        tweenHost_ = Engine::GameObject::Create("Tween");
        tweenHost_->AddComponent<Tween>()->Init(100, 10, 10);
        controllerObject_ = Engine::GameObject::Create("Particles");
        controller_ = controllerObject_->AddComponent<ParticlesController>();
        controller_->particles = {Particle{"Spark", Template("spark")}, Particle{"Glow", Template("glow")}};
        // Drops what the set-up logged, so Errors() returns only what the test itself caused.
        world.Log().Clear();
    }
    void TearDown() override {
        // A test may have destroyed the controller already, in which case the reference is empty.
        // Otherwise it goes first, because its pools are removed with it and the pool manager must
        // still be there.
        if (Engine::GameObject* controllerObject = controllerObject_.Get()) {
            Engine::DestroyImmediate(controllerObject);
        }
        Tween::UnloadStatic();
        PoolManager::UnloadStatic();
    }

    const Engine::ObjectTemplate* Template(const std::string& id) const {
        return &database_.Get<Engine::ObjectTemplate>(id);
    }
    std::vector<std::string> Errors() { return world.Log().Messages(Engine::LogType::Error); }
    // Looks for this very case by pointer, so another running case of the same effect does not
    // count.
    bool IsActive(const std::shared_ptr<ParticleCase>& particleCase) const {
        for (const auto& active : ParticlesController::ActiveParticles()) {
            if (active == particleCase) {
                return true;
            }
        }
        return false;
    }

    Engine::TestWorld world{kFrame};
    ParticlesController* controller_ = nullptr;

    Engine::TempFolder folder_;
    // Must stay below folder_, because members are built in the order of declaration and this one
    // takes its path.
    Engine::AssetDatabase database_{folder_.Path()};

private:
    Engine::GameObject* tweenHost_ = nullptr;
    Engine::Ref<Engine::GameObject> controllerObject_;
};

}  // namespace Lumaris
