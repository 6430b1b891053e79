/*
 * Gives enemy tests a small world: SetUp writes effect templates to a temporary folder, loads them
 * into an asset database and hands them to a particle controller, and helpers then place a player,
 * boxes and projectile bodies. A derived fixture supplies more templates through ExtraTemplates,
 * which SetUp calls before loading, and registers its own component types before it calls this
 * SetUp. TearDown clears static state that would otherwise carry over into the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/physics/PhysicsHelper.h"
#include "core/pool/PoolManager.h"
#include "core/tween/Tween.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/testscene/StandInCharacter.h"
#include "presentation/particles/ParticlesController.h"
#include "presentation/particles/ParticlesTypes.h"

// A bare physics arena, one physics step per frame, with the tween engine, the effects the enemies'
// projectiles and bosses play (each a looping effect named after itself, so the test can see which
// played) and a stand-in player character.
class EnemiesArena : public ::testing::Test {
protected:
    // Seconds per frame: 50 frames make a second, and a bullet at 20 m/s moves 0.4 m per step.
    static constexpr float kStep = 0.02f;
    // One string serves as template id, object name and particle key, and Played looks for it in
    // the names of pooled objects, so the spelling has to agree in all of these.
    static inline const char* const kEffects[] = {
        "Shotgun Hit",      "Shotgun Wall Hit", "Minigun Wall Hit", "Boss Bomb Hit",   "Boss Bomb Explosion",
        "Boss Bomb Radius", "Boss Step",        "Boss Kick",        "Boss Enter Fall", "Boss Death Fall"};

    void SetUp() override {
        Engine::RegisterEngineComponents();
        Lumaris::RegisterParticlesTypes();
        std::filesystem::create_directories(folder_ / "templates");
        std::string templates = "[";
        for (const char* effect : kEffects) {
            // The text starts as "[", so a size above 1 means an entry is already there and a
            // comma is due.
            templates += std::string(templates.size() > 1 ? "," : "") + R"({"id": ")" + effect +
                         R"(", "type": "ObjectTemplate", "name": ")" + effect +
                         R"(", "components": [{"type": "ParticleSystem", "main": {"looping": true}}]})";
        }
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before Load reads it.
        std::ofstream(folder_ / "templates" / "effects.json") << templates << "]";
        if (const std::string extra = ExtraTemplates(); !extra.empty()) {
            std::ofstream(folder_ / "templates" / "extra.json") << extra;
        }
        database_.Load({"templates"});
        Engine::GameObject::Create("Tween")->AddComponent<Lumaris::Tween>()->Init(200, 20, 20);
        auto* particles =
            Engine::GameObject::Create("Particles")->AddComponent<Lumaris::ParticlesController>();
        for (const char* effect : kEffects) {
            // Stores the address of the template held by the database, so this can only come after
            // Load.
            particles->particles.push_back(
                Lumaris::Particle{effect, &database_.Get<Engine::ObjectTemplate>(effect)});
        }
        particles->Init();
        // Drops whatever the setup logged, so that tests counting warnings or errors start from
        // none.
        world.Log().Clear();
    }
    void TearDown() override {
        // These three are static and outlive the fixture, so changes made by one test would reach
        // the next.
        Engine::Physics::ResetCollisionMatrix();
        Lumaris::Tween::UnloadStatic();
        Lumaris::PoolManager::UnloadStatic();
    }

    // More templates for the test's own objects (a JSON array), loaded with the effects.
    virtual std::string ExtraTemplates() const { return ""; }

    // How many of this effect are playing.
    static int Played(const std::string& effect) {
        int count = 0;
        for (const auto& particle : Lumaris::ParticlesController::ActiveParticles()) {
            // The match below includes the underscore before the name and the space after it, so
            // an effect is not counted for another whose name merely begins or ends with the same
            // words. A particle without a system counts as 0.
            Engine::ParticleSystem* system = particle->GetParticleSystem();
            // Pooled copies are named "Particle_<effect> e<n>".
            count +=
                system && system->gameObject()->name().find("_" + effect + " ") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    static Engine::GameObject* MakeObject(const std::string& name, const Engine::Vector3& position,
                                          int layer) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->SetLayer(layer);
        return object;
    }
    // The player: a capsule 2 m tall on the player layer.
    Lumaris::Ironpact::StandInCharacter* MakeCharacter(const Engine::Vector3& position) {
        Engine::GameObject* object = MakeObject("Player", position, Lumaris::PhysicsHelper::LAYER_PLAYER());
        auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(2.0f);
        // The centre is at half the height, so the object's position is at the player's feet and
        // the capsule spans 0 to 2 m above it.
        capsule->SetCenter({0.0f, 1.0f, 0.0f});
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        auto* character = object->AddComponent<Lumaris::Ironpact::StandInCharacter>();
        character->Reload(true);
        character->Activate(false);
        return character;
    }
    // The size is the full extent around the position: a box at y = 2 that is 4 m high spans 0 to
    // 4. It gets no Rigidbody.
    static Engine::BoxCollider* MakeBox(const std::string& name, const Engine::Vector3& position,
                                        const Engine::Vector3& size, int layer) {
        auto* box = MakeObject(name, position, layer)->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // An object template's kinematic trigger body, as the projectile templates carry it.
    static Engine::GameObject* MakeProjectileBody(const std::string& name, const Engine::Vector3& position) {
        Engine::GameObject* object =
            MakeObject(name, position, Engine::LayerMask::NameToLayer("EnemyProjectile"));
        auto* sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetRadius(0.1f);
        sphere->SetIsTrigger(true);
        // The caller adds the projectile's behaviour afterwards, when collider and body are
        // already in place.
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        return object;
    }
    static float Health(const Lumaris::Ironpact::StandInCharacter& character) {
        return static_cast<float>(character.CurrentHealth());
    }

    Engine::TestWorld world{kStep};
    // Must stay above database_, whose initialiser calls folder_.Path(): members are built in the
    // order they are declared.
    Engine::TempFolder folder_;
    Engine::AssetDatabase database_{folder_.Path()};
};
