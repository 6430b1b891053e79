#pragma once

#include "core/state_machine/StateBehavior.h"
#include "core/tween/TweenHandle.h"

namespace Lumaris::Ironpact {
class SniperEnemyBehavior;
}

namespace Lumaris::Enemy {

// The sniper's warning: a yellow laser that follows the player, then a red one (fixed for a sniper whose
// red aim holds still), then finished.
class SniperAimState : public StateBehavior<Ironpact::SniperEnemyBehavior> {
public:
    static constexpr float TURN_SPEED = 5.0f;
    static constexpr float LASER_DELAY = 0.25f;

    explicit SniperAimState(Ironpact::SniperEnemyBehavior* enemy);
    ~SniperAimState() override;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    bool IsYellow() const { return isYellow; }

private:
    bool isYellow = true;
    TweenCaseHandle delayedCase;
    double startAimingTime = 0.0;
};

}  // namespace Lumaris::Enemy
