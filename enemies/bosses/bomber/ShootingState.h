#pragma once

#include "enemies/bosses/bomber/BossState.h"

namespace Lumaris::Enemy::Boss {

// One bombing attack; finished after the boss's hit cooldown, once the player is alive.
class ShootingState : public BossState {
public:
    using BossState::BossState;
    void OnStart() override;
    void OnUpdate() override;

private:
    float shootingEndTime = 0.0f;
};

}  // namespace Lumaris::Enemy::Boss
