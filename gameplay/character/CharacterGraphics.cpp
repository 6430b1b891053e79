/*
 * Translates the character's movement callbacks into animator parameters. Starting and stopping
 * switch the running flag, OnMoving() sets the playback speed while running, and Reload(),
 * Disable() and Activate() share one reset. A missing animator turns each call into a no-op.
 */
#include "gameplay/character/CharacterGraphics.h"

#include "engine/animation/Animator.h"
#include "gameplay/character/CharacterBehaviour.h"

namespace Lumaris::Ironpact {

const int CharacterGraphics::ANIMATOR_MOVEMENT_SPEED = Engine::Animator::StringToHash("Speed");
const int CharacterGraphics::ANIMATOR_RUNNING_HASH = Engine::Animator::StringToHash("IsRunning");
const int CharacterGraphics::ANIMATOR_MOVEMENT_X_HASH = Engine::Animator::StringToHash("MovementX");
const int CharacterGraphics::ANIMATOR_MOVEMENT_Y_HASH = Engine::Animator::StringToHash("MovementY");

void CharacterGraphics::OnMovingStarted() {
    if (Engine::Animator* animator = characterAnimator.Get()) {
        animator->SetBool(ANIMATOR_RUNNING_HASH, true);
    }
}

void CharacterGraphics::OnMovingStoped() {
    if (Engine::Animator* animator = characterAnimator.Get()) {
        animator->SetBool(ANIMATOR_RUNNING_HASH, false);
    }
}

void CharacterGraphics::OnMoving(float speedPercent, const Engine::Vector3& /*direction*/,
                                 bool /*isTargetFound*/) {
    Engine::Animator* animator = characterAnimator.Get();
    const CharacterBehaviour* owner = characterBehaviour.Get();
    if (!animator || !owner) {
        return;
    }
    // The multiplier range comes from the owner's active settings, so it changes with them. With a
    // range of 1 to 2, a speedPercent of 0.5 gives 1.5.
    animator->SetFloat(ANIMATOR_MOVEMENT_SPEED,
                       owner->MovementSettings().AnimationMultiplier.Lerp(speedPercent));
    // The passed direction is ignored: the pair stays at 0 and 1 however the character moves.
    animator->SetFloat(ANIMATOR_MOVEMENT_X_HASH, 0.0f);
    animator->SetFloat(ANIMATOR_MOVEMENT_Y_HASH, 1.0f);
}

void CharacterGraphics::Reload() {
    StopMovementAnimation();
}

void CharacterGraphics::Disable() {
    StopMovementAnimation();
}

void CharacterGraphics::Activate() {
    StopMovementAnimation();
}

void CharacterGraphics::StopMovementAnimation() {
    if (Engine::Animator* animator = characterAnimator.Get()) {
        // Speed returns to the neutral 1, not 0. The running flag is untouched here; in this class
        // only OnMovingStoped() clears it.
        animator->SetFloat(ANIMATOR_MOVEMENT_SPEED, 1.0f);
        animator->SetFloat(ANIMATOR_MOVEMENT_X_HASH, 0.0f);
        animator->SetFloat(ANIMATOR_MOVEMENT_Y_HASH, 0.0f);
    }
}

}  // namespace Lumaris::Ironpact
