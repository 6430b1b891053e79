#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/utils/DuoInt.h"
#include "enemies/HpToWeaponRelation.h"
#include "engine/reflect/Reflect.h"
#include "gameplay/balance/DifficultySettings.h"
#include "gameplay/weapons/WeaponType.h"

namespace Lumaris::Ironpact {

// The damage of a weapon's first bought stage, or none when its upgrade has fewer than two stages.
struct WeaponStageDamage {
    WeaponType weapon = WeaponType::Dummy;
    std::optional<DuoInt> stageDamage;
};

// One kind's numbers, shared by every enemy of the kind. The designer authors health, damage and heal
// against a reference player; the computed fields rescale them to the player of the level about to start.
// All arithmetic is single-precision float in the order written, truncated toward zero.
class EnemyStats {
public:
    float hp = 0.0f;
    int calculatedHp = 0;
    float visionRange = 0.0f;
    float attackDistance = 0.0f;
    float fleeDistance = 0.0f;
    DuoInt damage;
    DuoInt calculatedDamage;
    float aimDuration = 0.0f;
    float moveSpeed = 0.0f;
    float patrollingSpeed = 0.0f;
    float patrollingMutliplier = 1.0f;
    float patrollingIdleDuration = 0.0f;
    float angularSpeed = 0.0f;
    float preferedDistanceToPlayer = 0.0f;
    int level = 1;
    float eliteHealthMult = 1.0f;
    float eliteDamageMult = 1.0f;
    DuoInt healForPlayer;
    DuoInt calculatedHpForPlayer;
    float targetRingSize = 1.0f;
    float hitTextOffsetY = 17.0f;
    float hitTextOffsetForward = 0.0f;
    float enemyDmgToPlayerHp = 0.0f;
    std::vector<HpToWeaponRelation> enemyHpToCreatureDmgRelations;
    float restoredHpToDamage = 0.0f;
    float creatureDamage = 0.0f;
    DifficultySettings difficulty;

    float VisionRange() const { return visionRange; }
    float AttackDistance() const { return attackDistance; }
    float FleeDistance() const { return fleeDistance; }
    float AimDuration() const { return aimDuration; }
    float MoveSpeed() const { return moveSpeed; }
    float PatrollingSpeed() const { return patrollingSpeed; }
    float PatrollingMutliplier() const { return patrollingMutliplier; }
    float PatrollingIdleDuration() const { return patrollingIdleDuration; }
    float AngularSpeed() const { return angularSpeed; }
    float PreferedDistanceToPlayer() const { return preferedDistanceToPlayer; }
    float Level() const { return static_cast<float>(level); }
    float EliteHealthMult() const { return eliteHealthMult; }
    float EliteDamageMult() const { return eliteDamageMult; }
    float TargetRingSize() const { return targetRingSize; }
    float HitTextOffsetY() const { return hitTextOffsetY; }
    float HitTextOffsetForward() const { return hitTextOffsetForward; }

    // The difficulty applies on every read.
    float Hp() const;
    DuoInt Damage() const;
    DuoInt HpForPlayer() const;

    // Once per game scene: the authored numbers as ratios to the reference player. `kindName` names
    // the kind in the logs of broken data.
    void InitialiseStatsRelation(float baseCreatureHealth, const std::vector<WeaponStageDamage>& weapons,
                                 const std::string& kindName);
    // Before each level: the ratios applied to the player's health and the current gun.
    void SetCurrentCreatureStats(float characterHealth, float weaponDmg, WeaponType currentWeapon,
                                 const DifficultySettings& activeDifficulty, const std::string& kindName);

    const HpToWeaponRelation* FindRelation(WeaponType weapon) const;

private:
    static DuoInt ScaleSpread(float k, const DuoInt& authored, int midpoint);
};
IRONPACT_REFLECT(EnemyStats, hp, visionRange, attackDistance, fleeDistance, damage, aimDuration, moveSpeed,
                 patrollingSpeed, patrollingMutliplier, patrollingIdleDuration, angularSpeed,
                 preferedDistanceToPlayer, level, eliteHealthMult, eliteDamageMult, healForPlayer,
                 targetRingSize, hitTextOffsetY, hitTextOffsetForward)

}  // namespace Lumaris::Ironpact
