/*
 * Carries a grenade from throw to blast. Throw stores the damage and spin and starts the Flight
 * coroutine, which moves the grenade by code, hands it to physics on landing, waits for the fuse
 * and calls Explode. The warning sphere runs beside it on two tweens timed by the flight's
 * duration, which Flight works out before its first wait; Throw therefore starts Flight before it
 * shows the sphere.
 */
#include "gameplay/projectiles/GrenadeBehavior.h"

#include <algorithm>
#include <cmath>

#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "enemies/IEnemyBehavior.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternions.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/projectiles/CombatEffects.h"
#include "gameplay/projectiles/CombatSounds.h"
#include "presentation/particles/ParticlesController.h"

namespace Lumaris::Ironpact {

namespace {
// Limits each axis by itself, so the direction can change: (200, 50, 0) with limit 100 becomes
// (100, 50, 0).
Engine::Vector3 ClampEach(const Engine::Vector3& v, float limit) {
    return {std::clamp(v.x, -limit, limit), std::clamp(v.y, -limit, limit), std::clamp(v.z, -limit, limit)};
}
}  // namespace

void GrenadeBehavior::Awake() {
    explosionParticleHash = Engine::StringHash::Of("Bomber Explosion");
    explosionDecalParticleHash = Engine::StringHash::Of("Bomber Explosion Decal");
}

std::string GrenadeBehavior::MissingReference() const {
    // At 0 or 90 degrees the sine of the doubled angle in Flight is zero or nearly so, and the
    // throw speed has no usable value. Written as a negated range, the test refuses NaN too.
    if (!(angle > 0.0f && angle < 90.0f)) {
        return "a grenade's angle must lie strictly between 0 and 90 degrees";
    }
    if (!(gravity > 0.0f)) {
        return "a grenade's gravity must be above 0";
    }
    return rb ? std::string() : "a grenade needs its rigid body";
}

// Stops the warning tweens, so they do not go on driving the sphere of a disabled grenade.
void GrenadeBehavior::OnDisable() {
    sphereColorCase.KillActive();
    sphereScaleCase.KillActive();
}

void GrenadeBehavior::Throw(const Engine::Vector3& startPosition, const Engine::Vector3& targetPosition,
                            float newDamage) {
    gameObject()->SetActive(true);
    damage = newDamage;
    angularVelocity = angularVelocityDuo.Random();
    transform()->SetPosition(startPosition);
    // Physics must not pull at the body while Flight sets its position.
    if (rb) {
        rb->SetIsKinematic(true);
        rb->SetUseGravity(false);
    }
    StartCoroutine(Flight(startPosition, targetPosition));
    ShowDangerZone();
}

void GrenadeBehavior::ShowDangerZone() {
    if (!sphereRenderer) {
        return;
    }
    Engine::Material* material = sphereRenderer->material();
    material->SetColor(startColor);
    sphereRenderer->transform()->SetLocalScale(Engine::Vector3{0.0f});
    Engine::Ref<Engine::MeshRenderer> sphere = sphereRenderer;
    // The colour finishes with the fuse, 0.5 s after landing, and the growth 0.25 s before that. A
    // flight of 0.4 s gives 0.9 s and 0.65 s.
    sphereColorCase =
        Tween::DoColor(startColor, endColor, duration + 0.5f, [sphere](const Engine::Color& color) {
            if (sphere) {
                sphere->material()->SetColor(color);
            }
        }).SetEasing(easing);
    // The radius is doubled into a diameter: radius 2 grows to scale 4.
    sphereScaleCase =
        TransformTweenCases::DOScale(sphereRenderer.Get(), 2.0f * explosionRadius, duration + 0.25f)
            .SetEasing(easing);
}

Engine::Routine GrenadeBehavior::Flight(Engine::Vector3 start, Engine::Vector3 target) {
    const float distance = Engine::Vectors::Distance(start, target);
    Engine::Vector3 position = start;
    Engine::Vector3 previousPosition = start;
    // A throw at the thrower's feet lands at once, still.
    duration = 0.0f;
    if (distance > 0.0f) {
        const Engine::Vector3 direction = Engine::Vectors::Normalized(target - start);
        const float radians = angle * Engine::Mathf::Deg2Rad;
        // Solves the range formula, distance = v² · sin(2 · angle) / gravity, for the speed. At 45
        // degrees, gravity 150 and distance 6, v is the root of 900, which is 30; vx is about 21.2
        // and the flight lasts about 0.28 s.
        const float v = std::sqrt(distance / (std::sin(2.0f * radians) / gravity));
        const float vx = v * std::cos(radians);
        const float vy = v * std::sin(radians);
        duration = distance / vx;
        float elapsed = 0.0f;
        while (elapsed < duration) {
            const float dt = Engine::Time::deltaTime;
            previousPosition = position;
            // The rise and fall is added to a straight line from start to target and comes back to
            // zero at the end of the duration, so a target at another height is met as well.
            position += Engine::Vectors::up * (vy - gravity * elapsed) * dt + direction * vx * dt;
            transform()->SetPosition(position);
            transform()->SetEulerAngles(transform()->eulerAngles() + angularVelocity * dt);
            elapsed += dt;
            co_await Engine::NextFrame{};
        }
    }
    if (rb) {
        rb->SetIsKinematic(false);
        rb->SetUseGravity(true);
        const float dt = Engine::Time::deltaTime;
        // The last step's displacement over the current frame time becomes the landing velocity,
        // so the grenade rolls on the way it flew. The cap keeps a long step divided by a very
        // short frame from flinging it away, and a zero frame time gives no velocity instead of a
        // division by zero.
        rb->SetVelocity(dt > 0.0f ? ClampEach((position - previousPosition) / dt, MAX_LANDING_SPEED)
                                  : Engine::Vector3{0.0f});
        rb->SetAngularVelocity(angularVelocity);
    }
    co_await Engine::WaitForSeconds{FUSE_AFTER_LANDING};
    Explode();
}

void GrenadeBehavior::Explode() {
    const Engine::Vector3 center = transform()->position();
    CombatEffects::PlayAt(explosionParticleHash, center);
    if (ParticlesController::HasParticle(explosionDecalParticleHash)) {
        if (auto decal = ParticlesController::PlayParticle(explosionDecalParticleHash)) {
            decal->SetPosition(center)
                .SetScale(Engine::Vector3{3.0f})
                .SetRotation(Engine::Quaternions::Euler(-90.0f, 0.0f, 0.0f));
        }
    }
    CombatSounds::Play(&AudioClips::explode, 1.0f);
    Engine::Destroy(gameObject());

    ICharacterBehaviour* character = ICharacterBehaviour::Live();
    if (character && character->CharacterTransform() &&
        Engine::Vectors::Distance(character->CharacterTransform()->position(), center) <= explosionRadius) {
        character->TakeDamage(damage);
    }
    for (IEnemyBehavior* enemy : LevelSystem::ActiveRoom::GetAliveEnemies()) {
        const Engine::Vector3 enemyPosition = enemy->EnemyTransform()->position();
        // A distance equal to the radius still counts as a hit, as it does for the character.
        if (Engine::Vectors::Distance(enemyPosition, center) > explosionRadius) {
            continue;
        }
        Engine::Vector3 away = enemyPosition - center;
        // The push direction is kept level: an enemy at (0.6, 1, 0.8) from the centre is pushed
        // along (0.6, 0, 0.8). One straight above or below gets a zero direction, as a vector of
        // almost no length cannot be normalised.
        away.y = 0.0f;
        away = Engine::Vectors::Magnitude(away) < 0.00001f ? Engine::Vector3{0.0f}
                                                           : Engine::Vectors::Normalized(away);
        enemy->TakeDamage(damage, center, away);
    }
}

}  // namespace Lumaris::Ironpact
