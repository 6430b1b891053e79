/*
 * Provides the stage for character tests: a stepped world, scripted input, scripted enemies and
 * the player character built from its template. The constructor loads layers, types and assets,
 * then installs the tween runner and the control that the character code reaches statically. Tests
 * spawn what they need, set the input or kill an enemy, and advance time with StepSeconds. The
 * destructor clears the static pointers because the objects behind them belong to the fixture and
 * die with it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/tween/Tween.h"
#include "enemies/IEnemyBehavior.h"
#include "enemies/units/UnitsTypes.h"
#include "engine/app/EngineComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/ProjectLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/CharacterTypes.h"
#include "gameplay/character/EnemyDetector.h"
#include "presentation/input/Control.h"
#include "presentation/input/IControlBehavior.h"
#include "progression/previews/GameSprites.h"

namespace Lumaris::Ironpact {

// Movement input set by the test.
class ScriptedControl : public IControlBehavior {
public:
    // Stays in effect until the test changes it or ResetControl zeroes it. Enabling and disabling
    // do nothing here, so disabled movement still reports this input.
    Engine::Vector3 input{0.0f};

    Engine::Vector3 MovementInput() const override { return input; }
    // The comparison is exact, so even a tiny input counts as movement.
    bool IsMovementInputNonZero() const override { return input != Engine::Vector3{0.0f}; }
    void EnableMovementControl() override {}
    void DisableMovementControl() override {}
    void ResetControl() override { input = Engine::Vector3{0.0f}; }
    SimpleCallback& OnMovementInputActivated() override { return activated; }

private:
    // Nothing in this class invokes it. A test that needs the activation signal must invoke it
    // through OnMovementInputActivated.
    SimpleCallback activated;
};

// An enemy that stands where it is put and dies when told.
class ScriptedEnemy : public Engine::Behaviour, public IEnemyBehavior {
public:
    // TakeDamage is empty, so damage never sets this. Writing it directly makes the enemy dead
    // without raising the death event; Die does both.
    bool dead = false;
    EnemyTier tier = EnemyTier::Regular;
    float ringSize = 1.0f;

    void SetEnemyData(int /*enemyType*/, bool /*isElite*/) override {}
    void SetPatrollingPoints(const std::vector<Engine::Vector3>& /*points*/) override {}
    void Initialise() override {}
    void Unload() override {}
    void ResetDrop() override {}
    void AddDrop(const DropData& /*drop*/) override {}
    bool IsDead() const override { return dead; }
    EnemyTier Tier() const override { return tier; }
    Engine::Transform* EnemyTransform() const override { return transform(); }
    void TakeDamage(float /*damage*/, const Engine::Vector3& /*position*/,
                    const Engine::Vector3& /*direction*/) override {}
    void Stun(float /*duration*/) override {}
    float TargetRingSize() const override { return ringSize; }

    void Die() {
        // Set before the event, so a listener that asks IsDead already gets true. There is no
        // guard against repeats: a second Die raises the event again.
        dead = true;
        IEnemyBehavior::OnDiedEvent.Invoke(this);
    }
};

// The shipped player template on a flat stage, with real physics, tweens and the humanoid graphics.
class CharacterFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 50.0f;
    static constexpr const char* kGraphics = "character_graphics_01_stage1";

    CharacterFixture() {
        // Layers come first because SpawnEnemy later looks its layer up by name.
        Engine::ProjectLayers::Load(Engine::ProjectLayers::ProjectFile());
        Engine::Screen::SetSize(1280, 720);
        Lumaris::Ironpact::GameSprites::Load();
        // Component types are registered before the database loads the templates that are built
        // from them.
        Engine::RegisterEngineComponents();
        RegisterUnitsTypes();
        RegisterCharacterTypes();
        Engine::ModelLibrary::SetFolder(std::filesystem::path(IRONPACT_BINARY_DIR) / "assets" / "models");
        assets_ = std::make_unique<Engine::AssetDatabase>();
        assets_->Load({"templates/player", "templates/units", "records/animation"});
        Engine::AssetDatabase::SetMain(assets_.get());
        Engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(300, 50, 50);
        // The control is held by address; the destructor unsets it before the member goes away.
        Control::SetControl(&control);
    }

    ~CharacterFixture() override {
        Control::SetControl(nullptr);
        CharacterBehaviour::SetNoDamage(false);
        Tween::UnloadStatic();
        Engine::AssetDatabase::SetMain(nullptr);
    }

    const Engine::ObjectTemplate& Template(const std::string& id) const {
        return assets_->Get<Engine::ObjectTemplate>(id);
    }

    // Spawned as the level controller does, then set playing.
    CharacterBehaviour* SpawnCharacter(int health = 100) {
        Engine::GameObject* object = Engine::Instantiate(Template("player_character"));
        CharacterBehaviour* character = object->GetComponent<CharacterBehaviour>();
        CharacterStats stats;
        // The stats are handed over before Initialise, so the character starts up with the health
        // the test asked for.
        stats.health = health;
        character->SetStats(stats);
        character->Initialise();
        // Graphics are set on an initialised character and before Activate. The two flags ask for
        // no particle and no animation.
        character->SetGraphics(&Template(kGraphics), false, false);
        character->Activate(false);
        return character;
    }

    // A capsule enemy on the enemy layer, tagged as one.
    ScriptedEnemy* SpawnEnemy(const Engine::Vector3& position) {
        Engine::GameObject* object = Engine::GameObject::Create("Enemy");
        object->SetTag("Enemy");
        object->SetLayer(Engine::LayerMask::NameToLayer("Enemy"));
        object->transform()->SetPosition(position);
        auto* capsule = object->AddComponent<Engine::CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(2.0f);
        // With height 2 and its centre 1 above the origin, the capsule spans 0 to 2, so the given
        // position is where the enemy's feet stand.
        capsule->SetCenter({0.0f, 1.0f, 0.0f});
        // A kinematic body is not moved by gravity or collisions, so the enemy stays where the
        // test put it.
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        return object->AddComponent<ScriptedEnemy>();
    }

    void StepSeconds(double seconds) { world.StepSeconds(seconds); }

    // One frame is 0.02 s, so StepSeconds(0.5) covers 25 frames.
    Engine::TestWorld world{kFrame};
    ScriptedControl control;

private:
    std::unique_ptr<Engine::AssetDatabase> assets_;
};

}  // namespace Lumaris::Ironpact
