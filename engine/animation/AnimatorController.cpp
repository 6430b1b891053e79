/*
 * Validates a controller description before it is run, by walking it from the parameters down
 * through layers, states and transitions. Names are the only links between these parts, so each
 * parameter or state reference is searched for by exact, case-sensitive match. The first mismatch
 * throws and ends the walk. Nothing is changed or cached, so a controller edited afterwards needs
 * a new check. Clip names are not checked, since the controller holds no clips to compare them
 * with.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

// Linear search; with duplicate names the first parameter wins. The pointer leads into the
// controller's own vector, so it holds only while that vector is unchanged.
const AnimatorParameter* FindParameter(const AnimatorController& controller, const std::string& name) {
    for (const AnimatorParameter& parameter : controller.parameters) {
        if (parameter.name == name) {
            return &parameter;
        }
    }
    return nullptr;
}

// `where` prefixes each message with the place, for example: layer "Base", state "Idle":
// transition to the unknown state "Run".
void CheckTransitions(const AnimatorController& controller, const AnimatorLayer& layer,
                      const std::vector<AnimatorTransition>& transitions, const std::string& where) {
    for (const AnimatorTransition& transition : transitions) {
        // Only this layer's states are searched, so a state of the same name in another layer does
        // not count. A state may name itself.
        const bool known =
            std::any_of(layer.states.begin(), layer.states.end(),
                        [&](const AnimatorState& state) { return state.name == transition.destination; });
        if (!known) {
            throw std::invalid_argument(where + ": transition to the unknown state \"" +
                                        transition.destination + "\"");
        }
        for (const AnimatorCondition& condition : transition.conditions) {
            const AnimatorParameter* parameter = FindParameter(controller, condition.parameter);
            if (!parameter) {
                throw std::invalid_argument(where + ": condition on the unknown parameter \"" +
                                            condition.parameter + "\"");
            }
            // These spellings are the accepted file words; a mode added elsewhere must be added
            // here too, or controllers using it are rejected.
            static const char* const kModes[] = {"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};
            if (std::find(std::begin(kModes), std::end(kModes), condition.mode) == std::end(kModes)) {
                throw std::invalid_argument(where + ": unknown condition mode \"" + condition.mode + "\"");
            }
        }
    }
}

}  // namespace

// Parameter types are checked before any layer, so a bad type is reported ahead of every layer
// error.
void AnimatorController::Check() const {
    for (const AnimatorParameter& parameter : parameters) {
        static const char* const kTypes[] = {"Float", "Int", "Bool", "Trigger"};
        if (std::find(std::begin(kTypes), std::end(kTypes), parameter.type) == std::end(kTypes)) {
            throw std::invalid_argument("parameter \"" + parameter.name + "\": unknown type \"" +
                                        parameter.type + "\" (Float, Int, Bool or Trigger)");
        }
    }
    if (layers.empty()) {
        throw std::invalid_argument("an animator controller needs at least one layer");
    }
    for (const AnimatorLayer& layer : layers) {
        const std::string where = "layer \"" + layer.name + "\"";
        if (layer.blending != "Override" && layer.blending != "Additive") {
            throw std::invalid_argument(where + ": unknown blending \"" + layer.blending +
                                        "\" (Override or Additive)");
        }
        if (layer.states.empty()) {
            throw std::invalid_argument(where + " has no states");
        }
        for (const AnimatorState& state : layer.states) {
            const std::string stateWhere = where + ", state \"" + state.name + "\"";
            // The blend tree is optional and is tested first; a tree that is present must name a
            // parameter, as an empty name is looked up like any other.
            if (state.blendTree && !FindParameter(*this, state.blendTree->parameter)) {
                throw std::invalid_argument(stateWhere + ": blend tree on the unknown parameter \"" +
                                            state.blendTree->parameter + "\"");
            }
            // Here an empty name means no speed parameter and passes.
            if (!state.speedParameter.empty() && !FindParameter(*this, state.speedParameter)) {
                throw std::invalid_argument(stateWhere + ": unknown speed parameter \"" +
                                            state.speedParameter + "\"");
            }
            CheckTransitions(*this, layer, state.transitions, stateWhere);
        }
        // Any-state transitions belong to the layer rather than a state, so they are checked once
        // per layer, against the same list of states.
        CheckTransitions(*this, layer, layer.anyStateTransitions, where + ", any state");
        // An empty default state is allowed; only a name that is given must match a state of this
        // layer.
        if (!layer.defaultState.empty() &&
            std::none_of(layer.states.begin(), layer.states.end(),
                         [&](const AnimatorState& state) { return state.name == layer.defaultState; })) {
            throw std::invalid_argument(where + ": unknown default state \"" + layer.defaultState + "\"");
        }
    }
}

}  // namespace Engine
