/*
 * Chooses what the bomber boss does from its distance to the player. Awake builds a table of
 * states with their transitions; the hidden state has its own test, and the others share one
 * ordered list. Independent transitions can cut a state short, while OnFinish ones wait until it
 * reports its end.
 */
#include "enemies/bosses/bomber/BossStateMachine.h"

#include <limits>

#include "enemies/bosses/BossBomberBehaviour.h"
#include "enemies/bosses/bomber/ChasingState.h"
#include "enemies/bosses/bomber/EnteringState.h"
#include "enemies/bosses/bomber/IdleState.h"
#include "enemies/bosses/bomber/KikkingState.h"
#include "enemies/bosses/bomber/ShootingState.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/Transform.h"

namespace Lumaris::Enemy::Boss {

using Ironpact::BossBomberBehaviour;

void BossStateMachine::Awake() {
    // Must come before SetUpStates, which copies this pointer into the states.
    enemy = GetComponent<BossBomberBehaviour>();
    startState = startStateValue;
    SetUpStates();
}

void BossStateMachine::SetUpStates() {
    using Type = StateTransitionType;
    // The plain base state does nothing; hiding is just waiting for the transition.
    states[State::Hidden] = {std::make_shared<StateBehavior<BossBomberBehaviour>>(enemy),
                             {{[this](State& next) { return HidingTransition(next); }, Type::Independent}}};
    states[State::Entering] = {std::make_shared<EnteringState>(enemy), FightTransitions(Type::OnFinish)};
    states[State::Idle] = {std::make_shared<IdleState>(enemy), FightTransitions(Type::Independent)};
    states[State::Chasing] = {std::make_shared<ChasingState>(enemy), FightTransitions(Type::Independent)};
    states[State::Hitting] = {std::make_shared<KikkingState>(enemy), FightTransitions(Type::OnFinish)};
    states[State::Shooting] = {std::make_shared<ShootingState>(enemy), FightTransitions(Type::OnFinish)};
}

std::vector<StateTransition<State>> BossStateMachine::FightTransitions(StateTransitionType type) {
    // The order is the priority: sight is tested before the kick and the bombing band. Chasing
    // accepts unconditionally, so it has to stay last, or the tests after it would never count.
    return {{[this](State& next) { return TransitionToIdle(next); }, type},
            {[this](State& next) { return TransitionToKicking(next); }, type},
            {[this](State& next) { return TransitionToShooting(next); }, type},
            {[](State& next) { return InstantTransitionToChasing(next); }, type}};
}

float BossStateMachine::DistanceToPlayer() const {
    if (!enemy || !enemy->Target()) {
        // With no target the boss stays hidden, or idles once fighting, since infinity exceeds any
        // finite vision range.
        return std::numeric_limits<float>::infinity();
    }
    return Engine::Vectors::Distance(transform()->position(), enemy->TargetPosition());
}

bool BossStateMachine::HidingTransition(State& nextState) {
    if (DistanceToPlayer() >= ENTER_DISTANCE) {
        return false;
    }
    // This test has a side effect: it starts the entrance, so it may run to success only when the
    // transition is really taken.
    enemy->Enter();
    nextState = State::Entering;
    return true;
}

bool BossStateMachine::TransitionToIdle(State& nextState) {
    // Written even when the test fails, so nextState means something only if the result is true.
    nextState = State::Idle;
    return DistanceToPlayer() > enemy->VisionRange();
}

bool BossStateMachine::TransitionToKicking(State& nextState) {
    nextState = State::Hitting;
    return DistanceToPlayer() < enemy->KickDistance();
}

bool BossStateMachine::TransitionToShooting(State& nextState) {
    nextState = State::Shooting;
    const float distance = DistanceToPlayer();
    return enemy->AttackDistanceMin() < distance && distance <= enemy->AttackDistanceMax();
}

bool BossStateMachine::InstantTransitionToChasing(State& nextState) {
    nextState = State::Chasing;
    return true;
}

}  // namespace Lumaris::Enemy::Boss
