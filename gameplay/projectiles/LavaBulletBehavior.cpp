/*
 * Throws an explosive shell along a tweened arc and deals its damage as one area burst. Initialise
 * picks the landing point, derives arc height and flight time, then starts the movement tween and
 * a delayed sound. Update samples the position so that Explode can tell which way the shell was
 * travelling. Explode runs when the arc completes or the shell touches a living enemy, and it
 * switches the object off; a wall only hides the shell and leaves the tween running. The tween and
 * the sound call must be killed whenever the shell is switched off or reused, since both outlive a
 * single frame.
 */
#include "gameplay/projectiles/LavaBulletBehavior.h"

#include <algorithm>
#include <vector>

#include "core/physics/PhysicsHelper.h"
#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "enemies/IEnemyBehavior.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/projectiles/CombatEffects.h"
#include "gameplay/projectiles/CombatSounds.h"

namespace Lumaris::Ironpact {

namespace {
constexpr float EXPLOSION_SHAKE_GAIN = 0.8f;

// Where the shell starts its arc when the gun gave it no target: straight ahead at the range.
Engine::Vector3 AimedPoint(IEnemyBehavior* target, const Engine::Transform& shell, float shootingRadius) {
    // A target can be given and still have no transform, so both are tested before the position is
    // read.
    if (target && target->EnemyTransform()) {
        return target->EnemyTransform()->position();
    }
    return shell.position() + shell.forward() * shootingRadius;
}
}  // namespace

// Takes other parameters than the base's virtual Initialise, so it is a separate function and not
// an override. A call through a base pointer would set the common fields but start no arc.
void LavaBulletBehavior::Initialise(const DuoInt& damageRange, float newSpeed, IEnemyBehavior* target,
                                    float autoDisableTime, bool disableOnHit, float shootingRadius,
                                    ICharacterBehaviour* characterBehaviour, const DuoFloat& bulletHeight,
                                    float newExplosionRadius) {
    // The object is reused, so a tween left from an earlier shot has to go first, or it would keep
    // moving the shell and burst it in mid-flight.
    KillArc();
    // Direct damage is zero: on touching an enemy the base deals 0, and the real amount comes from
    // damageValue in Explode.
    PlayerBulletBehavior::Initialise(0.0f, newSpeed, target, autoDisableTime, disableOnHit);
    explosionRadius = newExplosionRadius;
    damageValue = damageRange;
    // Turns colliders and renderers back on in case a wall hid the shell on its previous flight.
    SetShown(true);

    landingPoint = AimedPoint(target, *transform(), shootingRadius) +
                   Engine::Vector3{Engine::Random::Range(-LANDING_SCATTER, LANDING_SCATTER), 0.0f,
                                   Engine::Random::Range(-LANDING_SCATTER, LANDING_SCATTER)};
    const Engine::Vector3 from = characterBehaviour && characterBehaviour->CharacterTransform()
                                     ? characterBehaviour->CharacterTransform()->position()
                                     : transform()->position();
    // Share of the range this shot covers, used to pick the arc height. With a range of 10, a
    // landing point 5 away gives 0.5 and one 14 away is held at 1. A zero range gives 0 and avoids
    // the division.
    const float t =
        shootingRadius == 0.0f
            ? 0.0f
            : Engine::Mathf::Clamp01(Engine::Vectors::Distance(from, landingPoint) / shootingRadius);

    if (trailParticleSystem) {
        trailParticleSystem->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        trailParticleSystem->Clear();
        trailParticleSystem->Play();
    }
    // Both samples start at the same point, so a burst before the first Update has no direction
    // instead of one left from the previous flight.
    position = prevPosition = transform()->position();
    // Speed counts flights per second, not distance: a speed of 2 gives 0.5 s in the air, near or
    // far, and the sound follows at 0.4 s. A speed of zero or less gives a flight time of 0.
    flightTime = newSpeed > 0.0f ? 1.0f / newSpeed : 0.0f;
    movementTween =
        TransformTweenCases::DOBezierMove(this, landingPoint, bulletHeight.Lerp(t), 0.0f, 0.0f, flightTime)
            .OnComplete([this] { Explode(); });
    soundCall = Tween::DelayedCall(flightTime * SOUND_AT_FLIGHT_PART,
                                   [] { CombatSounds::Play(&AudioClips::shotLavagun, 0.6f); });
}

void LavaBulletBehavior::Update() {
    prevPosition = position;
    position = transform()->position();
}

void LavaBulletBehavior::OnEnemyHitted(IEnemyBehavior& /*enemy*/) {
    Explode();
}

void LavaBulletBehavior::OnObstacleHitted() {
    // A hidden shell has already made its wall splash, so further contacts are ignored.
    if (isHidden) {
        return;
    }
    // Hidden, not given back: the arc still runs and bursts where it ends.
    disableTweenCase.KillActive();
    // With its colliders off, the hidden shell can't touch an enemy and burst before the arc ends.
    SetShown(false);
    CombatEffects::PlayAt(WALL_SPLASH_PARTICLE_HASH, transform()->position());
}

void LavaBulletBehavior::Explode() {
    KillArc();
    const Engine::Vector3 center = transform()->position();
    // Travel between the last two samples. A step too short to normalise becomes a zero direction.
    Engine::Vector3 direction = position - prevPosition;
    direction = Engine::Vectors::Magnitude(direction) < 0.00001f ? Engine::Vector3{0.0f}
                                                                 : Engine::Vectors::Normalized(direction);
    std::vector<IEnemyBehavior*> damaged;
    for (Engine::Collider* collider :
         Engine::Physics::OverlapSphere(center, explosionRadius, 1 << PhysicsHelper::LAYER_ENEMY(),
                                        Engine::QueryTriggerInteraction::Collide)) {
        if (collider->gameObject()->layer() != PhysicsHelper::LAYER_ENEMY()) {
            continue;
        }
        auto* enemy = collider->gameObject()->GetComponent<IEnemyBehavior>();
        // One burst hurts an enemy once, however many colliders it has.
        if (!enemy || enemy->IsDead() || std::ranges::find(damaged, enemy) != damaged.end()) {
            continue;
        }
        damaged.push_back(enemy);
        const float distance = Engine::Vectors::Distance(center, enemy->EnemyTransform()->position());
        // Falls off with distance to the enemy's own position, not to the collider found. In a
        // radius of 4, an enemy 1 away has f = 0.25 and takes damageValue at 0.75. A large enemy
        // may overlap the sphere with its position outside it; the clamp then gives damageValue at
        // 0.
        const float f = explosionRadius == 0.0f ? 0.0f : Engine::Mathf::Clamp01(distance / explosionRadius);
        const float dealt =
            CharacterBehaviour::NoDamage() ? 0.0f : static_cast<float>(damageValue.Lerp(1.0f - f));
        enemy->TakeDamage(dealt, center, direction);
        CombatEffects::ShakeMainCamera(EXPLOSION_SHAKE_GAIN);
    }
    CombatSounds::Play(&AudioClips::explode, 1.0f);
    if (trailParticleSystem) {
        trailParticleSystem->Stop();
    }
    // The centre was stored beforehand, so the splash can be placed after the shell is switched
    // off.
    SwitchOff();
    CombatEffects::PlayAt(SPLASH_PARTICLE_HASH, center);
}

void LavaBulletBehavior::OnDisable() {
    PlayerBulletBehavior::OnDisable();
    KillArc();
}

void LavaBulletBehavior::KillArc() {
    movementTween.KillActive();
    soundCall.KillActive();
}

void LavaBulletBehavior::SetShown(bool shown) {
    isHidden = !shown;
    for (Engine::Collider* collider : gameObject()->GetComponentsInChildren<Engine::Collider>(true)) {
        collider->SetEnabled(shown);
    }
    for (Engine::RendererComponent* look :
         gameObject()->GetComponentsInChildren<Engine::RendererComponent>(true)) {
        look->SetEnabled(shown);
    }
    if (!shown && trailParticleSystem) {
        trailParticleSystem->Stop();
    }
}

}  // namespace Lumaris::Ironpact
