#pragma once

#include <vector>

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

// The minigun: spins its barrel while it has a target and fires rounds of bullets, one per stream;
// each stream is turned about the vertical by its entry's degrees.
class MiniGunBehavior : public PooledGunBehavior {
public:
    static constexpr float ANGLE_LIMIT = 40.0f;
    // Faster guns show no reload on the attack button.
    static constexpr float RELOAD_FILL_MIN_DELAY = 0.2f;
    static constexpr float RECOIL_Z = -0.0825f;

    Engine::Ref<Engine::Transform> barrelTransform;
    Engine::Ref<Engine::ParticleSystem> shootParticleSystem;
    int targetLayers = 768;
    float bulletDisableTime = 5.0f;
    float fireRotationSpeed = 20.0f;  // degrees per physics step
    std::vector<float> bulletStreamAngles;

    void Initialise(CharacterBehaviour* owner, WeaponData* weaponData) override;
    void GunUpdate() override;
    void PlaceGun(BaseCharacterGraphics& characterGraphics) override;
    void RecalculateDamage() override;

    float AttackDelay() const { return attackDelay; }

private:
    void Fire(IEnemyBehavior& target);

    float attackDelay = 0.0f;
    DuoFloat bulletSpeed;
    Engine::Vector3 shootDirection{0.0f};
    BaseWeaponUpgrade* upgrade = nullptr;
};
IRONPACT_REFLECT_DERIVED(MiniGunBehavior, BaseGunBehavior, barrelTransform, shootParticleSystem, targetLayers,
                         bulletDisableTime, fireRotationSpeed, bulletStreamAngles)

}  // namespace Lumaris::Ironpact
