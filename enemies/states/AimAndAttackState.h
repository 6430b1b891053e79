#pragma once

#include "core/state_machine/StateBehavior.h"

namespace Lumaris::Ironpact {
class BaseEnemyBehavior;
class RangeEnemyBehaviour;
}  // namespace Lumaris::Ironpact

namespace Lumaris::Enemy {

// Turns toward the player for the kind's aim time, attacks once, and is finished when the attack (or,
// for a kind that reloads, the reload) reports its end.
class AimAndAttackState : public StateBehavior<Ironpact::BaseEnemyBehavior> {
public:
    static constexpr float TURN_SPEED = 10.0f;

    explicit AimAndAttackState(Ironpact::BaseEnemyBehavior* enemy);

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    void SetAimHash(bool aiming);
    bool HasAttacked() const { return hasAttacked; }

    bool IsFinished = false;

private:
    void OnAttackFinished();
    void Unsubscribe();
    bool WaitsForReload() const;

    Ironpact::RangeEnemyBehaviour* rangeEnemy = nullptr;
    double nextAttackTime = 0.0;
    bool hasAttacked = false;
    bool subscribed = false;
    bool subscribedToReload = false;
};

}  // namespace Lumaris::Enemy
