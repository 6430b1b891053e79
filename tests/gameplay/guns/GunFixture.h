#pragma once

#include <string>
#include <vector>

#include "core/save/SaveController.h"
#include "core/save/Serializer.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/PersistentData.h"
#include "engine/testing/TempFolder.h"
#include "gameplay/CombatFixture.h"
#include "gameplay/character/EnemyDetector.h"
#include "gameplay/guns/BaseGunBehavior.h"
#include "gameplay/projectiles/PlayerBulletBehavior.h"
#include "gameplay/weapons/WeaponDatabase.h"
#include "gameplay/weapons/WeaponsController.h"
#include "progression/upgrades/BaseWeaponUpgrade.h"
#include "progression/upgrades/UpgradesController.h"
#include "progression/upgrades/UpgradesDatabase.h"

// The player's character with its detector and a gun of the shipped templates, on a fresh save over the
// real upgrade and weapon records. The character has no graphics here, so the gun is held up in front of
// it by hand.
class GunFixture : public CombatFixture {
protected:
    using CharacterBehaviour = Lumaris::Ironpact::CharacterBehaviour;
    using BaseGunBehavior = Lumaris::Ironpact::BaseGunBehavior;
    using WeaponType = Lumaris::Ironpact::WeaponType;

    GunFixture() {
        Engine::PersistentData::SetPath(folder_.Path().string());
        Lumaris::Serializer::Init();
        Lumaris::SaveController::Init(0.0f, false, 0.0f);
        Lumaris::UpgradesController::Initialise(assets_->Get<Lumaris::UpgradesDatabase>("upgrades_database"));
        Engine::GameObject* holder = Engine::GameObject::Create("Scripts Holder");
        auto* weapons = holder->AddComponent<Lumaris::Ironpact::WeaponsController>();
        weapons->database =
            Engine::RecordRef<Lumaris::Ironpact::WeaponDatabase>("weapon_database", assets_.get());
        weapons->Initialise();
    }
    ~GunFixture() override {
        Lumaris::Ironpact::WeaponsController::UnloadStatic();
        Lumaris::SaveController::UnloadStatic();
    }

    // The character at the origin facing +Z, active, with its detector of the weapon's range.
    CharacterBehaviour* SpawnCharacter() {
        Engine::GameObject* object = Engine::GameObject::Create("Character");
        object->SetTag("Player");
        object->SetLayer(Engine::LayerMask::NameToLayer("Player"));
        Engine::GameObject* detector = Engine::GameObject::Create("Detector");
        detector->SetLayer(Engine::LayerMask::NameToLayer("EnemyDetector"));
        detector->transform()->SetParent(object->transform(), false);
        detector->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
        auto* character = object->AddComponent<CharacterBehaviour>();
        character->enemyDetector = detector->AddComponent<Lumaris::Ironpact::EnemyDetector>();
        Lumaris::Ironpact::CharacterStats stats;
        stats.health = 100;
        character->SetStats(stats);
        character->Initialise();
        character->Activate(false);
        return character;
    }
    // Gives the character the weapon's gun and holds it at chest height in front of it.
    BaseGunBehavior* Arm(CharacterBehaviour* character, WeaponType type) {
        character->SetGun(Lumaris::Ironpact::WeaponsController::GetWeaponData(type), false, false, false);
        BaseGunBehavior* gun = character->Weapon();
        if (gun) {
            gun->transform()->SetParent(character->transform(), false);
            gun->transform()->SetLocalPosition({0.25f, 1.1f, 0.3f});
        }
        return gun;
    }
    Lumaris::BaseWeaponUpgradeStage& Stage(WeaponType type) {
        auto* upgrade = Lumaris::Ironpact::WeaponsController::GetWeaponUpgrade(type);
        return upgrade->upgrades[static_cast<std::size_t>(upgrade->UpgradeLevel())];
    }
    // The player's projectiles now flying.
    template <typename T = Lumaris::Ironpact::PlayerBulletBehavior>
    static std::vector<T*> Flying() {
        std::vector<T*> flying;
        Engine::SceneManager::GetActiveScene().FindObjectsOfType<T>(flying, false);
        return flying;
    }
    int PoolErrors() {
        int errors = 0;
        for (const std::string& message : world_.Log().Messages(Engine::LogType::Error)) {
            errors += message.find("Pool") != std::string::npos ? 1 : 0;
        }
        return errors;
    }

    Engine::TempFolder folder_;
};
