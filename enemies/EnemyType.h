#pragma once

#include <string>

#include "engine/reflect/EnumValues.h"

namespace Lumaris::Ironpact {

// The kinds of enemy. Level data stores these numbers, so they never change.
enum class EnemyType : int {
    Pistol = 0,
    BatMelee = 1,
    Demo = 2,
    Sniper = 3,
    Rifle = 4,
    Cowboy = 10,
    Grenader = 11,
    Shotguner = 12,
    BossBomber = 100,
    BossSniper = 101,
};
IRONPACT_ENUM(EnemyType, Pistol, BatMelee, Demo, Sniper, Rifle, Cowboy, Grenader, Shotguner, BossBomber,
              BossSniper)

// "Shotguner"; the number for a value outside the enumeration.
std::string EnemyTypeName(EnemyType type);

}  // namespace Lumaris::Ironpact
