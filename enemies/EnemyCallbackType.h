#pragma once

#include "engine/reflect/EnumValues.h"

namespace Lumaris::Ironpact {

// The key frames of enemy animations, relayed from the animated child to the enemy.
enum class EnemyCallbackType : int {
    Hit = 0,
    HitFinish = 1,
    BossLeftStep = 2,
    BossRightStep = 3,
    BossDeathFall = 4,
    BossEnterFall = 5,
    BossKick = 6,
    BossEnterFallFinished = 7,
    ReloadFinished = 8,
    LeftHit = 9,
    RightHit = 10,
};
IRONPACT_ENUM(EnemyCallbackType, Hit, HitFinish, BossLeftStep, BossRightStep, BossDeathFall, BossEnterFall,
              BossKick, BossEnterFallFinished, ReloadFinished, LeftHit, RightHit)

}  // namespace Lumaris::Ironpact
