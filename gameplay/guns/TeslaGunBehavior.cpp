/*
 * Charges up while a target is present, then releases bolts as soon as the enemy is in a clear
 * line and attacking is allowed. GunUpdate drives the states idle, charging and charged through
 * two flags and two time stamps. Fire ends by calling CancelCharge, which returns the gun to idle
 * so that the next update can start a new charge. There is no shot delay here: the charge time
 * alone sets the pace.
 */
#include "gameplay/guns/TeslaGunBehavior.h"

#include <algorithm>

#include "enemies/IEnemyBehavior.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/Transform.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/guns/GunMount.h"
#include "gameplay/guns/GunRecoil.h"
#include "gameplay/projectiles/CombatEffects.h"
#include "gameplay/projectiles/CombatSounds.h"
#include "gameplay/projectiles/TeslaBulletBehavior.h"
#include "gameplay/weapons/WeaponData.h"
#include "presentation/input/AttackButtonBehavior.h"
#include "progression/upgrades/BaseWeaponUpgrade.h"
#include "progression/upgrades/UpgradesController.h"

namespace Lumaris::Ironpact {

void TeslaGunBehavior::Initialise(CharacterBehaviour* owner, WeaponData* weaponData) {
    BaseGunBehavior::Initialise(owner, weaponData);
    upgrade = UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weaponData->GetUpgradeType());
    const BaseWeaponUpgradeStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    const Engine::ObjectTemplate* prefab = stage ? stage->BulletPrefab() : nullptr;
    bulletPool.Create(prefab, prefab ? prefab->name() : std::string());
    // Puts the flags and both effects into the idle state before the first update.
    CancelCharge();
    RecalculateDamage();
}

void TeslaGunBehavior::RecalculateDamage() {
    const BaseWeaponUpgradeStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    if (!stage) {
        return;
    }
    SetDamage(stage->Damage());
    bulletSpeed = stage->BulletSpeed();
}

// Runs down from 1 to 0 as the charge builds: start 10, full 12 and now 10.5 give 1 - 0.5 / 2 =
// 0.75. Equal times return 0, which avoids dividing by zero.
float TeslaGunBehavior::ChargeFill(float now, float start, float full) {
    if (full == start) {
        return 0.0f;
    }
    return std::clamp(1.0f - (now - start) / (full - start), 0.0f, 1.0f);
}

void TeslaGunBehavior::GunUpdate() {
    if (!isCharging && !isCharged) {
        AttackButtonBehavior::SetReloadFill(1.0f);
    }
    CharacterBehaviour* character = Character();
    IEnemyBehavior* target = character ? character->ClosestEnemyBehaviour() : nullptr;
    // Losing the target throws the charge away, even a full one.
    if (!target) {
        if (isCharging || isCharged) {
            CancelCharge();
        }
        return;
    }
    // Moving holds back the shot but not the clock, as fullChargeTime is a fixed moment. A charge
    // of 1 second begun at 10 is due at 11, even if the character walks from 10.5 to 11.5.
    if (character->IsMoving()) {
        return;
    }
    const float now = Now();
    if (!isCharging && !isCharged) {
        isCharging = true;
        isChargeParticleActivated = false;
        startChartgeTime = now;
        fullChargeTime = now + chargeDuration;
    }
    if (now <= fullChargeTime) {
        AttackButtonBehavior::SetReloadFill(ChargeFill(now, startChartgeTime, fullChargeTime));
        // The flag lets the flash play once per charge, though this branch runs on each update of
        // the last stretch.
        if (fullChargeTime - now <= FLASH_BEFORE_FULL && !isChargeParticleActivated) {
            isChargeParticleActivated = true;
            if (shootParticleSystem) {
                shootParticleSystem->Play();
            }
        }
        IsEnemyVisible() ? character->SetTargetActive() : character->SetTargetUnreachable();
        return;
    }
    // Entered once per charge, on the first update past the full time with the character standing
    // still.
    if (!isCharged) {
        AttackButtonBehavior::SetReloadFill(0.0f);
        isCharged = true;
        if (lightningLoopParticle) {
            lightningLoopParticle->SetActive(true);
        }
    }
    // The charge is kept while the shot is held back, so the gun fires on the first update that
    // passes both tests.
    if (!IsEnemyVisible() || !character->IsAttackingAllowed()) {
        character->SetTargetUnreachable();
        return;
    }
    Fire(*target);
}

bool TeslaGunBehavior::IsEnemyVisible() {
    CharacterBehaviour* character = Character();
    IEnemyBehavior* target = character ? character->ClosestEnemyBehaviour() : nullptr;
    Engine::Vector3 direction{0.0f};
    return target && CheckLineOfFire(*target, targetLayers, ANGLE_LIMIT, direction) == LineOfFire::Reachable;
}

// Aims from the shoot point to a spot AIM_HEIGHT above the enemy's position. When the two points
// almost coincide the direction becomes zero, since so short a vector has no usable heading.
void TeslaGunBehavior::CalculateShootDirection(const IEnemyBehavior& target) {
    const Engine::Vector3 aimPoint =
        target.EnemyTransform()->position() + Engine::Vector3{0.0f, AIM_HEIGHT, 0.0f};
    const Engine::Vector3 toAim = aimPoint - shootPoint->position();
    shootDirection = Engine::Vectors::Magnitude(toAim) < 0.00001f ? Engine::Vector3{0.0f}
                                                                  : Engine::Vectors::Normalized(toAim);
    shootDirectionCalculated = true;
}

void TeslaGunBehavior::Fire(IEnemyBehavior& target) {
    CharacterBehaviour* character = Character();
    character->SetTargetActive();
    CalculateShootDirection(target);
    // Scaled by the charge time: a charge of 1 second gives 0.3 out and 0.6 home, so the gun is
    // back before the next charge is full.
    GunRecoil::Kick(shootTweenCase, transform(), RECOIL_Z, chargeDuration * 0.3f, chargeDuration * 0.6f);
    const BaseWeaponUpgradeStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    const int bolts = stage ? stage->BulletsPerShot().Random() : 1;
    for (int i = 0; i < bolts; ++i) {
        if (auto* bolt = bulletPool.Take<TeslaBulletBehavior>(*shootPoint, shootDirection)) {
            bolt->Initialise(RollBulletDamage(), bulletSpeed.Random(), &target, BOLT_LIFE_TIME, false,
                             stunDuration);
            // Each bolt rolls its own goal, so bolts of one shot can differ.
            bolt->SetTargetsHitGoal(targetsHitGoal.Random());
        }
    }
    character->OnGunShooted();
    CombatEffects::ShakeMainCamera(SHAKE_GAIN);
    CancelCharge();
    CombatSounds::Play(&AudioClips::shotTesla, 0.8f);
}

// Called on setup, on losing the target and after each shot. Both effects are optional, hence the
// checks.
void TeslaGunBehavior::CancelCharge() {
    isCharging = false;
    isCharged = false;
    isChargeParticleActivated = false;
    shootDirectionCalculated = false;
    if (lightningLoopParticle) {
        lightningLoopParticle->SetActive(false);
    }
    if (shootParticleSystem) {
        shootParticleSystem->Stop();
    }
}

void TeslaGunBehavior::PlaceGun(BaseCharacterGraphics& characterGraphics) {
    GunMount::Attach(*transform(), characterGraphics.TeslaHolderTransform());
}

}  // namespace Lumaris::Ironpact
