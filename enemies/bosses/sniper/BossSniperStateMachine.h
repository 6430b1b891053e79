#pragma once

#include "core/state_machine/AbstractStateMachine.h"
#include "engine/reflect/EnumValues.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"

namespace Lumaris::Ironpact {
class BossSniperBehavior;
}

namespace Lumaris::Enemy::BossSniper {

enum class BossSniperStates { ChangingPosition = 0, Aiming = 1, Shooting = 2 };
IRONPACT_ENUM(BossSniperStates, ChangingPosition, Aiming, Shooting)

// The sniper boss goes from patrol point to patrol point, aiming and shooting once at each.
class BossSniperStateMachine : public AbstractStateMachine<BossSniperStates> {
public:
    BossSniperStates startStateValue = BossSniperStates::ChangingPosition;
    Engine::Ref<Engine::GameObject> GrayRing;

    void Awake() override;

    int ShootCount() const { return shootCount; }

private:
    void HideGrayRing() const;
    bool ChangePosTransition(BossSniperStates& nextState);
    bool AimTransition(BossSniperStates& nextState);
    bool ShootTransition(BossSniperStates& nextState);

    Ironpact::BossSniperBehavior* enemy = nullptr;
    int shootCount = 0;
};
IRONPACT_REFLECT_FIELDS(BossSniperStateMachine,
                        ::Engine::Field("startState", &BossSniperStateMachine::startStateValue),
                        ::Engine::Field("GrayRing", &BossSniperStateMachine::GrayRing))

}  // namespace Lumaris::Enemy::BossSniper
