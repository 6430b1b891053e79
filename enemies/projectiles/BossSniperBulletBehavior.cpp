/*
 * Flies a bullet along a list of points fixed at launch. Each physics step heads for the next
 * point, and reaching one turns the bullet towards the following one. The bullet ends at the last
 * point or on hitting the player.
 */
#include "enemies/projectiles/BossSniperBulletBehavior.h"

#include "core/physics/PhysicsHelper.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/util/StringHash.h"
#include "gameplay/character/ICharacterBehaviour.h"

namespace Lumaris::Ironpact {

const std::int32_t BossSniperBulletBehavior::PARTICLE_WAll_HIT_HASH =
    Engine::StringHash::Of("Minigun Wall Hit");

// Has to run before the first physics step, since a bullet with an empty path destroys itself
// there.
void BossSniperBulletBehavior::InitialiseBullet(float bulletDamage, float bulletSpeed, float destroyDistance,
                                                const std::vector<Engine::Vector3>& points) {
    Initialise(bulletDamage, bulletSpeed, destroyDistance);
    hitPoints = points;
    nextHitPointId = 0;
}

void BossSniperBulletBehavior::FixedUpdate() {
    if (IsSpent()) {
        return;
    }
    // A shot with no aimed path has nowhere to go.
    if (!HasNextHitPoint()) {
        SelfDestroy();
        return;
    }
    // At speed 40 and a 0.02 second step this is 0.8. A point 0.5 away is reached in this step,
    // and the remaining 0.3 is dropped, not carried round the corner.
    const float step = speed * Engine::Time::fixedDeltaTime;
    const Engine::Vector3 toNext = NextHitPoint() - transform()->position();
    if (Engine::Vectors::Magnitude(toNext) >= step) {
        // Only the player is swept for, as the points themselves may lie on walls.
        SweepAndMove(Engine::Vectors::Normalized(toNext) * step, 1 << PhysicsHelper::LAYER_PLAYER());
        return;
    }
    if (SweepAndMove(toNext, 1 << PhysicsHelper::LAYER_PLAYER())) {
        ReachNextHitPoint();
    }
}

// Needs a valid next point. The exact position is set before the effect plays, so the effect
// appears on the point.
void BossSniperBulletBehavior::ReachNextHitPoint() {
    transform()->SetPosition(NextHitPoint());
    ++nextHitPointId;
    PlayParticleHere(PARTICLE_WAll_HIT_HASH);
    if (!HasNextHitPoint()) {
        SelfDestroy();
        return;
    }
    transform()->SetForward(Engine::Vectors::Normalized(NextHitPoint() - transform()->position()));
}

void BossSniperBulletBehavior::OnContact(Engine::Collider& other) {
    // Trigger contacts from the base class also arrive here and may be walls, which must not stop
    // this bullet.
    if (other.gameObject()->layer() != PhysicsHelper::LAYER_PLAYER()) {
        return;
    }
    if (ICharacterBehaviour* character = other.gameObject()->GetComponent<ICharacterBehaviour>()) {
        character->TakeDamage(damage);
        SelfDestroy();
    }
}

}  // namespace Lumaris::Ironpact
