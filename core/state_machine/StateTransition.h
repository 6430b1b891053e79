#pragma once

#include <functional>
#include <utility>

#include "core/state_machine/StateTransitionType.h"

namespace Lumaris {

// A test that may move the machine to another state: when it returns true, the machine switches to the
// state written into nextState.
template <typename T>
class StateTransition {
public:
    using EvaluateDelegate = std::function<bool(T& nextState)>;

    StateTransition(EvaluateDelegate evaluate, StateTransitionType type)
        : transitionType(type), Evaluate(std::move(evaluate)) {}

    StateTransitionType transitionType;
    EvaluateDelegate Evaluate;
};

}  // namespace Lumaris
