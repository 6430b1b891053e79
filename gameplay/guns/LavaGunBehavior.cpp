/*
 * Fires a stage-driven burst of lava shells at the closest enemy while the character stands still.
 * Initialise looks up the upgrade, builds the pool from its bullet prefab and lets
 * RecalculateDamage load damage, delay and speed. GunUpdate then gates each shot on target,
 * stillness, shot time, permission and line of fire, and Fire carries it out. The upgrade pointer
 * is shared by these steps and may be null, so each of them checks it.
 */
#include "gameplay/guns/LavaGunBehavior.h"

#include "enemies/IEnemyBehavior.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/Transform.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/guns/GunMount.h"
#include "gameplay/guns/GunRecoil.h"
#include "gameplay/projectiles/CombatEffects.h"
#include "gameplay/projectiles/CombatSounds.h"
#include "gameplay/projectiles/LavaBulletBehavior.h"
#include "gameplay/weapons/WeaponData.h"
#include "presentation/input/AttackButtonBehavior.h"
#include "progression/upgrades/BaseWeaponUpgrade.h"
#include "progression/upgrades/UpgradesController.h"

namespace Lumaris::Ironpact {

void LavaGunBehavior::Initialise(CharacterBehaviour* owner, WeaponData* weaponData) {
    BaseGunBehavior::Initialise(owner, weaponData);
    upgrade = UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weaponData->GetUpgradeType());
    const BaseWeaponUpgradeStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    const Engine::ObjectTemplate* prefab = stage ? stage->BulletPrefab() : nullptr;
    bulletPool.Create(prefab, prefab ? prefab->name() : std::string());
    // The range of the stage in force now: the character sets its detector to it only after this call.
    shootingRadius = stage ? stage->RangeRadius() : 0.0f;
    RecalculateDamage();
}

// Can be called again when the stage changes; with no stage, the damage, delay and speed already
// loaded stay as they are.
void LavaGunBehavior::RecalculateDamage() {
    const BaseWeaponUpgradeStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    if (!stage) {
        return;
    }
    SetDamage(stage->Damage());
    // Turns shots per second into seconds per shot: a rate of 4 gives 0.25.
    attackDelay = 1.0f / stage->FireRate();
    bulletSpeed = stage->BulletSpeed();
}

void LavaGunBehavior::GunUpdate() {
    AttackButtonBehavior::SetReloadFill(ReloadFill());
    CharacterBehaviour* character = Character();
    IEnemyBehavior* target = character ? character->ClosestEnemyBehaviour() : nullptr;
    // The target test must stay first: a null character leaves the target null, so the later
    // character calls are not reached.
    if (!target || character->IsMoving() || !IsShootTimeReached() || !character->IsAttackingAllowed()) {
        return;
    }
    AttackButtonBehavior::SetReloadFill(0.0f);
    Engine::Vector3 direction{0.0f};
    // The direction is needed only for the check. A blocked shot is not marked, so the next update
    // tries again.
    if (CheckLineOfFire(*target, targetLayers, ANGLE_LIMIT, direction) == LineOfFire::Reachable) {
        Fire(*target);
    }
}

void LavaGunBehavior::Fire(IEnemyBehavior& target) {
    CharacterBehaviour* character = Character();
    character->SetTargetActive();
    // Both moves scale with the delay: at 1 second they take 0.1 and 0.15, so the gun is home
    // before the next shot.
    GunRecoil::Kick(shootTweenCase, graphicsTransform.Get(), RECOIL_Z, attackDelay * 0.1f,
                    attackDelay * 0.15f);
    if (shootParticleSystem) {
        shootParticleSystem->Play();
    }
    MarkShot(attackDelay);
    const BaseWeaponUpgradeStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    const int shells = stage ? stage->BulletsPerShot().Random() : 1;
    for (int i = 0; i < shells; ++i) {
        // An empty take skips that shell only; the shot still counts, shakes and sounds.
        if (auto* shell = bulletPool.Take<LavaBulletBehavior>(*shootPoint, shootPoint->forward())) {
            shell->Initialise(Damage(), bulletSpeed.Random(), &target, -1.0f, false, shootingRadius,
                              character, bulletHeight, explosionRadius);
        }
    }
    character->OnGunShooted();
    CombatEffects::ShakeMainCamera(SHAKE_GAIN);
    CombatSounds::Play(&AudioClips::shotLavagun, 0.8f);
}

void LavaGunBehavior::PlaceGun(BaseCharacterGraphics& characterGraphics) {
    GunMount::Attach(*transform(), characterGraphics.RocketHolderTransform());
}

}  // namespace Lumaris::Ironpact
