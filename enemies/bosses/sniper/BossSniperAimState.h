#pragma once

#include "core/state_machine/StateBehavior.h"
#include "core/tween/TweenHandle.h"

namespace Lumaris::Ironpact {
class BossSniperBehavior;
}

namespace Lumaris::Enemy::BossSniper {

// A yellow then red ricocheting laser warns of the shot; the boss turns to the player while it may,
// and traces the laser every frame after the first quarter second.
class BossSniperAimState : public StateBehavior<Ironpact::BossSniperBehavior> {
public:
    static constexpr float TRACE_DELAY = 0.25f;
    static constexpr float TURN_SPEED = 5.0f;

    explicit BossSniperAimState(Ironpact::BossSniperBehavior* enemy);
    // The pending colour change calls back into this state.
    ~BossSniperAimState() override { delayedCase.KillActive(); }

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    bool IsYellow() const { return isYellow; }

private:
    Ironpact::BossSniperBehavior* boss;
    bool isYellow = false;
    TweenCaseHandle delayedCase;
    float startAimingTime = 0.0f;
    bool isAimingFinished = false;
};

}  // namespace Lumaris::Enemy::BossSniper
