#pragma once

#include <cstdint>
#include <vector>

#include "enemies/projectiles/EnemyBulletBehavior.h"

namespace Lumaris::Ironpact {

// The sniper boss's shot: it retraces the bounce points of the aimed laser at its own speed and only
// the player stops it; its path already ends at the last bounce.
class BossSniperBulletBehavior : public EnemyBulletBehavior {
public:
    static const std::int32_t PARTICLE_WAll_HIT_HASH;

    int collisionLayer = 0;  // kept on the template; the path was traced against it already

    void InitialiseBullet(float bulletDamage, float bulletSpeed, float destroyDistance,
                          const std::vector<Engine::Vector3>& points);

    void FixedUpdate() override;

    const Engine::Vector3& NextHitPoint() const {
        return hitPoints[static_cast<std::size_t>(nextHitPointId)];
    }
    const std::vector<Engine::Vector3>& HitPoints() const { return hitPoints; }
    int NextHitPointId() const { return nextHitPointId; }

protected:
    void OnContact(Engine::Collider& other) override;

private:
    bool HasNextHitPoint() const { return nextHitPointId < static_cast<int>(hitPoints.size()); }
    void ReachNextHitPoint();

    std::vector<Engine::Vector3> hitPoints;
    int nextHitPointId = 0;
};
IRONPACT_REFLECT_DERIVED(BossSniperBulletBehavior, EnemyBulletBehavior, collisionLayer)

}  // namespace Lumaris::Ironpact
