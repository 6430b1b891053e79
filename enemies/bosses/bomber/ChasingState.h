#pragma once

#include "enemies/bosses/bomber/BossState.h"

namespace Lumaris::Enemy::Boss {

// Runs at the player; re-entered every frame it is not left, so it keeps re-targeting.
class ChasingState : public BossState {
public:
    using BossState::BossState;
    void OnStart() override;
};

}  // namespace Lumaris::Enemy::Boss
