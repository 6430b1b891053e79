/*
 * Declares the state machine that drives the sniper boss. The starting state and the ring object
 * are exposed through reflection, while the states themselves are created in Awake. Each state is
 * also kept under its concrete type, which lets ChangePosState hand out the patrol state directly.
 */
#pragma once

#include "core/state_machine/AbstractStateMachine.h"
#include "engine/reflect/EnumValues.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Ref.h"

namespace Lumaris::Ironpact {
class BossSniperBehavior;
}

namespace Lumaris::Enemy::BossSniper {

// Forward declarations are enough for the shared_ptr members; the full types are needed where
// Awake creates the objects.
class BossSniperChangingPositionState;
class BossSniperAimState;
class BossSniperAttackState;

enum class BossSniperStates { ChangingPosition = 0, Aiming = 1, Shooting = 2 };
IRONPACT_ENUM(BossSniperStates, ChangingPosition, Aiming, Shooting)

// The sniper boss goes from patrol point to patrol point, aiming and shooting once at each.
class BossSniperStateMachine : public AbstractStateMachine<BossSniperStates> {
public:
    // Read once, in Awake; a later change does not reach the running machine.
    BossSniperStates startStateValue = BossSniperStates::ChangingPosition;
    Engine::Ref<Engine::GameObject> GrayRing;

    void Awake() override;

    int ShootCount() const { return shootCount; }
    // Dereferences the pointer, so call it only after Awake has run.
    const BossSniperChangingPositionState& ChangePosState() const { return *changePosState; }

private:
    void HideGrayRing() const;
    bool ChangePosTransition(BossSniperStates& nextState);
    bool AimTransition(BossSniperStates& nextState);
    bool ShootTransition(BossSniperStates& nextState);

    Ironpact::BossSniperBehavior* enemy = nullptr;
    std::shared_ptr<BossSniperChangingPositionState> changePosState;
    std::shared_ptr<BossSniperAimState> aimState;
    std::shared_ptr<BossSniperAttackState> attackState;
    int shootCount = 0;
};
IRONPACT_REFLECT_FIELDS(BossSniperStateMachine,
                        ::Engine::Field("startState", &BossSniperStateMachine::startStateValue),
                        ::Engine::Field("GrayRing", &BossSniperStateMachine::GrayRing))

}  // namespace Lumaris::Enemy::BossSniper
