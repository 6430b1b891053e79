/*
 * Builds a character whose gun records its shots, reloads and unloads, so that tests can see when
 * firing is allowed. Construction registers the types, points saving at a temporary folder, writes
 * gun and upgrade records into a second one and loads them, then starts the upgrades and
 * characters controllers. SpawnArmed gives the character that gun, and its update passes through
 * target, movement, line of fire, cooldown and attack button before a shot is recorded. Damage and
 * fire rate come from the current upgrade stage, looked up through the shared UpgradesController.
 */
#pragma once

#include <fstream>
#include <vector>

#include "core/save/SaveController.h"
#include "core/save/Serializer.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/PersistentData.h"
#include "engine/testing/TempFolder.h"
#include "gameplay/characters/CharactersController.h"
#include "gameplay/characters/CharactersTypes.h"
#include "gameplay/guns/BaseGunBehavior.h"
#include "gameplay/weapons/WeaponData.h"
#include "progression/upgrades/BaseWeaponUpgrade.h"
#include "progression/upgrades/UpgradesController.h"
#include "progression/upgrades/UpgradesDatabase.h"
#include "progression/upgrades/UpgradesTypes.h"
#include "tests/gameplay/character/CharacterFixture.h"

namespace Lumaris::Ironpact {

// The least gun the character can carry: it fires (counts shots) whenever the shared rules allow.
class TestGun : public BaseGunBehavior {
public:
    // The written record sets neither this nor obeysAttackButton, so both keep their defaults
    // until a test changes them on the gun.
    float angleLimit = 40.0f;
    bool obeysAttackButton = true;

    // Holds Now() at each shot, so the gaps between entries can be compared with the fire rate:
    // rate 5 means at least 0.2 between two shots.
    std::vector<float> shotTimes;
    int reloads = 0;
    int unloads = 0;

    // The base goes first because RecalculateDamage reaches the weapon through Data(), and this
    // class keeps no copy of weaponData itself.
    void Initialise(CharacterBehaviour* owner, WeaponData* weaponData) override {
        BaseGunBehavior::Initialise(owner, weaponData);
        RecalculateDamage();
    }
    void Reload() override { ++reloads; }
    void OnGunUnloaded() override { ++unloads; }
    // The parent is set before the local position and rotation, as those are relative to it; zero
    // and identity put the gun exactly on the holder.
    void PlaceGun(BaseCharacterGraphics& characterGraphics) override {
        transform()->SetParent(characterGraphics.MinigunHolderTransform(), false);
        transform()->SetLocalPosition(Engine::Vector3{0.0f});
        transform()->SetLocalRotation(Engine::kIdentityRotation);
    }
    // Without a stage the damage keeps its earlier value.
    void RecalculateDamage() override {
        if (const BaseWeaponUpgradeStage* stage = Stage()) {
            SetDamage(stage->Damage());
        }
    }
    void GunUpdate() override {
        CharacterBehaviour* owner = Character();
        // A missing owner yields a null target, so the IsMoving call below is reached only with an
        // owner.
        IEnemyBehavior* target = owner ? owner->ClosestEnemyBehaviour() : nullptr;
        if (!target || owner->IsMoving()) {
            return;
        }
        Engine::Vector3 direction;
        // Wall puts its boxes on "Obstacle", so a wall between the gun and its target takes part
        // in this check.
        const int layers = Engine::LayerMask::GetMask({"Obstacle", "Enemy"});
        if (CheckLineOfFire(*target, layers, angleLimit, direction) != LineOfFire::Reachable) {
            return;
        }
        if (!IsShootTimeReached() || !IsAttackButtonAllowing(obeysAttackButton)) {
            return;
        }
        // The delay is the inverse of the fire rate, 1 / 5 = 0.2, and a current stage must exist
        // by now. Marking comes after all the checks, so a refused update doesn't restart the
        // cooldown.
        MarkShot(1.0f / Stage()->FireRate());
        shotTimes.push_back(Now());
        owner->OnGunShooted();
    }

    // Looks the stage up afresh on each call, so an upgrade made during a test counts from the
    // next shot. Gives null when the gun has no weapon data or no upgrade is found for its type.
    const BaseWeaponUpgradeStage* Stage() const {
        const auto* upgrade =
            Data() ? UpgradesController::GetUpgrade<BaseWeaponUpgrade>(Data()->GetUpgradeType()) : nullptr;
        return upgrade ? upgrade->CurrentStage() : nullptr;
    }
};
IRONPACT_REFLECT_DERIVED(TestGun, BaseGunBehavior, angleLimit, obeysAttackButton)

// The character carrying the test gun of a written weapon record (fire rate 5, range 6), with the save,
// upgrades and characters started as the game starts them.
class GunFixture : public CharacterFixture {
protected:
    GunFixture() {
        // GoogleTest builds a new fixture for each test, so the type may already be registered
        // when this runs again.
        Engine::ComponentRegistry::RegisterIfAbsent<TestGun>("TestGun");
        RegisterUpgradesTypes();
        RegisterCharactersTypes();
        // The path is set before saving starts, which keeps the test's save inside the temporary
        // folder.
        Engine::PersistentData::SetPath(saveFolder.Path().string());
        Serializer::Init();
        SaveController::Init(0.0f, false, 0.0f);
        // The folder must exist first, since an ofstream doesn't create directories. The unnamed
        // stream closes at the end of its statement, so the file is complete before LoadAll reads
        // it.
        std::filesystem::create_directories(records.Path() / "records");
        std::ofstream(records.Path() / "records" / "gun.json") << kRecords;
        testRecords.LoadAll();
        UpgradesController::Initialise(testRecords.Get<UpgradesDatabase>("test_upgrades"));
        Engine::AssetDatabase::Main()->Load({"records/characters"});
        auto* characters = Engine::GameObject::Create("Characters")->AddComponent<CharactersController>();
        characters->database =
            Engine::RecordRef<CharactersDatabase>("characters_database", Engine::AssetDatabase::Main());
        characters->Initialise();
        // Stage() finds the upgrade by this type, so it has to match the upgradeType of the
        // written record.
        weapon.upgradeType = UpgradeType::AK47;
    }
    // The body runs before the members are destroyed, so the written records still exist while the
    // controllers let go of them.
    ~GunFixture() override {
        CharactersController::UnloadStatic();
        UpgradesDatabase empty;
        UpgradesController::Initialise(empty);  // forgets the written records' upgrades
        SaveController::UnloadStatic();
    }

    // Spawned as the level controller does, with the gun, then set playing.
    CharacterBehaviour* SpawnArmed() {
        Engine::GameObject* object = Engine::Instantiate(Template("player_character"));
        CharacterBehaviour* character = object->GetComponent<CharacterBehaviour>();
        CharacterStats stats;
        stats.health = 100;
        character->SetStats(stats);
        character->Initialise();
        // Graphics come before the gun because PlaceGun parents the gun to a holder on them.
        character->SetGraphics(&Template(kGraphics), false, false);
        character->SetGun(&weapon, false, false, false);
        character->Activate(false);
        return character;
    }

    // Null when the character holds no weapon or one of another type.
    TestGun* Gun(const CharacterBehaviour& character) const {
        return dynamic_cast<TestGun*>(character.Weapon());
    }

    Engine::BoxCollider* Wall(const Engine::Vector3& at, const Engine::Vector3& size) {
        Engine::GameObject* object = Engine::GameObject::Create("Wall");
        object->SetLayer(Engine::LayerMask::NameToLayer("Obstacle"));
        object->transform()->SetPosition(at);
        auto* box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    WeaponData weapon;
    Engine::TempFolder saveFolder;
    Engine::TempFolder records;
    // Declared after records because it is built from that folder's path; members are initialised
    // in order of declaration and destroyed in reverse.
    Engine::AssetDatabase testRecords{records.Path()};

private:
    // The records link by id: test_upgrades lists test_upgrade, whose one stage names test_gun as
    // its weaponPrefab. Inside the gun, shootPoint and the hand holders name its children, so
    // renaming a child means changing those too. The override swaps the two grips for
    // characterType 3, which lets a test tell it from the default.
    static constexpr const char* kRecords = R"([
      {"id": "test_gun", "type": "ObjectTemplate", "name": "TestGun",
       "components": [{"type": "TestGun", "shootPoint": "Muzzle", "characterShootAnimation": "Shot",
         "gunHolder": {"defaultHolderData": {"LeftHandHolder": "LeftGrip", "RightHandHolder": "RightGrip"},
                       "holderDataOverrides": [{"LeftHandHolder": "RightGrip", "RightHandHolder": "LeftGrip",
                                                "characterType": 3}]}}],
       "children": [{"name": "Muzzle", "transform": {"position": [0, 0, 0.5]}},
                    {"name": "LeftGrip", "transform": {"position": [-0.05, 0, 0.25], "rotation": [0, 0, 30]}},
                    {"name": "RightGrip", "transform": {"position": [0.05, 0, 0]}}]},
      {"id": "test_upgrade", "type": "AK47GunUpgrade", "upgradeType": 7, "title": "Test",
       "upgrades": [{"price": 0, "currencyType": 0, "weaponPrefab": "test_gun", "bulletPrefab": null,
                     "damage": {"firstValue": 10, "secondValue": 12}, "rangeRadius": 6, "fireRate": 5,
                     "spread": 0, "power": 1, "bulletsPerShot": {"firstValue": 1, "secondValue": 1},
                     "bulletSpeed": {"firstValue": 20, "secondValue": 20}, "keyUpgradeNumber": -1}]},
      {"id": "test_upgrades", "type": "UpgradesDatabase", "upgrades": ["test_upgrade"]}
    ])";
};

}  // namespace Lumaris::Ironpact
