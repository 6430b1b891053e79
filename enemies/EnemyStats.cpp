/*
 * Rescales one enemy kind's authored health, damage and heal to the player of the coming level.
 * InitialiseStatsRelation turns the authored numbers into ratios, SetCurrentCreatureStats
 * multiplies them back up with the player's health and gun damage, and the getters apply the
 * difficulty on read. The ratios must come first: without them health falls back to the authored
 * value, while damage and heal become 0.
 */
#include "enemies/EnemyStats.h"

#include "engine/math/Mathf.h"
#include "engine/platform/Debug.h"
#include "engine/util/Format.h"

namespace Lumaris::Ironpact {

namespace {

constexpr float MIDPOINT = 0.5f;

// a / b, or 0 for a zero divisor: a kind authored with a zero midpoint computes 0, never infinity.
float RatioOrZero(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

}  // namespace

float EnemyStats::Hp() const {
    return difficulty.healthMult * static_cast<float>(calculatedHp);
}

DuoInt EnemyStats::Damage() const {
    return calculatedDamage * difficulty.damageMult;
}

DuoInt EnemyStats::HpForPlayer() const {
    return calculatedHpForPlayer * difficulty.restoredHpMult;
}

void EnemyStats::InitialiseStatsRelation(float baseCreatureHealth,
                                         const std::vector<WeaponStageDamage>& weapons,
                                         const std::string& kindName) {
    const int damageMidpoint = damage.Lerp(MIDPOINT);
    if (damageMidpoint == 0) {
        // Broken data is logged but not fatal: the ratios built on this midpoint become 0, and
        // ScaleSpread returns zero damage.
        Engine::Debug::LogError(Engine::Format(
            "[Enemy Stats] {0}: the damage midpoint is 0; its damage and heal are computed as 0", kindName));
    }
    const int healMidpoint = healForPlayer.Lerp(MIDPOINT);
    if (healMidpoint == 0) {
        Engine::Debug::LogError(
            Engine::Format("[Enemy Stats] {0}: the heal midpoint is 0; its heal is computed as 0", kindName));
    }
    // Holds how many average enemy hits the reference player survives: health 160 against a damage
    // midpoint of 16 gives 10.
    enemyDmgToPlayerHp = RatioOrZero(baseCreatureHealth, static_cast<float>(damageMidpoint));

    // FindRelation returns the first match, so entries left from an earlier call would hide the
    // new ones.
    enemyHpToCreatureDmgRelations.clear();
    for (const WeaponStageDamage& weapon : weapons) {
        // A missing stage counts as 0, so it shares the error path of a stage without damage.
        const int stageMidpoint = weapon.stageDamage ? weapon.stageDamage->Lerp(MIDPOINT) : 0;
        if (stageMidpoint == 0) {
            Engine::Debug::LogError(
                Engine::Format("[Enemy Stats] {0}: weapon {1} has no first bought stage with damage; the "
                               "authored hp is kept",
                               kindName, static_cast<int>(weapon.weapon)));
            continue;
        }
        enemyHpToCreatureDmgRelations.emplace_back(weapon.weapon, hp / static_cast<float>(stageMidpoint));
    }
    restoredHpToDamage = RatioOrZero(static_cast<float>(healMidpoint), static_cast<float>(damageMidpoint));
}

void EnemyStats::SetCurrentCreatureStats(float characterHealth, float weaponDmg, WeaponType currentWeapon,
                                         const DifficultySettings& activeDifficulty,
                                         const std::string& kindName) {
    creatureDamage = weaponDmg;
    difficulty = activeDifficulty;

    if (const HpToWeaponRelation* relation = FindRelation(currentWeapon)) {
        // Keeps the authored number of hits: hp 100 over a stage midpoint of 25 is 4, so a gun
        // dealing 40 gives 160.
        calculatedHp = Engine::Mathf::TruncateToInt(creatureDamage * relation->enemyHpToCreatureDmg);
    } else {
        Engine::Debug::LogError(
            Engine::Format("[Enemy Stats] {0}: no relation to weapon {1}; the authored hp is kept", kindName,
                           static_cast<int>(currentWeapon)));
        calculatedHp = Engine::Mathf::TruncateToInt(hp);
    }
    // A kind that would die of nothing, or spawn dead, takes at least one point.
    if (calculatedHp < 1) {
        calculatedHp = 1;
    }

    // The average damage that takes as many hits to kill this player: 320 health over a ratio of
    // 10 gives 32.
    const float k = RatioOrZero(characterHealth, enemyDmgToPlayerHp);
    calculatedDamage = ScaleSpread(k, damage, damage.Lerp(MIDPOINT));
    // The heal keeps its authored proportion to the damage: midpoints 4 and 16 give 0.25, so 32
    // becomes 8.
    const float g = k * restoredHpToDamage;
    calculatedHpForPlayer = ScaleSpread(g, healForPlayer, healForPlayer.Lerp(MIDPOINT));
}

// The pointer leads into the vector, so the next InitialiseStatsRelation invalidates it.
const HpToWeaponRelation* EnemyStats::FindRelation(WeaponType weapon) const {
    for (const HpToWeaponRelation& relation : enemyHpToCreatureDmgRelations) {
        if (relation.weapon == weapon) {
            return &relation;
        }
    }
    return nullptr;
}

// Moves the midpoint to k and keeps the relative spread: 8 to 24 around 16 is 0.5 to 1.5, so k =
// 32 gives 16 to 48.
DuoInt EnemyStats::ScaleSpread(float k, const DuoInt& authored, int midpoint) {
    if (midpoint == 0) {
        return DuoInt::Zero();
    }
    const float mid = static_cast<float>(midpoint);
    const float first = static_cast<float>(authored.firstValue) / mid;
    const float second = static_cast<float>(authored.secondValue) / mid;
    // Never below 0: a negative damage would heal the player, a negative heal would hurt.
    const int scaledFirst = Engine::Mathf::TruncateToInt(k * first);
    const int scaledSecond = Engine::Mathf::TruncateToInt(k * second);
    return {scaledFirst < 0 ? 0 : scaledFirst, scaledSecond < 0 ? 0 : scaledSecond};
}

}  // namespace Lumaris::Ironpact
