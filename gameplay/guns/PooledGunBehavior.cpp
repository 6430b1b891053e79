/*
 * Ties the projectile pool and the recoil tween to the gun's reload, unload, disable and destroy
 * calls.
 */
#include "gameplay/guns/PooledGunBehavior.h"

namespace Lumaris::Ironpact {

void PooledGunBehavior::Reload() {
    bulletPool.ReturnAll();
}

void PooledGunBehavior::OnGunUnloaded() {
    bulletPool.Destroy();
}

void PooledGunBehavior::OnDisable() {
    shootTweenCase.KillActive();
}

// Own resources go before the base's teardown.
void PooledGunBehavior::OnDestroy() {
    shootTweenCase.KillActive();
    bulletPool.Destroy();
    BaseGunBehavior::OnDestroy();
}

}  // namespace Lumaris::Ironpact
