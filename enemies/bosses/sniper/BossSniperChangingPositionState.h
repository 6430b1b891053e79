#pragma once

#include "core/state_machine/StateBehavior.h"
#include "engine/math/Types.h"

namespace Lumaris::Ironpact {
class BossSniperBehavior;
}

namespace Lumaris::Enemy::BossSniper {

// Walks to the next patrol point; finished on arrival while the player is alive. A boss placed with no
// patrol points holds its ground (told once in the log) and fights from there.
class BossSniperChangingPositionState : public StateBehavior<Ironpact::BossSniperBehavior> {
public:
    static constexpr float ARRIVAL_DISTANCE = 1.0f;

    explicit BossSniperChangingPositionState(Ironpact::BossSniperBehavior* boss);

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    int PositionId() const { return positionId; }
    const Engine::Vector3& NextPosition() const { return nextPosition; }

private:
    const int ANIMATOR_SPEED_HASH;
    int positionId = 0;
    Engine::Vector3 nextPosition{0.0f};
    bool noPointsLogged = false;
};

}  // namespace Lumaris::Enemy::BossSniper
