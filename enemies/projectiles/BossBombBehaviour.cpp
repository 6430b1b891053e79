/*
 * Carries the boss's bomb from throw to blast. Initialise sets its numbers and a random pose,
 * Update spins it until OnPlaced is called, and OnPlaced starts the growth whose completion calls
 * Explode. The growth tween is thus also the fuse, and killing it cancels the blast.
 */
#include "enemies/projectiles/BossBombBehaviour.h"

#include "core/physics/PhysicsHelper.h"
#include "core/tween/TransformTweenCases.h"
#include "enemies/projectiles/IBombThrower.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/util/StringHash.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "presentation/audio/AudioController.h"
#include "presentation/camera/VirtualCameraCase.h"
#include "presentation/particles/ParticlesController.h"

namespace Lumaris::Ironpact {

BossBombBehaviour::BossBombBehaviour()
    : PARTICLE_HIT_HASH(Engine::StringHash::Of("Boss Bomb Hit")),
      PARTICLE_EXPLOSION_HASH(Engine::StringHash::Of("Boss Bomb Explosion")),
      PARTICLE_EXPLOSION_RADIUS_HASH(Engine::StringHash::Of("Boss Bomb Radius")) {}

// Resets the flag and the scale as well, so the bomb starts unplaced and at size 1 whatever state
// it was in.
void BossBombBehaviour::Initialise(Engine::Behaviour* boss, float explosionDuration, float explosionDamage,
                                   float explosionRadius) {
    bossEnemyBehaviour = boss;
    duration = explosionDuration;
    damage = explosionDamage;
    radius = explosionRadius;
    isPlaced = false;
    transform()->SetLocalScale(Engine::Vector3(1.0f));
    transform()->SetRotation(Engine::Quaternions::Euler(Engine::Random::Range(0.0f, 360.0f),
                                                        Engine::Random::Range(0.0f, 360.0f),
                                                        Engine::Random::Range(0.0f, 360.0f)));
}

void BossBombBehaviour::Update() {
    if (!isPlaced) {
        transform()->Rotate(Engine::Vectors::right, SPIN_DEGREES_PER_SECOND * Engine::Time::deltaTime);
    }
}

void BossBombBehaviour::OnPlaced() {
    isPlaced = true;
    PlayParticleHere(PARTICLE_HIT_HASH, -1.0f);
    // The radius effect is given the fuse time, so the warning is set to last as long as the
    // growth.
    PlayParticleHere(PARTICLE_EXPLOSION_RADIUS_HASH, duration);
    // A second call would otherwise leave two tweens running, each ending in Explode.
    growCase.KillActive();
    // Cubic easing starts slowly and rushes at the end: with a 2 second fuse, the scale after 1
    // second is 1 + 0.5 * 0.5 * 0.5 = 1.125, and it reaches 2 at the end.
    growCase = TransformTweenCases::DOScale(this, PLACED_SCALE, duration)
                   .SetEasing(Ease::Type::CubicIn)
                   .OnComplete([this] { Explode(); });
}

void BossBombBehaviour::Explode() {
    // Damage comes first because the thrower is told below whether the player was hit.
    const bool playerHitted = HurtPlayerInRadius();
    PlayParticleHere(PARTICLE_EXPLOSION_HASH, -1.0f);
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->explode, 1.0f, 1.0f);
    }
    // The cast yields null for a null reference, so a bomb without a thrower skips the report and
    // still goes on to be destroyed.
    if (auto* thrower = dynamic_cast<IBombThrower*>(bossEnemyBehaviour.Get())) {
        thrower->OnBombExploded(*this, playerHitted);
    }
    Engine::Destroy(gameObject());
}

// Every collider of the character inside the radius is one hit, as the blast reaches each of them.
bool BossBombBehaviour::HurtPlayerInRadius() {
    bool playerHitted = false;
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(transform()->position(), radius)) {
        if (collider->gameObject()->layer() != PhysicsHelper::LAYER_PLAYER()) {
            continue;
        }
        ICharacterBehaviour* character = collider->gameObject()->GetComponent<ICharacterBehaviour>();
        if (!character) {
            continue;
        }
        // Applied per collider: with damage 10, two player-layer colliders that each carry the
        // character component cost 20.
        character->TakeDamage(damage);
        if (VirtualCameraCase* camera = character->MainCameraCase()) {
            camera->Shake(0.04f, 0.04f, 0.3f, 0.8f);
        }
        playerHitted = true;
    }
    return playerHitted;
}

// A negative duration means the effect keeps its own length. Zero is passed on as a real value.
void BossBombBehaviour::PlayParticleHere(std::int32_t particleHash, float particleDuration) const {
    if (const auto particle = ParticlesController::PlayParticle(particleHash)) {
        particle->SetPosition(transform()->position());
        if (particleDuration >= 0.0f) {
            particle->SetDuration(particleDuration);
        }
    }
}

void BossBombBehaviour::OnDestroy() {
    // The tween's callback holds a plain pointer to this bomb, so it must not outlive it.
    growCase.KillActive();
}

}  // namespace Lumaris::Ironpact
