#pragma once

#include "core/state_machine/StateBehavior.h"
#include "engine/math/Types.h"

namespace Lumaris::Ironpact {
class BaseEnemyBehavior;
}

namespace Lumaris::Enemy {

// Runs after the player, re-aiming when it moved away from where it was last seen.
class FollowingState : public StateBehavior<Ironpact::BaseEnemyBehavior> {
public:
    static constexpr float RETARGET_DISTANCE = 0.5f;

    explicit FollowingState(Ironpact::BaseEnemyBehavior* enemy);

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

private:
    int ANIMATOR_SPEED_HASH;
    Engine::Vector3 cachedTargetPos{0.0f};
    bool isSlowed = false;
};

}  // namespace Lumaris::Enemy
