#pragma once

#include "core/state_machine/StateBehavior.h"
#include "engine/math/Types.h"

namespace Lumaris::Ironpact {
class MeleeEnemyBehaviour;
}

namespace Lumaris::Enemy {

// Chases the player and swings whenever it is in reach and no swing is under way.
class MeleeFollowAttackState : public StateBehavior<Ironpact::MeleeEnemyBehaviour> {
public:
    static constexpr float RETARGET_DISTANCE = 0.1f;

    explicit MeleeFollowAttackState(Ironpact::MeleeEnemyBehaviour* enemy);

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    bool IsAttacking() const { return isAttacking; }

private:
    void OnAttackFinished();
    void Unsubscribe();

    int ANIMATOR_SPEED_HASH;
    Engine::Vector3 cachedTargetPos{0.0f};
    bool isSlowed = false;
    bool isAttacking = false;
    bool subscribed = false;
};

}  // namespace Lumaris::Enemy
