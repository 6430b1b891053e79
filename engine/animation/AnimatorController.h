#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Engine {

// The description an Animator runs: parameters, layers, states and transitions. Clips are named; the
// animator finds them among its clips (or its override clips). Kinds are words in files:
//   parameter type  Float, Int, Bool, Trigger
//   condition mode  If, IfNot (bools and triggers), Greater, Less (numbers), Equals, NotEqual (ints)
//   layer blending  Override, Additive
struct AnimatorParameter {
    std::string name;
    std::string type = "Float";
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    std::string parameter;
    std::string mode = "If";
    float threshold = 0.0f;
};

// To `destination` (a state of the same layer) once every condition holds and, with an exit time,
// once the source has played that far (normalised; below 1 it is checked in every loop). The
// cross-fade lasts `duration` seconds, or that share of the source's length when not fixed; the
// destination starts at normalised time `offset`.
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.1f;
    bool hasFixedDuration = true;
    float offset = 0.0f;
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct BlendTreeChild {
    std::string clip;
    float threshold = 0.0f;
};

// Clips blended by one float parameter between the thresholds of their neighbours.
struct BlendTree1D {
    std::string parameter;
    std::vector<BlendTreeChild> children;
};

// A clip or a blend tree, played at `speed` (times the float `speedParameter` when named).
struct AnimatorState {
    std::string name;
    std::string clip;
    std::optional<BlendTree1D> blendTree;
    float speed = 1.0f;
    std::string speedParameter;
    std::vector<AnimatorTransition> transitions;
};

// The mask names the paths (below the animator's object) of the bones the layer may move, each with
// everything below it; an empty mask lets it move every bone.
struct AnimatorLayer {
    std::string name;
    float weight = 1.0f;
    std::string blending = "Override";
    std::vector<std::string> mask;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // Throws std::invalid_argument naming the first unknown kind, missing state or parameter.
    void Check() const;
};

IRONPACT_REFLECT(AnimatorParameter, name, type, defaultFloat, defaultInt, defaultBool)
IRONPACT_REFLECT(AnimatorCondition, parameter, mode, threshold)
IRONPACT_REFLECT(AnimatorTransition, destination, conditions, hasExitTime, exitTime, duration,
                 hasFixedDuration, offset, canTransitionToSelf)
IRONPACT_REFLECT(BlendTreeChild, clip, threshold)
IRONPACT_REFLECT(BlendTree1D, parameter, children)
IRONPACT_REFLECT(AnimatorState, name, clip, blendTree, speed, speedParameter, transitions)
IRONPACT_REFLECT(AnimatorLayer, name, weight, blending, mask, defaultState, states, anyStateTransitions)
IRONPACT_REFLECT(AnimatorController, name, parameters, layers)

}  // namespace Engine
