#pragma once

#include "core/utils/DuoFloat.h"
#include "core/utils/DuoInt.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/reflect/Json.h"
#include "progression/upgrades/BaseUpgradeStage.h"

namespace Lumaris {

// One level of a gun: its templates and the stats its gun reads. At stage 1 the price is the number of
// cards that unlocks the weapon.
class BaseWeaponUpgradeStage : public BaseUpgradeStage {
public:
    Engine::RecordRef<Engine::ObjectTemplate> weaponPrefab;
    Engine::RecordRef<Engine::ObjectTemplate> bulletPrefab;
    DuoInt damage;
    float rangeRadius = 0.0f;
    float fireRate = 0.0f;  // shots per second
    float spread = 0.0f;    // degrees
    int power = 0;
    DuoInt bulletsPerShot = DuoInt::One();
    DuoFloat bulletSpeed;
    int keyUpgradeNumber = -1;  // -1: not a key stage

    const Engine::ObjectTemplate* WeaponPrefab() const { return weaponPrefab.Get(); }
    const Engine::ObjectTemplate* BulletPrefab() const { return bulletPrefab.Get(); }
    const DuoInt& Damage() const { return damage; }
    float RangeRadius() const { return rangeRadius; }
    float FireRate() const { return fireRate; }
    float Spread() const { return spread; }
    int Power() const { return power; }
    const DuoInt& BulletsPerShot() const { return bulletsPerShot; }
    const DuoFloat& BulletSpeed() const { return bulletSpeed; }
    int KeyUpgradeNumber() const { return keyUpgradeNumber; }
};
IRONPACT_REFLECT_DERIVED(BaseWeaponUpgradeStage, BaseUpgradeStage, weaponPrefab, bulletPrefab, damage,
                         rangeRadius, fireRate, spread, power, bulletsPerShot, bulletSpeed, keyUpgradeNumber)

}  // namespace Lumaris

namespace Engine {

// Read strictly from records, refusing stats a gun cannot use (a fire rate of 0 would make its delay
// infinite).
template <>
struct JsonTraits<Lumaris::BaseWeaponUpgradeStage> {
    static void Write(JsonWriter& writer, const Lumaris::BaseWeaponUpgradeStage& stage);
    static void Read(const JsonReader& reader, Lumaris::BaseWeaponUpgradeStage& stage);
};

}  // namespace Engine
