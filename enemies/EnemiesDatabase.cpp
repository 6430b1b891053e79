/*
 * Scales the stats of the enemy kinds to the player and looks kinds up by type. Scaling has two
 * steps: InitialiseStatsRealation relates each kind to a reference player, and
 * SetCurrentCharacterStats then applies the player of the coming level. Each step has a short
 * overload that collects its inputs from the game's controllers and a full one that takes them as
 * arguments and does the work.
 */
#include "enemies/EnemiesDatabase.h"

#include "engine/platform/Debug.h"
#include "gameplay/balance/BalanceController.h"
#include "gameplay/weapons/WeaponsController.h"
#include "progression/upgrades/BaseWeaponUpgrade.h"
#include "progression/upgrades/UpgradesController.h"

namespace Lumaris::Ironpact {

void EnemiesDatabase::InitialiseStatsRealation(float baseCharacterHealth) {
    InitialiseStatsRealation(baseCharacterHealth, ReferenceWeaponStages());
}

void EnemiesDatabase::InitialiseStatsRealation(float baseCharacterHealth,
                                               const std::vector<WeaponStageDamage>& weapons) {
    for (EnemyData& data : enemies) {
        data.stats.InitialiseStatsRelation(baseCharacterHealth, weapons, EnemyTypeName(data.enemyType));
    }
}

void EnemiesDatabase::SetCurrentCharacterStats(float characterHealth, float weaponDmg) {
    const WeaponData* weapon = WeaponsController::GetCurrentWeapon();
    // With no weapon in hand the type falls back to Dummy, so the full overload still gets a valid
    // value.
    SetCurrentCharacterStats(characterHealth, weaponDmg, weapon ? weapon->Type() : WeaponType::Dummy,
                             BalanceController::GetActiveDifficultySettings());
}

void EnemiesDatabase::SetCurrentCharacterStats(float characterHealth, float weaponDmg,
                                               WeaponType currentWeapon,
                                               const DifficultySettings& difficulty) {
    for (EnemyData& data : enemies) {
        data.stats.SetCurrentCreatureStats(characterHealth, weaponDmg, currentWeapon, difficulty,
                                           EnemyTypeName(data.enemyType));
    }
}

EnemyData* EnemiesDatabase::GetEnemyData(EnemyType type) {
    for (EnemyData& data : enemies) {
        if (data.enemyType == type) {
            // Points into the vector itself, so adding or removing entries can leave the pointer
            // dangling.
            return &data;
        }
    }
    Engine::Debug::LogError("[Enemies Database] Enemy of type " + EnemyTypeName(type) + " + is not found!");
    if (enemies.empty()) {
        Engine::Debug::LogError("[Enemies Database] The database holds no enemies; nothing is spawned");
        return nullptr;
    }
    return &enemies.front();
}

std::vector<WeaponStageDamage> EnemiesDatabase::ReferenceWeaponStages() {
    std::vector<WeaponStageDamage> stages;
    WeaponDatabase* weapons = WeaponsController::Database();
    if (!weapons) {
        // Without a weapons database the list is empty, and the kinds are still initialised with
        // it.
        return stages;
    }
    for (const WeaponData& weapon : weapons->Weapons()) {
        WeaponStageDamage stage{weapon.Type(), std::nullopt};
        const auto* upgrade = UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weapon.GetUpgradeType());
        // Index 0 is the stage a weapon has before a purchase and index 1 the first bought one,
        // hence at least two stages. A weapon with fewer is still listed, with its damage left
        // unset.
        if (upgrade && upgrade->upgrades.size() >= 2) {
            stage.stageDamage = upgrade->upgrades[1].Damage();
        }
        stages.push_back(stage);
    }
    return stages;
}

}  // namespace Lumaris::Ironpact
