/*
 * Holds the process-wide lists of animators and constraints and runs them from one frame hook.
 * Join and Leave edit the lists and then install or remove the hook, so it exists only while there
 * is something to run. Run poses through the animators first and applies the constraints
 * afterwards.
 */
#include "engine/animation/AnimationPass.h"

#include <algorithm>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/RigConstraint.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

// After every routine of the frame (their order is 0).
constexpr int kAfterRoutines = 1000;

struct PassState {
    std::vector<Animator*> animators;
    std::vector<RigConstraint*> constraints;
    // Zero means that no hook is installed.
    int hook = 0;
};

PassState& State() {
    // Created on first use, so joining does not depend on the initialisation order of other
    // statics.
    static PassState state;
    return state;
}

void UpdateHook() {
    PassState& state = State();
    const bool needed = !state.animators.empty() || !state.constraints.empty();
    if (needed && state.hook == 0) {
        state.hook = Runtime::AddHook(FramePhase::Routines, &AnimationPass::Run, kAfterRoutines);
    } else if (!needed && state.hook != 0) {
        Runtime::RemoveHook(state.hook);
        state.hook = 0;
    }
}

template <typename T>
void Add(std::vector<T*>& list, T* item) {
    // Joining twice has no further effect, so nothing is evaluated twice in a frame.
    if (std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
    }
    UpdateHook();
}

template <typename T>
void Remove(std::vector<T*>& list, T* item) {
    std::erase(list, item);
    UpdateHook();
}

}  // namespace

void AnimationPass::Join(Animator* animator) {
    Add(State().animators, animator);
}

void AnimationPass::Leave(Animator* animator) {
    Remove(State().animators, animator);
}

void AnimationPass::Join(RigConstraint* constraint) {
    Add(State().constraints, constraint);
}

void AnimationPass::Leave(RigConstraint* constraint) {
    Remove(State().constraints, constraint);
}

void AnimationPass::Run() {
    // Copies: event receivers may enable, disable or destroy animators and constraints.
    const std::vector<Animator*> animators = State().animators;
    for (Animator* animator : animators) {
        const auto& live = State().animators;
        // Only the pointer is compared, so an animator that left during an earlier call is not
        // dereferenced. This relies on animators leaving before they are destroyed.
        if (std::find(live.begin(), live.end(), animator) != live.end()) {
            animator->EvaluateFrame();
        }
    }
    // Copied only after the animators have run, so a constraint that joins from an animation event
    // still applies this frame, whereas an animator that joins then waits for the next one.
    const std::vector<RigConstraint*> constraints = State().constraints;
    for (RigConstraint* constraint : constraints) {
        const auto& live = State().constraints;
        if (std::find(live.begin(), live.end(), constraint) != live.end()) {
            constraint->Apply();
        }
    }
}

}  // namespace Engine
