#pragma once

#include "enemies/bosses/bomber/BossState.h"

namespace Lumaris::Enemy::Boss {

// One kick; finished after the boss's hit cooldown, once the player is alive.
class KikkingState : public BossState {
public:
    using BossState::BossState;
    void OnStart() override;
    void OnUpdate() override;

private:
    float kickEndTime = 0.0f;
};

}  // namespace Lumaris::Enemy::Boss
