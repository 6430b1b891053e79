/*
 * Feeds the player's health and damage into the enemy database and answers requests for a kind's
 * data or template. Initialise passes the first character's base health, and OnLevelWillBeStarted
 * later passes the selected character and the current weapon. The static entry points go through
 * the instance set in Awake and do nothing when there is none.
 */
#include "enemies/EnemyController.h"

#include "engine/reflect/EnumValues.h"
#include "gameplay/characters/CharactersController.h"
#include "gameplay/weapons/WeaponsController.h"
#include "progression/upgrades/BaseWeaponUpgrade.h"
#include "progression/upgrades/UpgradesController.h"

namespace Lumaris::Ironpact {

namespace {

// Halfway through a damage range: 10 to 20 counts as 15.
constexpr float MIDPOINT = 0.5f;

// With current false the first upgrade is read, whatever has been bought. A missing character or
// upgrade gives 0.
float CharacterHealth(const Character* character, bool current) {
    if (!character) {
        return 0.0f;
    }
    const CharacterUpgrade* upgrade =
        current ? character->GetCurrentUpgrade()
                : (character->Upgrades().empty() ? nullptr : &character->Upgrades()[0]);
    return upgrade ? static_cast<float>(upgrade->Stats().Health()) : 0.0f;
}

// The live gun deals the damage of its weapon's current stage.
float CurrentGunDamageMidpoint() {
    const WeaponData* weapon = WeaponsController::GetCurrentWeapon();
    if (!weapon) {
        return 0.0f;
    }
    const auto* upgrade = UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weapon->GetUpgradeType());
    const BaseWeaponUpgradeStage* stage = upgrade ? upgrade->CurrentStage() : nullptr;
    return stage ? static_cast<float>(stage->Damage().Lerp(MIDPOINT)) : 0.0f;
}

}  // namespace

void EnemyController::Awake() {
    instance = this;
    SetCurrent(this);
}

void EnemyController::OnDestroy() {
    // Clears the pointer only while it is still its own, so a controller destroyed late does not
    // wipe out one that woke after it.
    if (instance == this) {
        instance = nullptr;
    }
    if (Current() == this) {
        SetCurrent(nullptr);
    }
}

void EnemyController::Initialise() {
    // Set again so that Database() works from here on even if Awake has not run yet.
    instance = this;
    if (EnemiesDatabase* enemies = database.Get()) {
        enemies->InitialiseStatsRealation(
            CharacterHealth(CharactersController::GetCharacter(CharacterType::Character_01), false));
    }
}

void EnemyController::OnLevelWillBeStarted() {
    if (EnemiesDatabase* enemies = Database()) {
        enemies->SetCurrentCharacterStats(CharacterHealth(CharactersController::SelectedCharacter(), true),
                                          CurrentGunDamageMidpoint());
    }
}

EnemyData* EnemyController::GetEnemyData(int enemyType) const {
    EnemiesDatabase* enemies = database.Get();
    if (!enemies) {
        return nullptr;
    }
    // The number is not checked here; one that matches no kind gets the database's fallback entry.
    return enemies->GetEnemyData(static_cast<EnemyType>(enemyType));
}

const Engine::ObjectTemplate* EnemyController::GetEnemyPrefab(int enemyType) const {
    const EnemyData* data = GetEnemyData(enemyType);
    return data ? data->Prefab() : nullptr;
}

}  // namespace Lumaris::Ironpact
