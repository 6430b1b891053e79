#pragma once

#include "core/utils/DuoFloat.h"
#include "engine/reflect/Reflect.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/guns/BaseGunBehavior.h"
#include "gameplay/guns/GunBulletPool.h"
#include "presentation/audio/AudioClips.h"

namespace Lumaris {
class BaseWeaponUpgrade;
}

// The rifle family's one design: a single bullet per shot whenever the character stands still with a
// clear line of fire, whatever the attack button says. Each rifle names its own shot clip.
class RifleGunBehavior : public Lumaris::Ironpact::BaseGunBehavior {
public:
    static constexpr float ANGLE_LIMIT = 60.0f;

    int targetLayers = 768;  // obstacles and enemies
    float bulletDisableTime = 5.0f;

    void Initialise(Lumaris::Ironpact::CharacterBehaviour* owner,
                    Lumaris::Ironpact::WeaponData* weaponData) override;
    void GunUpdate() override;
    void Reload() override;
    void OnGunUnloaded() override;
    void PlaceGun(Lumaris::Ironpact::BaseCharacterGraphics& characterGraphics) override;
    void RecalculateDamage() override;
    void OnDestroy() override;

    float AttackDelay() const { return attackDelay; }
    const Lumaris::Ironpact::GunBulletPool& BulletPool() const { return bulletPool; }

protected:
    virtual Lumaris::AudioClips::Clip Lumaris::AudioClips::*ShotClip() const = 0;

private:
    Lumaris::BaseWeaponUpgrade* upgrade = nullptr;
    Lumaris::Ironpact::GunBulletPool bulletPool;
    float attackDelay = 0.0f;
    Lumaris::DuoFloat bulletSpeed;
};
IRONPACT_REFLECT_DERIVED(RifleGunBehavior, Lumaris::Ironpact::BaseGunBehavior, targetLayers,
                         bulletDisableTime)
