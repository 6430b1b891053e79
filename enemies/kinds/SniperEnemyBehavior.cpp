/*
 * Runs the sniper's warning beam and its shot. The beam has separate calls for switching on,
 * aiming, turning red and switching off, and nothing here times them, so their order is up to the
 * caller. Attack only starts the animation; the bullet leaves when the animation reports Hit, and
 * HitFinish passes the end of the attack on. Beam and bullet get their direction from the same
 * EnemyShot helpers.
 */
#include "enemies/kinds/SniperEnemyBehavior.h"

#include "enemies/EnemyShot.h"
#include "engine/math/Quaternions.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/PropertySet.h"
#include "engine/scene/GameObject.h"
#include "gameplay/level/LevelController.h"
#include "presentation/audio/AudioController.h"

namespace Lumaris::Ironpact {

namespace {
const int SHOOT_HASH = Engine::Animator::StringToHash("Shoot");
const int BASE_COLOR_HASH = Engine::PropertySet::PropertyToID("_BaseColor");
}  // namespace

void SniperEnemyBehavior::Awake() {
    BaseEnemyBehavior::Awake();
    DisableLaser();
}

void SniperEnemyBehavior::Update() {
    FollowHealthbar();
}

void SniperEnemyBehavior::SetLaserColor(const Engine::Color& color) {
    if (laserRenderer) {
        // The current block is read first so that other overrides set on the renderer survive the
        // colour change.
        Engine::MaterialPropertyBlock block;
        laserRenderer->GetPropertyBlock(block);
        block.SetColor(BASE_COLOR_HASH, color);
        laserRenderer->SetPropertyBlock(block);
    }
}

void SniperEnemyBehavior::EnableLaser() {
    if (laserTransform) {
        laserTransform->gameObject()->SetActive(true);
    }
    laserRed = false;
    SetLaserColor(alertColor);
}

void SniperEnemyBehavior::MakeLaserRed() {
    laserRed = true;
    SetLaserColor(redColor);
}

void SniperEnemyBehavior::DisableLaser() {
    if (laserTransform) {
        laserTransform->gameObject()->SetActive(false);
    }
}

// Stretches the beam from the muzzle to the first obstacle or ground, or to full length if neither
// is hit. The player's layer is not in the mask.
void SniperEnemyBehavior::AimLaser() {
    if (!weaponExit || !laserTransform) {
        return;
    }
    const Engine::Vector3 muzzle = weaponExit->position();
    const Engine::Vector3 direction = EnemyShot::Direction(muzzle, EnemyShot::AimPoint(TargetPosition()));
    // A zero direction has no rotation to look along, so the last one is kept.
    if (direction != Engine::Vector3{0.0f}) {
        laserTransform->SetRotation(Engine::Quaternions::LookRotation(direction));
    }
    Engine::RaycastHit hit;
    const Engine::Vector3 end = Engine::Physics::Raycast(muzzle, direction, hit, LASER_LENGTH,
                                                         Engine::LayerMask::GetMask({"Obstacle", "Ground"}))
                                    ? hit.point
                                    : muzzle + direction * LASER_LENGTH;
    // The beam is centred and scaled along z: muzzle at z 0 and end at z 10 give centre 5 and
    // length 10.
    laserTransform->SetPosition((muzzle + end) * 0.5f);
    laserTransform->SetLocalScale({LASER_WIDTH, LASER_WIDTH, Engine::Vectors::Distance(muzzle, end)});
    if (!laserTransform->gameObject()->activeSelf()) {
        laserTransform->gameObject()->SetActive(true);
    }
}

void SniperEnemyBehavior::Attack() {
    if (animatorRef) {
        animatorRef->SetTrigger(SHOOT_HASH);
    }
}

void SniperEnemyBehavior::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    // Handled before the checks below, so the attack can end even without a target or muzzle.
    if (enemyCallbackType == EnemyCallbackType::HitFinish) {
        InvokeOnAttackFinished();
        return;
    }
    if (enemyCallbackType != EnemyCallbackType::Hit || !weaponExit || !Target()) {
        return;
    }
    // The aim is taken afresh here, so the bullet goes by the target's position at this moment.
    const Engine::Vector3 muzzle = weaponExit->position();
    EnemyShot::Fire(bulletPrefab.Get(), muzzle,
                    EnemyShot::Direction(muzzle, EnemyShot::AimPoint(TargetPosition())),
                    static_cast<float>(GetCurrentDamage()), bulletSpeed, BULLET_SELF_DESTROY_DISTANCE);
    EnemyShot::PlayParticle(gunFireParticle.Get());
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->enemySniperShoot, 1.0f, 1.0f);
    }
}

}  // namespace Lumaris::Ironpact
