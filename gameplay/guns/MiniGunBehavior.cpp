/*
 * Fires bullets in one or more angled streams at the closest enemy and turns the barrel while the
 * character stands with a target. Initialise prepares the streams, the upgrade and the pool, then
 * RecalculateDamage loads the stage's numbers. GunUpdate spins, checks and aims; it leaves the aim
 * in shootDirection, which Fire reads, so Fire must follow a successful line of fire check.
 */
#include "gameplay/guns/MiniGunBehavior.h"

#include "enemies/IEnemyBehavior.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/math/Quaternions.h"
#include "engine/scene/Transform.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/guns/GunMount.h"
#include "gameplay/guns/GunRecoil.h"
#include "gameplay/projectiles/CombatSounds.h"
#include "gameplay/weapons/WeaponData.h"
#include "presentation/input/AttackButtonBehavior.h"
#include "progression/upgrades/BaseWeaponUpgrade.h"
#include "progression/upgrades/UpgradesController.h"

namespace Lumaris::Ironpact {

void MiniGunBehavior::Initialise(CharacterBehaviour* owner, WeaponData* weaponData) {
    BaseGunBehavior::Initialise(owner, weaponData);
    // Without an entry the stream loop in Fire would run zero times and no bullet would leave; one
    // angle of 0 gives a straight stream.
    if (bulletStreamAngles.empty()) {
        bulletStreamAngles.push_back(0.0f);
    }
    upgrade = UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weaponData->GetUpgradeType());
    const BaseWeaponUpgradeStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    const Engine::ObjectTemplate* prefab = stage ? stage->BulletPrefab() : nullptr;
    bulletPool.Create(prefab, "Minigun_" + (prefab ? prefab->name() : std::string()));
    RecalculateDamage();
}

void MiniGunBehavior::RecalculateDamage() {
    const BaseWeaponUpgradeStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    if (!stage) {
        return;
    }
    SetDamage(stage->Damage());
    attackDelay = 1.0f / stage->FireRate();
    bulletSpeed = stage->BulletSpeed();
}

void MiniGunBehavior::GunUpdate() {
    // A rate of 4 gives a delay of 0.25 and updates the fill; a rate of 10 gives 0.1 and skips it.
    if (attackDelay > RELOAD_FILL_MIN_DELAY) {
        AttackButtonBehavior::SetReloadFill(ReloadFill());
    }
    CharacterBehaviour* character = Character();
    IEnemyBehavior* target = character ? character->ClosestEnemyBehaviour() : nullptr;
    if (!target || character->IsMoving()) {
        return;
    }
    // The spin precedes the shot time test, so the barrel keeps turning between shots; it stops
    // when the character moves or loses its target.
    if (barrelTransform) {
        barrelTransform->Rotate(Engine::Vector3{0.0f, 0.0f, 1.0f}, fireRotationSpeed);
    }
    if (!IsShootTimeReached() || !character->IsAttackingAllowed()) {
        return;
    }
    AttackButtonBehavior::SetReloadFill(0.0f);
    if (CheckLineOfFire(*target, targetLayers, ANGLE_LIMIT, shootDirection) == LineOfFire::Reachable) {
        Fire(*target);
    }
}

void MiniGunBehavior::Fire(IEnemyBehavior& target) {
    CharacterBehaviour* character = Character();
    // Out and home take 0.3 and 0.6 of the delay, 0.9 together, so the kick ends before the next
    // shot is due.
    GunRecoil::Kick(shootTweenCase, transform(), RECOIL_Z, attackDelay * 0.3f, attackDelay * 0.6f);
    character->SetTargetActive();
    if (shootParticleSystem) {
        shootParticleSystem->Play();
    }
    MarkShot(attackDelay);
    const BaseWeaponUpgradeStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    const int rounds = stage ? stage->BulletsPerShot().Random() : 1;
    // Rounds multiply with streams: 2 rounds over angles -10, 0 and 10 ask the pool for 6 bullets,
    // each with its own damage and speed roll.
    for (int round = 0; round < rounds; ++round) {
        for (float streamAngle : bulletStreamAngles) {
            const Engine::Vector3 streamDirection =
                Engine::Quaternions::AngleAxis(streamAngle, Engine::Vector3{0.0f, 1.0f, 0.0f}) *
                shootDirection;
            // The pool may give nothing; that bullet is dropped and the loops go on.
            if (auto* bullet = bulletPool.Take<PlayerBulletBehavior>(*shootPoint, streamDirection)) {
                bullet->Initialise(RollBulletDamage(), bulletSpeed.Random(), &target, bulletDisableTime,
                                   true);
            }
        }
    }
    character->OnGunShooted();
    CombatSounds::Play(&AudioClips::shotMinigun, 1.0f);
}

void MiniGunBehavior::PlaceGun(BaseCharacterGraphics& characterGraphics) {
    GunMount::Attach(*transform(), characterGraphics.MinigunHolderTransform());
}

}  // namespace Lumaris::Ironpact
