#pragma once

#include "engine/reflect/Reflect.h"

namespace Lumaris::Ironpact {

// What one character upgrade gives the player character.
class CharacterStats {
public:
    int health = 0;
    float bulletDamageMultiplier = 1.0f;
    int power = 0;
    int keyUpgradeNumber = -1;  // -1: not a key upgrade; 0 marks the base

    int Health() const { return health; }
    float BulletDamageMultiplier() const { return bulletDamageMultiplier; }
    int Power() const { return power; }
    int KeyUpgradeNumber() const { return keyUpgradeNumber; }
};
IRONPACT_REFLECT(CharacterStats, health, bulletDamageMultiplier, power, keyUpgradeNumber)

}  // namespace Lumaris::Ironpact
