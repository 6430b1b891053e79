#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/state_machine/IStateBehavior.h"
#include "core/state_machine/IStateMachine.h"
#include "core/state_machine/StateTransition.h"
#include "engine/platform/Debug.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Format.h"

namespace Lumaris {

// A component that runs one behaviour per state of the enumeration T and moves between states when a
// transition's test passes: independent tests once per frame, finish tests when the running behaviour
// reports that it is done. Derived machines fill `states` before StartMachine.
template <typename T>
requires std::is_enum_v<T>
class AbstractStateMachine : public Engine::Behaviour, public IStateMachine {
public:
    struct StateCase {
        std::shared_ptr<IStateBehavior> state;
        std::vector<StateTransition<T>> transitions;  // in priority order
    };

    T CurrentState() const { return currentState_; }
    void SetCurrentState(T state) { currentState_ = state; }
    bool IsPlaying() const { return isPlaying_; }
    void SetIsPlaying(bool playing) { isPlaying_ = playing; }

    // Meant for a stopped machine: the state current before is not ended.
    void StartMachine() override {
        isPlaying_ = true;
        currentState_ = startState;
        StartState();
    }

    void StopMachine() override {
        isPlaying_ = false;
        EndState();
    }

    int GetCurentState() const override { return static_cast<int>(currentState_); }

    void Update() override {
        if (!isPlaying_) {
            return;
        }
        StateCase* stateCase = FindCurrentCase();
        if (!stateCase) {
            return;
        }
        stateCase->state->OnUpdate();
        // OnUpdate may have stopped the machine.
        if (!isPlaying_) {
            return;
        }
        // The walk stays on the case updated above even if a finish inside OnUpdate already switched.
        WalkTransitions(*stateCase, StateTransitionType::Independent);
    }

protected:
    T startState{};
    std::unordered_map<T, StateCase> states;

private:
    void StartState() {
        StateCase* stateCase = FindCurrentCase();
        if (!stateCase) {
            return;
        }
        finishToken_ = stateCase->state->SubscribeOnFinish([this] { OnStateFinished(); });
        stateCase->state->OnStart();
    }

    void EndState() {
        StateCase* stateCase = FindCurrentCase();
        if (!stateCase) {
            return;
        }
        stateCase->state->UnsubscribeFromFinish(finishToken_);
        stateCase->state->OnEnd();
    }

    void ChangeState(T nextState) {
        EndState();
        currentState_ = nextState;
        StartState();
    }

    // Runs inside the behaviour's finish report, wherever that is raised from.
    void OnStateFinished() {
        if (StateCase* stateCase = FindCurrentCase()) {
            WalkTransitions(*stateCase, StateTransitionType::OnFinish);
        }
    }

    // The first passing test of the given type wins. nextState carries over from test to test.
    void WalkTransitions(StateCase& stateCase, StateTransitionType type) {
        T nextState{};
        const std::vector<StateTransition<T>>& transitions = stateCase.transitions;
        for (std::size_t i = 0; i < transitions.size(); ++i) {
            if (transitions[i].transitionType == type && transitions[i].Evaluate(nextState)) {
                ChangeState(nextState);
                return;
            }
        }
    }

    // A state without a case is a setup fault of the derived machine: report it and stop rather than run
    // on in an undefined state.
    StateCase* FindCurrentCase() {
        auto found = states.find(currentState_);
        if (found != states.end()) {
            return &found->second;
        }
        Engine::Debug::LogError(Engine::Format(
            "[StateMachine]: State {0} is not registered in the state machine of '{1}'. The machine has "
            "been stopped.",
            static_cast<int>(currentState_), gameObject() ? gameObject()->name() : std::string()));
        isPlaying_ = false;
        return nullptr;
    }

    T currentState_{};
    bool isPlaying_ = false;
    int finishToken_ = 0;
};

}  // namespace Lumaris
