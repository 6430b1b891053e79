#include "enemies/bosses/sniper/BossSniperStateMachine.h"

#include "enemies/bosses/BossSniperBehavior.h"
#include "enemies/bosses/sniper/BossSniperAimState.h"
#include "enemies/bosses/sniper/BossSniperAttackState.h"
#include "enemies/bosses/sniper/BossSniperChangingPositionState.h"

namespace Lumaris::Enemy::BossSniper {

using Ironpact::BossSniperBehavior;

void BossSniperStateMachine::Awake() {
    enemy = GetComponent<BossSniperBehavior>();
    startState = startStateValue;
    using Type = StateTransitionType;
    states[BossSniperStates::ChangingPosition] = {
        std::make_shared<BossSniperChangingPositionState>(enemy),
        {{[this](BossSniperStates& next) { return ChangePosTransition(next); }, Type::OnFinish}}};
    states[BossSniperStates::Aiming] = {
        std::make_shared<BossSniperAimState>(enemy),
        {{[this](BossSniperStates& next) { return AimTransition(next); }, Type::OnFinish}}};
    states[BossSniperStates::Shooting] = {
        std::make_shared<BossSniperAttackState>(enemy),
        {{[this](BossSniperStates& next) { return ShootTransition(next); }, Type::OnFinish}}};
}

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
