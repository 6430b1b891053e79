/*
 * Turns an enemy kind into its name, or into its number when no case matches.
 */
#include "enemies/EnemyType.h"

namespace Lumaris::Ironpact {

std::string EnemyTypeName(EnemyType type) {
    switch (type) {
        case EnemyType::Pistol:
            return "Pistol";
        case EnemyType::BatMelee:
            return "BatMelee";
        case EnemyType::Demo:
            return "Demo";
        case EnemyType::Sniper:
            return "Sniper";
        case EnemyType::Rifle:
            return "Rifle";
        case EnemyType::Cowboy:
            return "Cowboy";
        case EnemyType::Grenader:
            return "Grenader";
        case EnemyType::Shotguner:
            return "Shotguner";
        case EnemyType::BossBomber:
            return "BossBomber";
        case EnemyType::BossSniper:
            return "BossSniper";
    }
    // Level data can hold a number without an enumerator, since the enum has gaps: 5 matches no
    // case, leaves the switch and comes back as "5".
    return std::to_string(static_cast<int>(type));
}

}  // namespace Lumaris::Ironpact
