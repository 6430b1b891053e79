/*
 * Adds a growing start, a short stun and trail handling to the base bullet. Launch starts a scale
 * tween on the pellet's own transform, and OnDisable stops it along with the base's timer.
 */
#include "gameplay/projectiles/ShotgunBulletBehavior.h"

#include "core/tween/TransformTweenCases.h"
#include "enemies/IEnemyBehavior.h"
#include "engine/scene/Transform.h"
#include "gameplay/projectiles/CombatEffects.h"

namespace Lumaris::Ironpact {

void ShotgunBulletBehavior::Initialise(float newDamage, float newSpeed, IEnemyBehavior* target,
                                       float autoDisableTime, bool disableOnHit) {
    PlayerBulletBehavior::Initialise(newDamage, newSpeed, target, autoDisableTime, disableOnHit);
    ClearTrail();
    // The previous growth must stop before the scale is reset, or two tweens would drive the same
    // transform.
    scaleTweenCase.KillActive();
    // Starts at a tenth of full size and reaches 1 in 0.25 s; the cubic ease-in keeps it small at
    // first.
    transform()->SetLocalScale(Engine::Vector3{0.1f});
    scaleTweenCase = TransformTweenCases::DOScale(this, 1.0f, 0.25f).SetEasing(Ease::Type::CubicIn);
}

void ShotgunBulletBehavior::OnDisable() {
    PlayerBulletBehavior::OnDisable();
    scaleTweenCase.KillActive();
}

std::string ShotgunBulletBehavior::MissingReference() const {
    return trailRenderer ? std::string() : "a pellet needs its trail renderer";
}

void ShotgunBulletBehavior::OnEnemyHitted(IEnemyBehavior& enemy) {
    CombatEffects::PlayAt(PARTICLE_HIT_HASH, transform()->position());
    // Runs after the base has dealt damage, so the enemy may already be dead.
    enemy.Stun(STUN_DURATION);
    ClearTrail();
}

void ShotgunBulletBehavior::OnObstacleHitted() {
    PlayerBulletBehavior::OnObstacleHitted();
    CombatEffects::PlayAt(PARTICLE_WALL_HIT_HASH, transform()->position());
    ClearTrail();
}

void ShotgunBulletBehavior::ClearTrail() {
    if (trailRenderer) {
        trailRenderer->Clear();
    }
}

}  // namespace Lumaris::Ironpact
