/*
 * Runs the sniper boss's laser and its shot. Tracing follows a ray from the muzzle toward the
 * player, lays one laser line along each stretch and stores the bounce points, which are later
 * handed to the bullet as its path. Attack merely triggers the animation; the animator's callbacks
 * then fire the bullet and report the attack's end. The colour, visibility and clearing methods
 * serve the aiming state, which clears the old path before tracing a new one.
 */
#include "enemies/bosses/BossSniperBehavior.h"

#include <cmath>

#include "enemies/projectiles/BossSniperBulletBehavior.h"
#include "enemies/units/HealthbarBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/math/VectorMath.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/level/LevelController.h"
#include "presentation/audio/AudioController.h"

namespace Lumaris::Ironpact {

void BossSniperBehavior::Awake() {
    BaseEnemyBehavior::Awake();
    // Emptied first so that a second Awake does not double the lines. Their order is the order of
    // the bounces, and their number caps the segments of a trace.
    lasers.clear();
    for (const Engine::Ref<Engine::MeshRenderer>& renderer : laserRenderers) {
        lasers.emplace_back().Init(renderer.Get());
    }
}

void BossSniperBehavior::Initialise() {
    BaseEnemyBehavior::Initialise();
    // Counterpart of OnDeath, which turns the aura off; a boss initialised again gets it back.
    if (Engine::GameObject* aura = auraParticle.Get()) {
        aura->SetActive(true);
    }
}

void BossSniperBehavior::OnDeath() {
    BaseEnemyBehavior::OnDeath();
    if (Engine::GameObject* aura = auraParticle.Get()) {
        aura->SetActive(false);
    }
}

void BossSniperBehavior::FixedUpdate() {
    BaseEnemyBehavior::FixedUpdate();
    // The type is qualified because inside the class the bare name finds the method of the same
    // name.
    if (Ironpact::HealthbarBehaviour* bar = HealthbarBehaviour()) {
        bar->FollowUpdate();
    }
}

void BossSniperBehavior::Attack() {
    Animator()->SetTrigger("Shoot");
}

void BossSniperBehavior::MakeLaserYellow() const {
    for (const BossSniperLaserLine& laser : lasers) {
        laser.SetColor(yellowLaserColor);
    }
}

void BossSniperBehavior::MakeLaserRed() const {
    for (const BossSniperLaserLine& laser : lasers) {
        laser.SetColor(redLaserColor);
    }
}

void BossSniperBehavior::EnableLaser() const {
    for (const BossSniperLaserLine& laser : lasers) {
        laser.SetActive(true);
    }
}

void BossSniperBehavior::DisableLaser() const {
    for (const BossSniperLaserLine& laser : lasers) {
        laser.SetActive(false);
    }
}

void BossSniperBehavior::ClearLaserHitPoints() {
    lasetHitPoints.clear();
    // Makes Shoot trace afresh if no laser is traced before the shot.
    hasTracedAim = false;
}

// Walks the ray from bounce to bounce, one laser line per step, until it misses, bounces too
// straight, reaches the player or runs out of lines. With `show` false the lines are still placed,
// but their visibility is left alone.
void BossSniperBehavior::TraceLaser(bool show) {
    const Engine::Vector3 muzzle = shootingPoint ? shootingPoint->position() : Position();
    Engine::Vector3 origin = muzzle;
    Engine::Vector3 direction =
        Engine::Vectors::Normalized(TargetPosition() + Engine::Vector3(0.0f, EYE_HEIGHT, 0.0f) - muzzle);
    lasetHitPoints.clear();
    hasTracedAim = true;
    // Number of lines that belong to this trace; the lines from this index on are hidden at the
    // end.
    std::size_t used = 0;
    for (std::size_t i = 0; i < lasers.size(); ++i) {
        const BossSniperLaserLine& laser = lasers[i];
        used = i + 1;
        if (show) {
            laser.SetActive(true);
        }
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(origin, direction, hit, LASER_LENGTH, collisionLayer)) {
            const Engine::Vector3 end = origin + direction * LASER_LENGTH;
            // A miss still adds the far end, so the path has a last point to head for.
            lasetHitPoints.push_back(end);
            laser.Initialise(origin, end, {laserThickness, laserThickness, LASER_LENGTH});
            break;
        }
        laser.Initialise(origin, hit.point, {laserThickness, laserThickness, hit.distance});
        // Mirrors the direction about the surface normal. Hitting a wall at 45 degrees turns the
        // ray by 90, a dot product of 0; a head-on hit sends it straight back, giving -1.
        const Engine::Vector3 reflected = direction - 2.0f * glm::dot(direction, hit.normal) * hit.normal;
        if (i > 0 && std::abs(glm::dot(direction, reflected)) > STRAIGHT_BOUNCE_DOT) {
            if (show) {
                laser.SetActive(false);
            }
            used = i;
            break;
        }
        // Steps back along the incoming ray so that the next one starts in front of the surface,
        // not on it.
        const Engine::Vector3 bounce = hit.point - direction * BOUNCE_BACK_OFF;
        lasetHitPoints.push_back(bounce);
        origin = bounce;
        direction = reflected;
        // Tested after the point is stored, so the path includes the hit on the player.
        if (Target() && hit.gameObject() == Target()->gameObject()) {
            break;
        }
    }
    if (show) {
        for (std::size_t i = used; i < lasers.size(); ++i) {
            lasers[i].SetActive(false);
        }
    }
}

void BossSniperBehavior::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    if (enemyCallbackType == EnemyCallbackType::HitFinish) {
        InvokeOnAttackFinished();
    } else if (enemyCallbackType == EnemyCallbackType::Hit) {
        Shoot();
    }
}

void BossSniperBehavior::Shoot() {
    const Engine::ObjectTemplate* prefab = bulletPrefab.Get();
    if (!prefab || !shootingPoint) {
        return;
    }
    // An aim too short to trace its laser still shoots along it.
    if (!hasTracedAim) {
        TraceLaser(false);
    }
    Engine::GameObject* object =
        Engine::Instantiate(*prefab, shootingPoint->position(), shootingPoint->rotation());
    // Replaces the muzzle's rotation with the boss's facing before the bullet receives its path.
    object->transform()->SetForward(transform()->forward());
    if (auto* bullet = object->GetComponent<BossSniperBulletBehavior>()) {
        bullet->InitialiseBullet(static_cast<float>(GetCurrentDamage()), bulletSpeed, BULLET_DISTANCE,
                                 lasetHitPoints);
    }
    if (Engine::ParticleSystem* particle = gunFireParticle.Get()) {
        particle->Play();
    }
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->enemySniperShoot, 1.0f, 1.0f);
    }
}

}  // namespace Lumaris::Ironpact
