/*
 * Runs the sniper's aim as two chained timers, yellow then red, and signals the end through
 * InvokeOnFinished. Meanwhile OnUpdate turns the sniper and aims the laser, and OnEnd cancels the
 * timers and switches the laser off.
 */
#include "enemies/states/SniperAimState.h"

#include "core/tween/Tween.h"
#include "enemies/kinds/SniperEnemyBehavior.h"
#include "engine/math/Quaternions.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/Time.h"

namespace Lumaris::Enemy {

namespace {
const int AIM_HASH = Engine::Animator::StringToHash("Aim");
}

SniperAimState::SniperAimState(Ironpact::SniperEnemyBehavior* enemy) : StateBehavior(enemy) {}

SniperAimState::~SniperAimState() {
    // Both timer callbacks capture this, so neither may fire after destruction.
    delayedCase.KillActive();
}

void SniperAimState::OnStart() {
    Ironpact::SniperEnemyBehavior* sniper = Target();
    isYellow = true;
    sniper->EnableLaser();
    delayedCase.KillActive();
    // The red timer replaces the yellow one in the same handle, so one KillActive cancels
    // whichever stage is pending.
    delayedCase = Tween::DelayedCall(sniper->YellowAimingDuration(), [this] {
        isYellow = false;
        Target()->MakeLaserRed();
        delayedCase = Tween::DelayedCall(Target()->RedAimingDuration(), [this] { InvokeOnFinished(); });
    });
    startAimingTime = Engine::Time::time;
    if (Engine::Animator* animator = sniper->Animator()) {
        animator->SetBool(AIM_HASH, true);
    }
}

void SniperAimState::OnUpdate() {
    Ironpact::SniperEnemyBehavior* sniper = Target();
    // Once red, a sniper with IsRedStatic keeps its last facing, which gives the player time to
    // step out of the line.
    if (isYellow || !sniper->IsRedStatic()) {
        const Engine::Vector3 direction =
            Engine::Vectors::Normalized(sniper->TargetPosition() - sniper->Position());
        if (direction != Engine::Vector3{0.0f}) {
            sniper->SetRotation(Engine::Quaternions::Lerp(sniper->Rotation(),
                                                          Engine::Quaternions::LookRotation(direction),
                                                          Engine::Time::deltaTime * TURN_SPEED));
        }
    }
    if (Engine::Time::time > startAimingTime + LASER_DELAY) {
        sniper->AimLaser();
    }
}

void SniperAimState::OnEnd() {
    delayedCase.KillActive();
    Target()->DisableLaser();
    if (Engine::Animator* animator = Target()->Animator()) {
        animator->SetBool(AIM_HASH, false);
    }
}

}  // namespace Lumaris::Enemy
