#pragma once

#include <string>

#include "core/tween/TweenHandle.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Animator;
class Rig;
class Transform;
class Ragdoll;
}  // namespace Engine

namespace Lumaris {

// Plays the humanoid through its life in the models test scene: it jumps in, idles, runs a circle,
// shoots with its hand on the gun and its chest toward the target, is hit, dies and falls as a
// ragdoll. Every change of base state and every step is logged ("Models: ...").
class ModelsShowcase : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Rig> handRig;
    Engine::Ref<Engine::Ragdoll> ragdoll;
    Engine::Ref<Engine::Transform> character;

    void Start() override;
    void Update() override;

private:
    enum class Step { JumpIn, Idle, Run, Shoot, Hit, Die, Ragdoll };

    void Enter(Step step, const std::string& message);
    void LogStateChange();
    void FadeRig(float weight);
    void RunCircle();

    Step step_ = Step::JumpIn;
    float elapsed_ = 0.0f;
    std::string loggedState_;
    TweenCaseHandle rigFade_;
};

}  // namespace Lumaris
