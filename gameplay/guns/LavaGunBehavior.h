/*
 * Declares a pooled launcher whose public fields are tuning data and whose private ones are filled
 * from the upgrade stage by Initialise and RecalculateDamage.
 */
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

// The lava launcher: lobs shells that arc to the target and burst there; its damage is the stage's
// whole range, spread over the burst.
class LavaGunBehavior : public PooledGunBehavior {
public:
    static constexpr float ANGLE_LIMIT = 40.0f;
    // Negative, so the kick goes back along local Z before GunRecoil brings it home to 0.
    static constexpr float RECOIL_Z = -0.15f;
    static constexpr float SHAKE_GAIN = 0.8f;

    Engine::Ref<Engine::Transform> graphicsTransform;
    Engine::Ref<Engine::ParticleSystem> shootParticleSystem;
    int targetLayers = 768;
    float explosionRadius = 2.5f;
    // Passed whole to each shell, not rolled here as the speed is.
    DuoFloat bulletHeight{2.0f, 4.0f};

    void Initialise(CharacterBehaviour* owner, WeaponData* weaponData) override;
    void GunUpdate() override;
    void PlaceGun(BaseCharacterGraphics& characterGraphics) override;
    void RecalculateDamage() override;

    float ShootingRadius() const { return shootingRadius; }

private:
    void Fire(IEnemyBehavior& target);

    float attackDelay = 0.0f;
    DuoFloat bulletSpeed;
    float shootingRadius = 0.0f;
    // Set in Initialise and null before it.
    BaseWeaponUpgrade* upgrade = nullptr;
};
// PooledGunBehavior has no reflect list, so the reflected base is the one above it.
IRONPACT_REFLECT_DERIVED(LavaGunBehavior, BaseGunBehavior, graphicsTransform, shootParticleSystem,
                         targetLayers, explosionRadius, bulletHeight)

}  // namespace Lumaris::Ironpact
