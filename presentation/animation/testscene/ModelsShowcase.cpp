/*
 * Plays a timed script on one humanoid: Update adds up delta time and advances a step machine by
 * at most one step per frame, so a long frame delays later steps but never skips one. Steps drive
 * the animator, fade the hand rig through a tween and finally hand the body to the ragdoll. Base
 * states are logged separately from steps, because the animator changes state through its own
 * transitions.
 */
#include "presentation/animation/testscene/ModelsShowcase.h"

#include <cmath>

#include "core/tween/Tween.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/model/Ragdoll.h"
#include "engine/platform/Debug.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Lumaris {

namespace {

// Seconds into the scene at which each step begins.
constexpr float kIdleAt = 0.9f;
constexpr float kRunAt = 1.3f;
constexpr float kShootAt = 3.3f;
constexpr float kHitAt = 4.8f;
constexpr float kDieAt = 5.6f;
constexpr float kRagdollAt = 6.1f;

constexpr float kCircleRadius = 0.7f;
// 3.3 - 1.3 = 2 seconds, so one lap ends just as the shooting begins.
constexpr float kRunSeconds = kShootAt - kRunAt;
constexpr const char* kBaseStates[] = {"Idle", "Run", "Jump", "Hit", "Grunt", "Death"};

}  // namespace

void ModelsShowcase::Start() {
    if (Engine::Animator* playing = animator.Get()) {
        playing->SetTrigger("Jump");
    }
    Engine::Debug::Log("Models: jump in");
}

void ModelsShowcase::Enter(Step step, const std::string& message) {
    step_ = step;
    Engine::Debug::Log("Models: " + message);
}

void ModelsShowcase::FadeRig(float weight) {
    // Ends the previous fade first, or two tweens would write the same weight.
    rigFade_.KillActive();
    Engine::Rig* rig = handRig.Get();
    if (!rig) {
        return;
    }
    // The lambda holds a Ref instead of the raw pointer, so a rig destroyed during the fade is
    // skipped.
    Engine::Ref<Engine::Rig> target = rig;
    rigFade_ = Tween::DoFloat(rig->weight, weight, 0.2f, [target](float value) {
        if (Engine::Rig* alive = target.Get()) {
            alive->weight = value;
        }
    });
}

void ModelsShowcase::LogStateChange() {
    const Engine::Animator* playing = animator.Get();
    if (!playing || !playing->enabled()) {
        return;
    }
    const Engine::AnimatorStateInfo info = playing->GetCurrentAnimatorStateInfo(0);
    for (const char* name : kBaseStates) {
        // Logs only when the state differs from the last one logged, so a state held for many
        // frames gives one line.
        if (info.IsName(name) && loggedState_ != name) {
            loggedState_ = name;
            Engine::Debug::Log(std::string("Models: state ") + name);
        }
    }
}

// Around a circle whose rightmost point is where the humanoid stands, facing along the circle.
void ModelsShowcase::RunCircle() {
    Engine::Transform* body = character.Get();
    if (!body) {
        return;
    }
    // At 2.3 seconds half the lap is done: the angle is pi, the position (-1.4, 0, 0) and the
    // facing (0, 0, -1). The clamp makes a late last frame end exactly at the starting point.
    const float angle = 2.0f * glm::pi<float>() * std::min((elapsed_ - kRunAt) / kRunSeconds, 1.0f);
    body->SetPosition(
        {kCircleRadius * std::cos(angle) - kCircleRadius, 0.0f, kCircleRadius * std::sin(angle)});
    body->SetForward({-std::sin(angle), 0.0f, std::cos(angle)});
}

void ModelsShowcase::Update() {
    elapsed_ += Engine::Time::deltaTime;
    Engine::Animator* playing = animator.Get();
    if (!playing) {
        return;
    }
    const int shooting = playing->GetLayerIndex("Shooting");
    if (step_ == Step::JumpIn && elapsed_ >= kIdleAt) {
        Enter(Step::Idle, "idle");
    } else if (step_ == Step::Idle && elapsed_ >= kRunAt) {
        playing->SetBool("IsRunning", true);
        Enter(Step::Run, "run");
    } else if (step_ == Step::Run) {
        // Moves before the time check, so the clamped final position is applied before shooting
        // starts.
        RunCircle();
        if (elapsed_ >= kShootAt) {
            playing->SetBool("IsRunning", false);
            playing->Play("ShotLoop", shooting, 0.0f);
            FadeRig(1.0f);
            Enter(Step::Shoot, "shoot");
        }
    } else if (step_ == Step::Shoot && elapsed_ >= kHitAt) {
        playing->Play("Empty", shooting, 0.0f);
        FadeRig(0.0f);
        playing->SetTrigger("Hit");
        Enter(Step::Hit, "hit");
    } else if (step_ == Step::Hit && elapsed_ >= kDieAt) {
        playing->SetTrigger("Die");
        Enter(Step::Die, "die");
    } else if (step_ == Step::Die && elapsed_ >= kRagdollAt) {
        // Has to run while the animator is enabled; the call at the end of Update returns early
        // once it is disabled.
        LogStateChange();
        // A fade still running would overwrite the zero set below.
        rigFade_.KillActive();
        if (Engine::Rig* rig = handRig.Get()) {
            rig->weight = 0.0f;
        }
        // Disabled before the ragdoll starts, so the animation does not compete with physics for
        // the bones.
        playing->SetEnabled(false);
        if (Engine::Ragdoll* body = ragdoll.Get(); body && character) {
            body->ActivateWithForce(character->position() + character->forward(), 150.0f, 100.0f);
        }
        Enter(Step::Ragdoll, "ragdoll");
    }
    LogStateChange();
}

}  // namespace Lumaris
