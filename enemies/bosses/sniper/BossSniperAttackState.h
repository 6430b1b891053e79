#pragma once

#include "core/state_machine/StateBehavior.h"

namespace Lumaris::Ironpact {
class BossSniperBehavior;
}

namespace Lumaris::Enemy::BossSniper {

// One shot; finished when the boss reports the attack's end.
class BossSniperAttackState : public StateBehavior<Ironpact::BossSniperBehavior> {
public:
    using StateBehavior::StateBehavior;

    void OnStart() override;
    void OnEnd() override;

private:
    int attackFinishedToken = 0;
};

}  // namespace Lumaris::Enemy::BossSniper
