/*
 * Fires a fan of pooled pellets at the closest enemy, with recoil, particles, camera shake and
 * sound. Initialise gets the upgrade and pool, and RecalculateDamage loads damage, delay, speed
 * and spread from the stage. GunUpdate checks that a shot may go and hands the line of fire's
 * direction to Fire, which marks the shot and then launches the pellets. Target and character are
 * taken as valid in Fire, since GunUpdate has tested both.
 */
#include "gameplay/guns/ShotgunBehavior.h"

#include "enemies/IEnemyBehavior.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/guns/GunMount.h"
#include "gameplay/guns/GunRecoil.h"
#include "gameplay/projectiles/CombatEffects.h"
#include "gameplay/projectiles/CombatSounds.h"
#include "gameplay/weapons/WeaponData.h"
#include "presentation/input/AttackButtonBehavior.h"
#include "progression/upgrades/BaseWeaponUpgrade.h"
#include "progression/upgrades/UpgradesController.h"

namespace Lumaris::Ironpact {

void ShotgunBehavior::Initialise(CharacterBehaviour* owner, WeaponData* weaponData) {
    BaseGunBehavior::Initialise(owner, weaponData);
    upgrade = UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weaponData->GetUpgradeType());
    const BaseWeaponUpgradeStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    const Engine::ObjectTemplate* prefab = stage ? stage->BulletPrefab() : nullptr;
    bulletPool.Create(prefab, prefab ? prefab->name() : std::string());
    RecalculateDamage();
}

// Without a stage nothing is overwritten, the spread included.
void ShotgunBehavior::RecalculateDamage() {
    const BaseWeaponUpgradeStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    if (!stage) {
        return;
    }
    SetDamage(stage->Damage());
    attackDelay = 1.0f / stage->FireRate();
    bulletSpeed = stage->BulletSpeed();
    bulletSpreadAngle = stage->Spread();
}

void ShotgunBehavior::GunUpdate() {
    CharacterBehaviour* character = Character();
    // Moving returns before the fill is written, so from here the attack button keeps its last
    // value until the character stops.
    if (!character || character->IsMoving()) {
        return;
    }
    AttackButtonBehavior::SetReloadFill(ReloadFill());
    IEnemyBehavior* target = character->ClosestEnemyBehaviour();
    if (!target || !IsShootTimeReached() || !character->IsAttackingAllowed()) {
        return;
    }
    // Written before the line of fire check, so a ready gun shows 0 even while its target is
    // blocked.
    AttackButtonBehavior::SetReloadFill(0.0f);
    Engine::Vector3 direction{0.0f};
    if (CheckLineOfFire(*target, targetLayers, ANGLE_LIMIT, direction) == LineOfFire::Reachable) {
        Fire(*target, direction);
    }
}

void ShotgunBehavior::Fire(IEnemyBehavior& target, const Engine::Vector3& direction) {
    CharacterBehaviour* character = Character();
    character->SetTargetActive();
    // Fixed times, unlike the minigun's: 0.25 seconds in all, whatever the fire rate.
    GunRecoil::Kick(shootTweenCase, transform(), RECOIL_Z, 0.1f, 0.15f);
    if (shootParticleSystem) {
        shootParticleSystem->Play();
    }
    // The wait starts once per shot, not per pellet.
    MarkShot(attackDelay);
    const BaseWeaponUpgradeStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    // Rolled anew for each shot; a missing stage gives a single pellet.
    const int pellets = stage ? stage->BulletsPerShot().Random() : 1;
    for (int i = 0; i < pellets; ++i) {
        auto* pellet = bulletPool.Take<PlayerBulletBehavior>(*shootPoint, direction);
        // Skips just this pellet. The index still advances, so if the first take fails, the ones
        // that follow are turned all the same.
        if (!pellet) {
            continue;
        }
        pellet->Initialise(RollBulletDamage(), bulletSpeed.Random(), &target, bulletDisableTime, true);
        if (i > 0) {
            // The spread is the full width of the fan: 30 gives a half of 15, and each later
            // pellet turns by a random angle from -15 to 15.
            const float half = bulletSpreadAngle * 0.5f;
            pellet->transform()->Rotate(Engine::Vector3{0.0f, 1.0f, 0.0f},
                                        Engine::Random::Range(-half, half));
        }
    }
    character->OnGunShooted();
    CombatEffects::ShakeMainCamera(SHAKE_GAIN);
    CombatSounds::Play(&AudioClips::shotShotgun, 1.0f);
}

void ShotgunBehavior::PlaceGun(BaseCharacterGraphics& characterGraphics) {
    GunMount::Attach(*transform(), characterGraphics.ShootGunHolderTransform());
}

}  // namespace Lumaris::Ironpact
