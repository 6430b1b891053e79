#pragma once

#include "enemies/bosses/bomber/BossState.h"

namespace Lumaris::Enemy::Boss {

// The landing: finished when the boss reports that its entrance animation ended.
class EnteringState : public BossState {
public:
    using BossState::BossState;
    void OnStart() override;
    void OnEnd() override;

private:
    int enteredToken = 0;
};

}  // namespace Lumaris::Enemy::Boss
