#pragma once

#include "core/state_machine/StateBehavior.h"
#include "core/tween/TweenHandle.h"
#include "engine/math/Types.h"

namespace Lumaris::Ironpact {
class BaseEnemyBehavior;
}

namespace Lumaris::Enemy {

// Walks between the enemy's patrol points, pausing at each; stands still with none, or with one it
// already stands on.
class PatrollingState : public StateBehavior<Ironpact::BaseEnemyBehavior> {
public:
    static constexpr float ARRIVAL_DISTANCE = 1.0f;

    explicit PatrollingState(Ironpact::BaseEnemyBehavior* enemy);
    ~PatrollingState() override;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    Engine::Vector3 FirstPoint() const;
    bool IsStationary() const { return isStationary; }
    int PointId() const { return pointId; }

private:
    void GoToPoint();

    int ANIMATOR_SPEED_HASH;
    bool isStationary = true;
    int pointId = 0;
    TweenCaseHandle idleCase;
};

}  // namespace Lumaris::Enemy
