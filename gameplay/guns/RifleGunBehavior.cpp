/*
 * Runs the firing shared by the rifles: one pooled bullet per shot, sent along the checked line of
 * fire. Initialise fetches the upgrade, creates the pool and calls RecalculateDamage for damage,
 * delay and speed. GunUpdate does the whole shot itself and asks the subclass for nothing but the
 * clip. The pool is owned here rather than inherited from PooledGunBehavior, so reload, unload and
 * destroy are handled here too.
 */
#include "gameplay/guns/RifleGunBehavior.h"

#include "core/utils/DecimalText.h"
#include "enemies/IEnemyBehavior.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/platform/Debug.h"
#include "engine/scene/Transform.h"
#include "engine/util/Format.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/guns/GunMount.h"
#include "gameplay/projectiles/CombatSounds.h"
#include "gameplay/weapons/WeaponData.h"
#include "progression/upgrades/BaseWeaponUpgrade.h"
#include "progression/upgrades/UpgradesController.h"

using Lumaris::Ironpact::BaseGunBehavior;
using Lumaris::Ironpact::CharacterBehaviour;
using Lumaris::Ironpact::IEnemyBehavior;
using Lumaris::Ironpact::PlayerBulletBehavior;

namespace {
std::string PositionText(const Engine::Vector3& v) {
    return Engine::Format("({0}, {1}, {2})", Lumaris::DecimalText::OneDecimal(v.x),
                          Lumaris::DecimalText::OneDecimal(v.y), Lumaris::DecimalText::OneDecimal(v.z));
}
}  // namespace

void RifleGunBehavior::Initialise(CharacterBehaviour* owner, Lumaris::Ironpact::WeaponData* weaponData) {
    BaseGunBehavior::Initialise(owner, weaponData);
    upgrade =
        Lumaris::UpgradesController::GetUpgrade<Lumaris::BaseWeaponUpgrade>(weaponData->GetUpgradeType());
    const Lumaris::BaseWeaponUpgradeStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    const Engine::ObjectTemplate* prefab = stage ? stage->BulletPrefab() : nullptr;
    // With no prefab the pool's name is just the prefix.
    bulletPool.Create(prefab, "Bullet_" + (prefab ? prefab->name() : std::string()));
    RecalculateDamage();
}

// Leaves the last loaded values in place when there is no upgrade or stage.
void RifleGunBehavior::RecalculateDamage() {
    const Lumaris::BaseWeaponUpgradeStage* stage = upgrade ? upgrade->GetCurrentStage() : nullptr;
    if (!stage) {
        return;
    }
    SetDamage(stage->Damage());
    attackDelay = 1.0f / stage->FireRate();
    bulletSpeed = stage->BulletSpeed();
}

void RifleGunBehavior::GunUpdate() {
    // Runs on each update, before the target test, so shootPoint must be set even when there is
    // nothing to shoot at.
    Engine::Debug::Log("Shoot Point Position: " + PositionText(shootPoint->position()));
    CharacterBehaviour* character = Character();
    IEnemyBehavior* target = character ? character->ClosestEnemyBehaviour() : nullptr;
    // A null character gives a null target, which ends the test before IsMoving is called.
    if (!target || !IsShootTimeReached() || character->IsMoving()) {
        return;
    }
    Engine::Vector3 direction{0.0f};
    // Returning before MarkShot leaves the shot time reached, so firing resumes on the first
    // update with a clear line.
    if (CheckLineOfFire(*target, targetLayers, ANGLE_LIMIT, direction) != LineOfFire::Reachable) {
        return;
    }
    character->SetTargetActive();
    // Marked before the pool is asked, so an empty take still costs the full delay.
    MarkShot(attackDelay);
    if (auto* bullet = bulletPool.Take<PlayerBulletBehavior>(*shootPoint, direction)) {
        bullet->Initialise(RollBulletDamage(), bulletSpeed.Random(), target, bulletDisableTime, true);
    }
    character->OnGunShooted();
    Lumaris::Ironpact::CombatSounds::Play(ShotClip(), 1.0f);
}

void RifleGunBehavior::Reload() {
    bulletPool.ReturnAll();
}

void RifleGunBehavior::OnGunUnloaded() {
    bulletPool.Destroy();
}

// Rifles hang on the same holder point as the minigun.
void RifleGunBehavior::PlaceGun(Lumaris::Ironpact::BaseCharacterGraphics& characterGraphics) {
    Lumaris::Ironpact::GunMount::Attach(*transform(), characterGraphics.MinigunHolderTransform());
}

// The pool is destroyed before the base's teardown runs.
void RifleGunBehavior::OnDestroy() {
    bulletPool.Destroy();
    BaseGunBehavior::OnDestroy();
}
