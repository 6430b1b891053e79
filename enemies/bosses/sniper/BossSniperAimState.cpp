/*
 * Times the sniper's warning: yellow, then red, then finished, while the boss turns and the laser
 * is retraced.
 */
#include "enemies/bosses/sniper/BossSniperAimState.h"

#include "core/tween/Tween.h"
#include "enemies/bosses/BossSniperBehavior.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternions.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/Time.h"
#include "gameplay/character/ICharacterBehaviour.h"

namespace Lumaris::Enemy::BossSniper {

BossSniperAimState::BossSniperAimState(Ironpact::BossSniperBehavior* enemy)
    : StateBehavior(enemy), boss(enemy) {}

void BossSniperAimState::OnStart() {
    isAimingFinished = false;
    isYellow = true;
    boss->ClearLaserHitPoints();
    boss->MakeLaserYellow();
    // A timer left from an earlier aim would change this one's colour too early.
    delayedCase.KillActive();
    delayedCase = Tween::DelayedCall(boss->YellowLaserAinimgDuration(), [this] {
        isYellow = false;
        boss->MakeLaserRed();
        // The same handle now holds the red timer, so killing it stops whichever stage is pending.
        // With 1 and 0.5 seconds, aiming finishes after 1.5.
        delayedCase = Tween::DelayedCall(boss->RedLaserAimingDuration(), [this] { isAimingFinished = true; });
    });
    startAimingTime = static_cast<float>(Engine::Time::time);
    boss->Animator()->SetBool("Aim", true);
}

void BossSniperAimState::OnUpdate() {
    if (isYellow || boss->CanAimDuringRedLaserStage()) {
        const Engine::Vector3 direction =
            Engine::Vectors::Normalized(boss->TargetPosition() - boss->Position());
        const Engine::Quaternion look = Engine::Quaternions::LookRotation(direction);
        // Covers a share of the remaining turn: at 0.02 seconds a frame, a tenth, so the turn
        // slows as it nears the player.
        boss->SetRotation(
            Engine::Quaternions::Lerp(boss->Rotation(), look, Engine::Time::deltaTime * TURN_SPEED));
    }
    if (static_cast<float>(Engine::Time::time) > startAimingTime + TRACE_DELAY) {
        boss->AimLaser();
    }
    if (isAimingFinished && !Ironpact::ICharacterBehaviour::IsLiveDead()) {
        InvokeOnFinished();
    }
}

void BossSniperAimState::OnEnd() {
    delayedCase.KillActive();
    boss->DisableLaser();
    boss->Animator()->SetBool("Aim", false);
}

}  // namespace Lumaris::Enemy::BossSniper
