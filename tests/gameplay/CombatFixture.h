/*
 * Builds a small combat scene for gameplay tests, hands out helpers that fill it, and clears the
 * static state it touched afterwards. The constructor loads the record, template and level
 * folders, publishes them as the main database and initialises the static active room on its own
 * host object. Enemies enter through that room, while the player character is instantiated
 * directly and then registered as the live one. The tweens, pools, room and main database are
 * reached through static calls, so the destructor has to release them or they would carry over
 * into the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "core/pool/PoolManager.h"
#include "core/tween/Tween.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/model/ModelLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/EnemyEntityData.h"
#include "gameplay/testscene/StandInCharacter.h"
#include "gameplay/testscene/StandInEnemy.h"
#include "progression/previews/GameSprites.h"

// A fight in real Bullet over the shipped templates: stand-in enemies spawned into the active room,
// walls on the obstacle layer, a manual clock of one physics step per frame and a fixed seed.
class CombatFixture : public ::testing::Test {
protected:
    using ActiveRoom = Lumaris::LevelSystem::ActiveRoom;
    using StandInEnemy = Lumaris::Ironpact::StandInEnemy;

    CombatFixture() {
        Lumaris::Ironpact::GameSprites::Load();
        Engine::ModelLibrary::SetFolder(std::filesystem::path(IRONPACT_BINARY_DIR) / "assets" / "models");
        Lumaris::Ironpact::RegisterGameTypes();
        assets_ = std::make_unique<Engine::AssetDatabase>();
        assets_->Load({"records", "templates", "levels"});
        // SetMain takes a raw pointer, so assets_ must go on owning the database until the
        // destructor clears the main one.
        Engine::AssetDatabase::SetMain(assets_.get());
        Engine::GameObject* host = Engine::GameObject::Create("Services");
        host->AddComponent<Lumaris::Tween>()->Init(300, 300, 50);
        level_ = Engine::GameObject::Create("[LEVEL]");
        ActiveRoom::Initialise(level_);
    }
    ~CombatFixture() override {
        // This body runs before any member is destroyed, so the world and the database still exist
        // while the room and the scene are taken down.
        Lumaris::Ironpact::CharacterBehaviour::SetNoDamage(false);
        Lumaris::Ironpact::ICharacterBehaviour::SetLive(nullptr);
        ActiveRoom::Unload();
        Engine::SceneManager::Reset();
        Lumaris::Tween::UnloadStatic();
        Lumaris::PoolManager::UnloadStatic();
        Engine::AssetDatabase::SetMain(nullptr);
    }

    const Engine::ObjectTemplate& Template(const std::string& id) const {
        return assets_->Get<Engine::ObjectTemplate>(id);
    }
    Engine::GameObject* Spawn(const std::string& id, const Engine::Vector3& at,
                              const Engine::Quaternion& rotation = {1.0f, 0.0f, 0.0f, 0.0f}) {
        return Engine::Instantiate(Template(id), at, rotation, nullptr);
    }
    // A living stand-in of the active room, standing at the point.
    StandInEnemy* Enemy(const Engine::Vector3& at, float hp = 1000.0f, bool elite = false) {
        auto& prefab = Template("test_enemy");
        Lumaris::LevelSystem::EnemyEntityData entity;
        entity.Position = at;
        entity.IsElite = elite;
        // The cast is unchecked, so the test_enemy template must yield a StandInEnemy from
        // SpawnEnemy.
        auto* enemy = static_cast<StandInEnemy*>(ActiveRoom::SpawnEnemy(prefab, entity, true));
        enemy->hp = hp;
        enemy->SetEnemyData(0, elite);
        return enemy;
    }
    // A wall across the X axis on the obstacle layer, centred at the point.
    static Engine::GameObject* Wall(const Engine::Vector3& at,
                                    const Engine::Vector3& size = {6.0f, 3.0f, 0.3f}) {
        Engine::GameObject* wall = Engine::GameObject::Create("Wall");
        wall->SetLayer(Engine::LayerMask::NameToLayer("Obstacle"));
        wall->transform()->SetPosition(at);
        // The default size is 6 wide, 3 high and 0.3 deep, so a wall centred at y = 1.5 spans the
        // heights 0 to 3.
        wall->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return wall;
    }
    Lumaris::Ironpact::StandInCharacter* Character(const Engine::Vector3& at) {
        auto* character = Spawn("test_character", at)->GetComponent<Lumaris::Ironpact::StandInCharacter>();
        Lumaris::Ironpact::ICharacterBehaviour::SetLive(character);
        return character;
    }
    // Measured against the hp field that Enemy sets: with hp 1000 and 940 health left the result
    // is 60. Changing hp after the spawn shifts the result.
    static float Lost(const StandInEnemy& enemy) { return enemy.hp - enemy.Health(); }

    std::unique_ptr<Engine::AssetDatabase> assets_;
    // Declared after assets_, so it is destroyed first and the templates outlive the world.
    Engine::TestWorld world_{0.02f, 7};
    Engine::GameObject* level_ = nullptr;
};
