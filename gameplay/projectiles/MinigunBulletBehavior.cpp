/*
 * Adds hit effects and trail handling to the base bullet, which does the flying, the damage and
 * the switching off. The trail is cleared at launch and again after a hit.
 */
#include "gameplay/projectiles/MinigunBulletBehavior.h"

#include "enemies/IEnemyBehavior.h"
#include "engine/scene/Transform.h"
#include "gameplay/projectiles/CombatEffects.h"

namespace Lumaris::Ironpact {

void MinigunBulletBehavior::Initialise(float newDamage, float newSpeed, IEnemyBehavior* target,
                                       float autoDisableTime, bool disableOnHit) {
    PlayerBulletBehavior::Initialise(newDamage, newSpeed, target, autoDisableTime, disableOnHit);
    // The bullet is reused, so points left in the trail would draw a streak from where it last
    // ended to the new muzzle.
    ClearTrail();
}

std::string MinigunBulletBehavior::MissingReference() const {
    return trailRenderer ? std::string() : "a bullet needs its trail renderer";
}

void MinigunBulletBehavior::OnEnemyHitted(IEnemyBehavior& /*enemy*/) {
    // The base has already dealt the damage by now.
    CombatEffects::PlayAt(PARTICLE_HIT_HASH, transform()->position());
    ClearTrail();
}

void MinigunBulletBehavior::OnObstacleHitted() {
    PlayerBulletBehavior::OnObstacleHitted();
    CombatEffects::PlayAt(PARTICLE_WAll_HIT_HASH, transform()->position());
    ClearTrail();
}

void MinigunBulletBehavior::ClearTrail() {
    if (trailRenderer) {
        trailRenderer->Clear();
    }
}

}  // namespace Lumaris::Ironpact
