#pragma once

#include "engine/reflect/Reflect.h"
#include "gameplay/weapons/WeaponType.h"

namespace Lumaris::Ironpact {

// How many of a weapon's average hits an enemy kind was authored to take: its health over the damage of
// the weapon's first bought stage.
class HpToWeaponRelation {
public:
    WeaponType weapon = WeaponType::Dummy;
    float enemyHpToCreatureDmg = 0.0f;

    HpToWeaponRelation() = default;
    HpToWeaponRelation(WeaponType type, float relation) : weapon(type), enemyHpToCreatureDmg(relation) {}
};
IRONPACT_REFLECT(HpToWeaponRelation, weapon, enemyHpToCreatureDmg)

}  // namespace Lumaris::Ironpact
