#pragma once

#include "core/tween/TweenHandle.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/guns/BaseGunBehavior.h"
#include "gameplay/guns/GunBulletPool.h"

namespace Lumaris::Ironpact {

// A gun that fires from a projectile pool of its own and plays each shot as a tween: a reload takes
// every projectile back, the pool goes with the gun, and the shot's tween never outlives it.
class PooledGunBehavior : public BaseGunBehavior {
public:
    void Reload() override;
    void OnGunUnloaded() override;
    void OnDisable() override;
    void OnDestroy() override;

    const GunBulletPool& BulletPool() const { return bulletPool; }

protected:
    GunBulletPool bulletPool;
    TweenCaseHandle shootTweenCase;
};

}  // namespace Lumaris::Ironpact
