#pragma once

#include <vector>

#include "enemies/EnemyData.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris::Ironpact {

// Every enemy kind of the game, each once.
class EnemiesDatabase {
public:
    std::vector<EnemyData> enemies;

    std::vector<EnemyData>& Enemies() { return enemies; }

    // The reference player: the first character's base health and each weapon's first bought stage.
    void InitialiseStatsRealation(float baseCharacterHealth);
    void InitialiseStatsRealation(float baseCharacterHealth, const std::vector<WeaponStageDamage>& weapons);
    // The player of the level about to start, with the current weapon and the active difficulty.
    void SetCurrentCharacterStats(float characterHealth, float weaponDmg);
    void SetCurrentCharacterStats(float characterHealth, float weaponDmg, WeaponType currentWeapon,
                                  const DifficultySettings& difficulty);

    // The first entry of the type; a missing type logs and gives the first entry; an empty database
    // logs and gives null.
    EnemyData* GetEnemyData(EnemyType type);

    // What the weapons database and the upgrades say of each weapon's first bought stage.
    static std::vector<WeaponStageDamage> ReferenceWeaponStages();
};
IRONPACT_REFLECT(EnemiesDatabase, enemies)

}  // namespace Lumaris::Ironpact
