/*
 * Plays out a suicide attack. Attack roots the enemy, starts the animation and grows a warning
 * circle; the animation's finish event calls Explode, which shows the blast, hurts the player and
 * nearby enemies, and then goes through OnDeath before switching the object off. Being killed
 * first also ends in OnDeath, but without a blast. The exploded flag tells OnDeath which of the
 * two happened, and the circle's tween is stopped on every way out.
 */
#include "enemies/kinds/DemoEnemyBehavior.h"

#include "core/tween/Ease.h"
#include "core/tween/TransformTweenCases.h"
#include "engine/math/Quaternions.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/GameObject.h"
#include "engine/util/StringHash.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/level/ActiveRoom.h"
#include "presentation/audio/AudioController.h"
#include "presentation/particles/ParticleCase.h"
#include "presentation/particles/ParticlesController.h"

namespace Lumaris::Ironpact {

const int DemoEnemyBehavior::ANIMATOR_ATTACK_HASH = Engine::Animator::StringToHash("Attack");

namespace {
// The blast takes only x and z from the bomb; its height is this fixed world value.
constexpr float BLAST_HEIGHT = 0.1f;
constexpr float BLAST_DURATION = 1.0f;
constexpr float DECAL_DURATION = 5.0f;
constexpr float DECAL_SCALE = 10.0f;
}  // namespace

void DemoEnemyBehavior::Awake() {
    BaseEnemyBehavior::Awake();
    explosionParticleHash = Engine::StringHash::Of("Bomber Explosion");
    explosionDecalParticleHash = Engine::StringHash::Of("Bomber Explosion Decal");
    CanPursue = true;
    if (explosionCircle) {
        explosionCircle->SetActive(false);
    }
}

// Undoes what an earlier death or explosion left behind: the rig is enabled, the bomb shown, the
// fuse put out and the flag cleared.
void DemoEnemyBehavior::Initialise() {
    BaseEnemyBehavior::Initialise();
    exploded = false;
    if (weaponRigBehavior) {
        weaponRigBehavior->SetEnabled(true);
    }
    if (fuseObj) {
        fuseObj->SetActive(false);
    }
    if (bombObj) {
        bombObj->SetActive(true);
    }
}

void DemoEnemyBehavior::LightUpFuse() {
    if (fuseObj) {
        fuseObj->SetActive(true);
    }
}

void DemoEnemyBehavior::Update() {
    FollowHealthbar();
}

void DemoEnemyBehavior::Attack() {
    if (animatorRef) {
        animatorRef->SetTrigger(ANIMATOR_ATTACK_HASH);
    }
    if (Engine::NavMeshAgent* agent = NavMeshAgent()) {
        // Movement is halted while the agent is still enabled, and only then is the agent switched
        // off. From here the enemy stays where it is until the animation ends.
        agent->speed = 0.0f;
        StopMoving();
        agent->SetEnabled(false);
    }
    CanPursue = false;
    CanMove = false;
    if (explosionCircle) {
        explosionCircle->SetActive(true);
        explosionCircle->transform()->SetLocalScale({0.0f, 0.2f, 0.0f});
        // Ends a tween left from an earlier attack, so that two do not drive the same scale.
        explosionRadiusScaleCase.KillActive();
        // The target scale is the radius doubled, a diameter: the default 3.0 grows to 6.0 in 1.66
        // seconds, fast at first and slowing towards the end.
        explosionRadiusScaleCase = TransformTweenCases::DOScale(explosionCircle->transform(),
                                                                explosionRadius * 2.0f, CIRCLE_GROW_DURATION)
                                       .SetEasing(Ease::Type::QuadOut);
    }
}

void DemoEnemyBehavior::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    // A finish event that arrives after death is ignored, so an enemy shot down in mid-attack does
    // not go off.
    if (enemyCallbackType == EnemyCallbackType::HitFinish && !isDead) {
        Explode();
    }
}

void DemoEnemyBehavior::Explode() {
    // Falls back to the enemy's own position when no bone is assigned.
    const Engine::Vector3 bombPosition = bombBone ? bombBone->position() : Position();
    if (auto blast = ParticlesController::PlayParticle(explosionParticleHash)) {
        blast->SetPosition({bombPosition.x, BLAST_HEIGHT, bombPosition.z}).SetDuration(BLAST_DURATION);
    }
    if (auto decal = ParticlesController::PlayParticle(explosionDecalParticleHash)) {
        decal->SetRotation(Engine::Quaternions::Euler(-90.0f, 0.0f, 0.0f))
            .SetScale(Engine::Vector3{DECAL_SCALE})
            .SetPosition(Position())
            .SetDuration(DECAL_DURATION);
    }
    if (bombObj) {
        bombObj->SetActive(false);
    }
    // Reach is measured from the enemy's position, not from the bomb, and a player exactly at the
    // radius is hit.
    if (CharacterBehaviour() && Target() &&
        Engine::Vectors::Distance(Position(), TargetPosition()) <= explosionRadius) {
        CharacterBehaviour()->TakeDamage(static_cast<float>(GetCurrentDamage()));
    }
    HurtOtherEnemies();
    if (explosionCircle) {
        explosionCircle->SetActive(false);
    }
    // Must be set before OnDeath, which reads it to choose between cancelling the ragdoll and
    // disabling the rig.
    exploded = true;
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->explode, 1.0f, 1.0f);
    }
    OnDeath();
    gameObject()->SetActive(false);
}

void DemoEnemyBehavior::HurtOtherEnemies() {
    const Engine::Vector3 bombPosition = bombObj ? bombObj->transform()->position() : Position();
    for (IEnemyBehavior* other : LevelSystem::ActiveRoom::GetAliveEnemies()) {
        // Skips this enemy, which has not yet gone through OnDeath, and others already dead.
        if (other == this || other->IsDead()) {
            continue;
        }
        const Engine::Vector3 otherPosition = other->EnemyTransform()->position();
        if (Engine::Vectors::Distance(Position(), otherPosition) > explosionRadius) {
            continue;
        }
        // The push points away from the bomb and is flattened so nobody is driven up or down: an
        // offset of (1.2, 1, 1.6) becomes (1.2, 0, 1.6), and (0.6, 0, 0.8) once normalized.
        Engine::Vector3 push = otherPosition - bombPosition;
        push.y = 0.0f;
        other->TakeDamage(static_cast<float>(GetCurrentDamage()), bombPosition,
                          Engine::Vectors::Normalized(push));
    }
}

void DemoEnemyBehavior::OnDeath() {
    // The base runs first, since the ragdoll case is cancelled further down.
    BaseEnemyBehavior::OnDeath();
    explosionRadiusScaleCase.KillActive();
    if (explosionCircle) {
        explosionCircle->SetActive(false);
    }
    if (fuseObj) {
        fuseObj->SetActive(false);
    }
    // After an explosion the object is about to be deactivated, so the ragdoll case is dropped.
    // After an ordinary death it is kept and the weapon rig is disabled instead.
    if (exploded) {
        ragdollCase.KillActive();
    } else if (weaponRigBehavior) {
        weaponRigBehavior->SetEnabled(false);
    }
}

void DemoEnemyBehavior::Unload() {
    // Stopped before the base unloads, so the tween does not go on scaling the circle.
    explosionRadiusScaleCase.KillActive();
    BaseEnemyBehavior::Unload();
}

void DemoEnemyBehavior::OnDestroy() {
    explosionRadiusScaleCase.KillActive();
    BaseEnemyBehavior::OnDestroy();
}

}  // namespace Lumaris::Ironpact
