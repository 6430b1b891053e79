/*
 * Holds the steps that the gun kinds share around aiming and firing. Initialise stores the owner
 * and weapon data, and InitialiseCharacter then caches the hand targets and hand points that
 * UpdateHandRig copies from. For a shot, a kind can combine the line of fire, the cadence times
 * and the attack button check, then roll damage and call MarkShot to start the next wait. The
 * owner is looked up again at each use, and the code here copes with it being gone.
 */
#include "gameplay/guns/BaseGunBehavior.h"

#include <cmath>

#include "core/physics/PhysicsHelper.h"
#include "core/tween/TransformTweenCases.h"
#include "enemies/IEnemyBehavior.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/math/Quaternions.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/util/StringHash.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/characters/CharactersController.h"
#include "presentation/camera/CameraController.h"
#include "presentation/particles/ParticleCase.h"
#include "presentation/particles/ParticlesController.h"

namespace Lumaris::Ironpact {

const std::int32_t BaseGunBehavior::PARTICLE_UPGRADE = Engine::StringHash::Of("Gun Upgrade");

// Only stores the two pointers; the damage range is not read here but through RecalculateDamage.
// The weapon data is held as a raw pointer, so it must outlive its use by the gun.
void BaseGunBehavior::Initialise(CharacterBehaviour* owner, WeaponData* weaponData) {
    characterBehaviour = owner;
    data = weaponData;
}

void BaseGunBehavior::OnLevelLoaded() {
    RecalculateDamage();
}

void BaseGunBehavior::PlayBounceAnimation() {
    // A bounce still running is stopped first, otherwise two tweens would write the scale at once.
    // The gun then grows from 0.6 to 1 in 0.4 seconds, going slightly past 1 before it settles.
    bounceTweenCase.KillActive();
    transform()->SetLocalScale(Engine::Vector3{0.6f});
    bounceTweenCase = TransformTweenCases::DOScale(this, 1.0f, 0.4f).SetEasing(Ease::Type::BackOut);
}

void BaseGunBehavior::InitialiseCharacter(BaseCharacterGraphics& characterGraphics) {
    Engine::TwoBoneIKConstraint* left = characterGraphics.LeftHandRig();
    Engine::TwoBoneIKConstraint* right = characterGraphics.RightHandRig();
    // A missing rig leaves a null target, which the hand placement later skips, so a character
    // with one rigged hand still works.
    leftHandRigController = left ? left->target.Get() : nullptr;
    rightHandRigController = right ? right->target.Get() : nullptr;
    leftHandExtraRotation = characterGraphics.LeftHandExtraRotation();
    rightHandExtraRotation = characterGraphics.RightHandExtraRotation();
    characterGraphics.SetShootingAnimation(characterShootAnimation);
    const Ironpact::Character* selected = CharactersController::SelectedCharacter();
    // Points into this gun's own gunHolder and is chosen once, here. A later change of the
    // selected character takes effect only when this method runs again.
    activeHolderData = selected ? &gunHolder.GetHolderData(selected->Type()) : &gunHolder.DefaultHolderData();
}

namespace {

void PlaceHandTarget(Engine::Transform* target, Engine::Transform* holder,
                     const Engine::Vector3& extraRotation) {
    if (!target || !holder) {
        return;
    }
    // The extra rotation is added to the holder's Euler angles axis by axis, in degrees, before
    // the quaternion is built. That is not the same as turning the holder by a second rotation.
    target->SetPositionAndRotation(holder->position(),
                                   Engine::Quaternions::Euler(holder->eulerAngles() + extraRotation));
}

}  // namespace

void BaseGunBehavior::UpdateHandRig() {
    if (!activeHolderData) {
        return;
    }
    PlaceHandTarget(leftHandRigController.Get(), activeHolderData->LeftHandHolder.Get(),
                    leftHandExtraRotation);
    PlaceHandTarget(rightHandRigController.Get(), activeHolderData->RightHandHolder.Get(),
                    rightHandExtraRotation);
}

void BaseGunBehavior::PlayUpgradeParticle() {
    std::shared_ptr<ParticleCase> particle = ParticlesController::PlayParticle(PARTICLE_UPGRADE);
    if (!particle) {
        return;
    }
    Engine::Quaternion rotation = Engine::kIdentityRotation;
    if (Engine::Camera* camera = CameraController::MainCamera()) {
        rotation = camera->transform()->rotation();
    }
    // The half turn is applied in the camera's own space, so the effect faces back towards the
    // viewer. Without a camera, only the half turn remains.
    particle->SetPosition(transform()->position() + upgradeParticleOffset)
        .SetScale(Engine::Vector3{upgradeParticleSize})
        .SetRotation(rotation * Engine::Quaternions::AngleAxis(180.0f, Engine::Vectors::up));
}

BaseGunBehavior::LineOfFire BaseGunBehavior::TestLineOfFire(const Engine::Vector3& muzzle,
                                                            const Engine::Vector3& gunForward,
                                                            const Engine::Vector3& targetPosition,
                                                            int targetLayers, float angleLimit,
                                                            Engine::Vector3& direction) {
    const Engine::Vector3 aimPoint = targetPosition + Engine::Vector3{0.0f, AIM_HEIGHT, 0.0f};
    // Written before the ray is cast, so the caller gets a direction with each of the three
    // results.
    direction = Engine::Vectors::Normalized(aimPoint - muzzle);
    Engine::RaycastHit hit;
    // An obstacle blocks the shot only if its layer is in targetLayers, and the enemy layer must
    // be in it too. Whichever enemy the ray meets counts, not just the intended target.
    const bool enemyHit =
        Engine::Physics::Raycast(muzzle, direction, hit, LINE_OF_FIRE_DISTANCE, targetLayers) &&
        hit.collider && hit.collider->gameObject()->layer() == PhysicsHelper::LAYER_ENEMY();
    if (!enemyHit) {
        return LineOfFire::Unreachable;
    }
    return Engine::Vectors::Angle(direction, gunForward) < angleLimit ? LineOfFire::Reachable
                                                                      : LineOfFire::OutOfAngle;
}

BaseGunBehavior::LineOfFire BaseGunBehavior::CheckLineOfFire(const IEnemyBehavior& target, int targetLayers,
                                                             float angleLimit, Engine::Vector3& direction) {
    Engine::Transform* muzzle = shootPoint ? shootPoint.Get() : transform();
    Engine::Transform* enemy = target.EnemyTransform();
    if (!enemy) {
        direction = Engine::Vector3{0.0f};
        // Returns before the owner is told anything, so its target state stays as it was.
        return LineOfFire::OutOfAngle;
    }
    const LineOfFire result = TestLineOfFire(muzzle->position(), transform()->forward(), enemy->position(),
                                             targetLayers, angleLimit, direction);
    if (CharacterBehaviour* owner = characterBehaviour.Get()) {
        if (result == LineOfFire::Reachable) {
            owner->SetTargetActive();
        } else if (result == LineOfFire::Unreachable) {
            owner->SetTargetUnreachable();
        }
    }
    return result;
}

float BaseGunBehavior::Now() {
    return static_cast<float>(Engine::Time::timeSinceLevelLoad);
}

void BaseGunBehavior::MarkShot(float attackDelay) {
    lastShootTime = Now();
    // Counted from the actual shot, not from the time it was due, so a late shot is not made up
    // for by a faster one.
    nextShootTime = lastShootTime + attackDelay;
}

float BaseGunBehavior::ReloadFill(float now, float lastShot, float nextShot) {
    const float wait = nextShot - lastShot;
    // Written as a negation so that a NaN wait also ends here. For a shot at 10.0 with the next at
    // 10.5, the wait is 0.5, and at 10.2 the fill is 1 - 0.2 / 0.5 = 0.6.
    if (!(wait > 0.0f)) {
        return 0.0f;
    }
    const float fill = 1.0f - (now - lastShot) / wait;
    // Clamping would let a NaN through, for instance from infinity divided by infinity.
    if (std::isnan(fill)) {
        return 0.0f;
    }
    return std::clamp(fill, 0.0f, 1.0f);
}

bool BaseGunBehavior::IsAttackButtonAllowing(bool obeysAttackButton) const {
    const CharacterBehaviour* owner = characterBehaviour.Get();
    return !obeysAttackButton || (owner && owner->IsAttackingAllowed());
}

float BaseGunBehavior::RollBulletDamage() const {
    const CharacterBehaviour* owner = characterBehaviour.Get();
    const float multiplier = owner ? owner->Stats().BulletDamageMultiplier() : 1.0f;
    // Rolls anew on each call: a roll of 12 with a multiplier of 1.5 gives 18.
    return static_cast<float>(damage.Random()) * multiplier;
}

void BaseGunBehavior::OnDestroy() {
    // The tween acts on this object, so it must not outlive it. An override has to call this
    // version as well.
    bounceTweenCase.KillActive();
}

}  // namespace Lumaris::Ironpact
