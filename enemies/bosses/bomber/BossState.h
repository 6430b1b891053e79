#pragma once

#include "core/state_machine/StateBehavior.h"

namespace Lumaris::Ironpact {
class BossBomberBehaviour;
}

namespace Lumaris::Enemy::Boss {

// Base of the bomber boss's states: each acts on its boss.
class BossState : public StateBehavior<Ironpact::BossBomberBehaviour> {
public:
    explicit BossState(Ironpact::BossBomberBehaviour* enemy) : StateBehavior(enemy), boss(enemy) {}

protected:
    Ironpact::BossBomberBehaviour* boss;
};

}  // namespace Lumaris::Enemy::Boss
