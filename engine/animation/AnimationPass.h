#pragma once

namespace Engine {

class Animator;
class RigConstraint;

// Once a frame, after the routines and before LateUpdate: every enabled animator poses its bones,
// then every rig constraint adjusts the pose (so constraints see this frame's animation).
class AnimationPass {
public:
    static void Join(Animator* animator);
    static void Leave(Animator* animator);
    static void Join(RigConstraint* constraint);
    static void Leave(RigConstraint* constraint);
    static void Run();
};

}  // namespace Engine
