#pragma once

#include "core/tween/TweenHandle.h"
#include "core/utils/DuoFloat.h"
#include "core/utils/DuoInt.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/GameObject.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/guns/PooledGunBehavior.h"

namespace Lumaris {
class BaseWeaponUpgrade;
}

namespace Lumaris::Ironpact {

// The tesla gun: charges while the character stands still with a target, then releases bolts that hop
// between enemies. A charge survives a blocked line of fire but not the loss of the target.
class TeslaGunBehavior : public PooledGunBehavior {
public:
    static constexpr float ANGLE_LIMIT = 40.0f;
    static constexpr float RECOIL_Z = -0.15f;
    static constexpr float SHAKE_GAIN = 0.8f;
    static constexpr float FLASH_BEFORE_FULL = 0.5f;
    static constexpr float BOLT_LIFE_TIME = 5.0f;

    Engine::Ref<Engine::ParticleSystem> shootParticleSystem;
    Engine::Ref<Engine::GameObject> lightningLoopParticle;
    int targetLayers = 768;
    float chargeDuration = 1.0f;
    DuoInt targetsHitGoal{2, 3};
    float stunDuration = 0.2f;

    void Initialise(CharacterBehaviour* owner, WeaponData* weaponData) override;
    void GunUpdate() override;
    void PlaceGun(BaseCharacterGraphics& characterGraphics) override;
    void RecalculateDamage() override;

    bool IsCharging() const { return isCharging; }
    bool IsCharged() const { return isCharged; }
    // The attack button's fill while charging: 1 at the start down to 0 when full; 0 for no charge time.
    static float ChargeFill(float now, float start, float full);

private:
    bool IsEnemyVisible();
    void CalculateShootDirection(const IEnemyBehavior& target);
    void Fire(IEnemyBehavior& target);
    void CancelCharge();

    DuoFloat bulletSpeed;
    Engine::Vector3 shootDirection{0.0f};
    bool shootDirectionCalculated = false;
    bool isCharging = false;
    bool isCharged = false;
    bool isChargeParticleActivated = false;
    float fullChargeTime = 0.0f;
    float startChartgeTime = 0.0f;
    BaseWeaponUpgrade* upgrade = nullptr;
};
IRONPACT_REFLECT_DERIVED(TeslaGunBehavior, BaseGunBehavior, shootParticleSystem, lightningLoopParticle,
                         targetLayers, chargeDuration, targetsHitGoal, stunDuration)

}  // namespace Lumaris::Ironpact
