#pragma once

#include "core/state_machine/StateBehavior.h"

namespace Lumaris::Ironpact {
class BaseEnemyBehavior;
}

namespace Lumaris::Enemy {

// One attack, facing the player on the ground, finished when the enemy reports the attack's end.
class AttackingState : public StateBehavior<Ironpact::BaseEnemyBehavior> {
public:
    explicit AttackingState(Ironpact::BaseEnemyBehavior* enemy);

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    bool IsFinished = false;

private:
    void OnAttackFinished();
    bool subscribed = false;
};

}  // namespace Lumaris::Enemy
