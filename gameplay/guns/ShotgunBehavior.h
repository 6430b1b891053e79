#pragma once

#include "core/tween/TweenHandle.h"
#include "core/utils/DuoFloat.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Reflect.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/guns/PooledGunBehavior.h"

namespace Lumaris {
class BaseWeaponUpgrade;
}

namespace Lumaris::Ironpact {

// The shotgun: a spread of pellets per shot; the first flies straight at the aim point, the others
// fan out about the vertical within the stage's spread.
class ShotgunBehavior : public PooledGunBehavior {
public:
    static constexpr float ANGLE_LIMIT = 40.0f;
    static constexpr float RECOIL_Z = -0.15f;
    static constexpr float SHAKE_GAIN = 0.8f;

    Engine::Ref<Engine::ParticleSystem> shootParticleSystem;
    int targetLayers = 768;
    float bulletDisableTime = 1.0f;

    void Initialise(CharacterBehaviour* owner, WeaponData* weaponData) override;
    void GunUpdate() override;
    void PlaceGun(BaseCharacterGraphics& characterGraphics) override;
    void RecalculateDamage() override;

    float BulletSpreadAngle() const { return bulletSpreadAngle; }

private:
    void Fire(IEnemyBehavior& target, const Engine::Vector3& direction);

    float attackDelay = 0.0f;
    DuoFloat bulletSpeed;
    float bulletSpreadAngle = 0.0f;
    BaseWeaponUpgrade* upgrade = nullptr;
};
IRONPACT_REFLECT_DERIVED(ShotgunBehavior, BaseGunBehavior, shootParticleSystem, targetLayers,
                         bulletDisableTime)

}  // namespace Lumaris::Ironpact
