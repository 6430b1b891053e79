#pragma once

namespace Lumaris::Ironpact {

// What an enemy's animation tells it, at the frame where it happens.
enum class EnemyCallbackType {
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

}  // namespace Lumaris::Ironpact
