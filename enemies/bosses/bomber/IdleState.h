#pragma once

#include "enemies/bosses/bomber/BossState.h"

namespace Lumaris::Enemy::Boss {

// Stands where it is while the player is out of sight.
class IdleState : public BossState {
public:
    using BossState::BossState;
    void OnStart() override;
};

}  // namespace Lumaris::Enemy::Boss
