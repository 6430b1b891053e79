/*
 * Runs the sniper boss through a loop of three states: move, aim, shoot, then move again. Awake
 * builds the states around one shared boss behaviour and pairs each with a transition of type
 * OnFinish. Every transition names the next state and returns true, so none of them holds the boss
 * back.
 */
#include "enemies/bosses/sniper/BossSniperStateMachine.h"

#include "enemies/bosses/BossSniperBehavior.h"
#include "enemies/bosses/sniper/BossSniperAimState.h"
#include "enemies/bosses/sniper/BossSniperAttackState.h"
#include "enemies/bosses/sniper/BossSniperChangingPositionState.h"

namespace Lumaris::Enemy::BossSniper {

using Ironpact::BossSniperBehavior;

void BossSniperStateMachine::Awake() {
    // Fetched first because the three state constructors below take this pointer.
    enemy = GetComponent<BossSniperBehavior>();
    // The starting state set on the component is handed to the inherited field here, before the
    // state table is filled.
    startState = startStateValue;
    using Type = StateTransitionType;
    changePosState = std::make_shared<BossSniperChangingPositionState>(enemy);
    aimState = std::make_shared<BossSniperAimState>(enemy);
    attackState = std::make_shared<BossSniperAttackState>(enemy);
    states[BossSniperStates::ChangingPosition] = {
        changePosState,
        {{[this](BossSniperStates& next) { return ChangePosTransition(next); }, Type::OnFinish}}};
    states[BossSniperStates::Aiming] = {
        aimState, {{[this](BossSniperStates& next) { return AimTransition(next); }, Type::OnFinish}}};
    states[BossSniperStates::Shooting] = {
        attackState, {{[this](BossSniperStates& next) { return ShootTransition(next); }, Type::OnFinish}}};
}

// The ring is optional: with no object assigned this does nothing.
void BossSniperStateMachine::HideGrayRing() const {
    if (Engine::GameObject* ring = GrayRing.Get()) {
        ring->SetActive(false);
    }
}

bool BossSniperStateMachine::ChangePosTransition(BossSniperStates& nextState) {
    HideGrayRing();
    nextState = BossSniperStates::Aiming;
    return true;
}

bool BossSniperStateMachine::AimTransition(BossSniperStates& nextState) {
    // The ring is hidden again on the way out of aiming, in case it was shown since the move
    // ended.
    HideGrayRing();
    nextState = BossSniperStates::Shooting;
    return true;
}

// The count never leaves 0, so every shot is followed by a move to the next point.
bool BossSniperStateMachine::ShootTransition(BossSniperStates& nextState) {
    if (shootCount == 0) {
        nextState = BossSniperStates::ChangingPosition;
    } else {
        ++shootCount;
        nextState = BossSniperStates::Aiming;
    }
    return true;
}

}  // namespace Lumaris::Enemy::BossSniper
