#pragma once

#include "core/state_machine/AbstractStateMachine.h"
#include "engine/reflect/EnumValues.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris::Ironpact {
class BossBomberBehaviour;
}

namespace Lumaris::Enemy::Boss {

enum class State { Hidden = 0, Entering = 1, Idle = 2, Chasing = 3, Shooting = 4, Hitting = 5 };
IRONPACT_ENUM(State, Hidden, Entering, Idle, Chasing, Shooting, Hitting)

// The bomber boss: hidden until the player comes near, then lands and, every frame, idles out of sight,
// kicks at close range, bombs in the middle band and otherwise chases.
class BossStateMachine : public AbstractStateMachine<State> {
public:
    static constexpr float ENTER_DISTANCE = 8.0f;

    State startStateValue = State::Hidden;

    void Awake() override;

private:
    void SetUpStates();
    float DistanceToPlayer() const;

    bool HidingTransition(State& nextState);
    bool TransitionToIdle(State& nextState);
    bool TransitionToKicking(State& nextState);
    bool TransitionToShooting(State& nextState);
    static bool InstantTransitionToChasing(State& nextState);

    // The fight's transitions, in the order every fight state tests them.
    std::vector<StateTransition<State>> FightTransitions(StateTransitionType type);

    Ironpact::BossBomberBehaviour* enemy = nullptr;
};
IRONPACT_REFLECT_FIELDS(BossStateMachine, ::Engine::Field("startState", &BossStateMachine::startStateValue))

}  // namespace Lumaris::Enemy::Boss
