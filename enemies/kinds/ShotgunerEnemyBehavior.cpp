/*
 * Fires a spread of pellets on the animation's hit event. Shoot rolls the pellet count and one
 * shared aim direction, RollSpread gives each pellet its turn, and the pellets are then steered
 * one by one. The finish event ends the attack, and the reload event only plays a particle.
 */
#include "enemies/kinds/ShotgunerEnemyBehavior.h"

#include "enemies/EnemyShot.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "presentation/audio/AudioController.h"

namespace Lumaris::Ironpact {

namespace {
const int SHOOT_HASH = Engine::Animator::StringToHash("Shoot");
}

void ShotgunerEnemyBehavior::FixedUpdate() {
    BaseEnemyBehavior::FixedUpdate();
    FollowHealthbar();
}

void ShotgunerEnemyBehavior::Attack() {
    if (animatorRef) {
        animatorRef->SetTrigger(SHOOT_HASH);
    }
}

std::vector<float> ShotgunerEnemyBehavior::RollSpread(int pellets) const {
    std::vector<float> angles;
    for (int i = 0; i < pellets; ++i) {
        // The first pellet keeps the exact aim, so one always flies straight at the aim point.
        if (i == 0) {
            angles.push_back(0.0f);
            continue;
        }
        // Side pellets turn by a quarter to a half of the spread: the default 30 gives 7.5 to 15
        // degrees, leaving a gap around the middle one. The next roll picks the side.
        const float angle = Engine::Random::Range(spreadAngle * 0.25f, spreadAngle * 0.5f);
        angles.push_back(Engine::Random::Range(0, 2) == 0 ? -angle : angle);
    }
    return angles;
}

void ShotgunerEnemyBehavior::Shoot() {
    if (!shootPoint || !Target()) {
        return;
    }
    const int pellets = bulletsCount.Random();
    const Engine::Vector3 muzzle = shootPoint->position();
    const Engine::Vector3 direction = EnemyShot::Direction(muzzle, EnemyShot::AimPoint(TargetPosition()));
    // Pellets fly 10 units past the attack distance, so a distance of 12 gives 22; without stats
    // the limit is just 10.
    const float distance = Stats() ? Stats()->AttackDistance() + 10.0f : 10.0f;
    for (float angle : RollSpread(pellets)) {
        Engine::GameObject* pellet =
            EnemyShot::Fire(bulletPrefab.Get(), muzzle, direction, static_cast<float>(GetCurrentDamage()),
                            bulletSpeed, distance);
        if (pellet) {
            pellet->transform()->Rotate(Engine::Vector3{0.0f, angle, 0.0f});
            if (auto* body = pellet->GetComponent<Engine::Rigidbody>()) {
                // Fire was given the unturned direction, so after the rotation the velocity is set
                // again along the new forward; turning the object alone would not change its path.
                body->SetVelocity(pellet->transform()->forward() * bulletSpeed);
            }
        }
    }
    // Flash and sound come once per blast, not once per pellet.
    EnemyShot::PlayParticle(shootParticle.Get());
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->shotShotgun, 1.0f, 1.0f);
    }
}

void ShotgunerEnemyBehavior::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    switch (enemyCallbackType) {
        case EnemyCallbackType::Hit:
            Shoot();
            break;
        case EnemyCallbackType::HitFinish:
            InvokeOnAttackFinished();
            break;
        case EnemyCallbackType::ReloadFinished:
            EnemyShot::PlayParticle(reloadParticle.Get());
            break;
        default:
            break;
    }
}

}  // namespace Lumaris::Ironpact
