/*
 * Runs a boss that stays hidden until its entrance, then chases the player, kicks and throws
 * bombs. Enter, PerformKick and PerformHit only start animations; the landing, the kick's damage
 * and each bomb follow when the animation reports back through OnAnimatorCallback. The isDead flag
 * also means "cannot be hurt yet": Initialise sets it, the landing clears it and OnDeath sets it
 * again, while hasDied marks a real death. Bombs report their explosion back to the boss, which
 * shakes the camera by how near the player was.
 */
#include "enemies/bosses/BossBomberBehaviour.h"

#include <algorithm>

#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "enemies/projectiles/BossBombBehaviour.h"
#include "enemies/units/HealthbarBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/util/StringHash.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/level/LevelController.h"
#include "presentation/audio/AudioController.h"
#include "presentation/camera/VirtualCameraCase.h"
#include "presentation/particles/ParticlesController.h"

namespace Lumaris::Ironpact {

namespace {

// The clip is passed as a member pointer and looked up only when played, so a delayed call holds
// neither a clip nor the boss. Without a clip set it stays silent.
void PlayClip(AudioClips::Clip AudioClips::*clip, float volume) {
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->*clip, volume, 1.0f);
    }
}

}  // namespace

const std::int32_t BossBomberBehaviour::PARTICLE_BOSS_EAT_HASH = Engine::StringHash::Of("Boss Eat");

// Hashed once here, so later calls pass integers. "Death" and "Enter" are played directly as
// states; the other animator names are parameters.
BossBomberBehaviour::BossBomberBehaviour()
    : PARTICLE_STEP_HASH(Engine::StringHash::Of("Boss Step")),
      PARTICLE_DEATH_FALL_HASH(Engine::StringHash::Of("Boss Death Fall")),
      PARTICLE_ENTER_FALL_HASH(Engine::StringHash::Of("Boss Enter Fall")),
      PARTICLE_KICK_HASH(Engine::StringHash::Of("Boss Kick")),
      ANIMATOR_ATTACK_HASH(Engine::Animator::StringToHash("Attack")),
      ANIMATOR_DIE_HASH(Engine::Animator::StringToHash("Death")),
      ANIMATOR_ENTER_HASH(Engine::Animator::StringToHash("Enter")),
      ANIMATOR_SHOOTING_HASH(Engine::Animator::StringToHash("Shooting")),
      ANIMATOR_KICK_HASH(Engine::Animator::StringToHash("Kick")),
      ANIMATOR_RUNNING_HASH(Engine::Animator::StringToHash("Running")),
      ANIMATOR_MOVEMENT_SPEED_HASH(Engine::Animator::StringToHash("Movement Speed")) {}

void BossBomberBehaviour::Awake() {
    BaseEnemyBehavior::Awake();
    if (Engine::Collider* collider = bossCollider.Get()) {
        collider->SetEnabled(false);
    }
}

void BossBomberBehaviour::Initialise() {
    BaseEnemyBehavior::Initialise();
    // Squared for the speed ratio in FixedUpdate; without stats the speed counts as 1.
    const float moveSpeed = Stats() ? Stats()->MoveSpeed() : 1.0f;
    sqrSpeed = moveSpeed * moveSpeed;
    // Puts the weapon back on its holder with no offset, wherever it was before.
    if (Engine::Transform* weapon = weaponTransform.Get()) {
        weapon->SetParent(weaponHolderTransform.Get(), false);
        weapon->SetLocalPosition(Engine::Vector3(0.0f));
        weapon->SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // While hidden the boss ignores hits and skips its own fixed update; hasDied stays false to
    // tell this from a real death.
    isDead = true;
    hasDied = false;
    // Stays null when no character is live, and Shake then does nothing.
    mainCameraCase = ICharacterBehaviour::Live() ? ICharacterBehaviour::Live()->MainCameraCase() : nullptr;
    if (Engine::GameObject* graphics = graphicsObject.Get()) {
        graphics->SetActive(false);
    }
    SetHealthBarObjectActive(false);
    // OnDeath turns the rig off, so a boss initialised again needs it back on.
    if (Engine::Behaviour* rig = weaponRigBehavior.Get()) {
        rig->SetEnabled(true);
    }
    SetWeaponObjectActive(false);
}

// Shows the body and starts the entrance from its first frame. The boss still cannot be hurt, and
// its weapon stays hidden, until the BossEnterFall callback.
void BossBomberBehaviour::Enter() {
    if (Engine::GameObject* graphics = graphicsObject.Get()) {
        graphics->SetActive(true);
    }
    SetHealthBarObjectActive(true);
    Animator()->Play(ANIMATOR_ENTER_HASH, -1, 0.0f);
}

void BossBomberBehaviour::Idle() {
    if (Engine::NavMeshAgent* agent = NavMeshAgent(); agent && agent->enabled()) {
        // Aiming the agent at its own position replaces the old path, so it has nothing left to
        // follow when it is released.
        agent->SetDestination(Position());
        agent->SetIsStopped(true);
    }
    Animator()->SetBool(ANIMATOR_RUNNING_HASH, false);
}

// Heads for where the player stands at this call, so following a moving player takes repeated
// calls. Clearing the shooting flag also ends a throwing attack, which OnBossHit relies on.
void BossBomberBehaviour::ChasePlayer() {
    if (Engine::NavMeshAgent* agent = NavMeshAgent(); agent && agent->enabled() && Target()) {
        agent->SetDestination(TargetPosition());
        agent->SetIsStopped(false);
    }
    Animator()->SetBool(ANIMATOR_SHOOTING_HASH, false);
    Animator()->SetBool(ANIMATOR_RUNNING_HASH, true);
}

// Deals no damage itself: OnBossKick does that at the animation's kick event, so the player can
// still step out of reach.
void BossBomberBehaviour::PerformKick() {
    if (Target()) {
        transform()->LookAt(TargetPosition());
    }
    StopMoving();
    Animator()->SetBool(ANIMATOR_RUNNING_HASH, false);
    Animator()->SetBool(ANIMATOR_SHOOTING_HASH, false);
    Animator()->SetTrigger(ANIMATOR_KICK_HASH);
    // Drops a punch sound still waiting from an earlier kick, so that two do not overlap.
    punchSoundCase.KillActive();
    punchSoundCase = Tween::DelayedCall(0.3f, [] { PlayClip(&AudioClips::punch1, 1.0f); });
}

void BossBomberBehaviour::PerformHit() {
    if (Engine::NavMeshAgent* agent = NavMeshAgent(); agent && agent->enabled()) {
        agent->SetDestination(Position());
        agent->SetIsStopped(true);
    }
    Animator()->SetBool(ANIMATOR_RUNNING_HASH, false);
    if (Target()) {
        transform()->LookAt(TargetPosition());
    }
    // Refills the count that OnBossHit lowers by one per throw.
    shotsAmount = shotsPerAttempt;
    Animator()->SetBool(ANIMATOR_SHOOTING_HASH, true);
    Animator()->SetTrigger(ANIMATOR_ATTACK_HASH);
    // The first bomb goes to where the player stands now, without scatter, even if the player
    // moves before the throw event.
    bombPoint = TargetPosition();
}

void BossBomberBehaviour::OnAnimatorCallback(EnemyCallbackType enemyCallbackType) {
    switch (enemyCallbackType) {
        case EnemyCallbackType::Hit:
            OnBossHit();
            break;
        case EnemyCallbackType::BossLeftStep:
            PlayParticleAt(PARTICLE_STEP_HASH, leftFootTransform.Get());
            break;
        case EnemyCallbackType::BossRightStep:
            PlayParticleAt(PARTICLE_STEP_HASH, rightFootTransform.Get());
            break;
        case EnemyCallbackType::BossDeathFall:
            PlayParticleAt(PARTICLE_DEATH_FALL_HASH, backTransform.Get());
            Shake(0.3f, 1.4f);
            break;
        case EnemyCallbackType::BossEnterFall:
            OnBossEnterFall();
            break;
        case EnemyCallbackType::BossKick:
            OnBossKick();
            break;
        case EnemyCallbackType::BossEnterFallFinished:
            // Only announces the end of the entrance. It is BossEnterFall that clears isDead, so
            // the animation needs both events.
            OnEntered.Invoke();
            if (ICharacterBehaviour* character = CharacterBehaviour()) {
                character->TryAddClosestEnemy(*this);
            }
            break;
        default:
            break;
    }
}

// One bomb per animation event: the throw animation loops while the attack lasts.
void BossBomberBehaviour::OnBossHit() {
    if (Engine::ParticleSystem* particle = shootParticleSystem.Get()) {
        particle->Play();
    }
    // Throws at the stored point before choosing the next one, so the first bomb keeps the aim set
    // by PerformHit. Each later bomb goes near where the player stood at the previous throw.
    ThrowBomb();
    --shotsAmount;
    bombPoint =
        TargetPosition() +
        Engine::Vector3(static_cast<float>(Engine::Random::Range(BOMB_SCATTER_MIN, BOMB_SCATTER_MAX)), 0.0f,
                        static_cast<float>(Engine::Random::Range(BOMB_SCATTER_MIN, BOMB_SCATTER_MAX)));
    // With three shots the count runs 2, 1, 0 and the third event ends the attack. Testing for 0
    // or less also covers a late extra event.
    if (shotsAmount <= 0) {
        ChasePlayer();
    }
    PlayClip(&AudioClips::shoot2, 0.3f);
}

void BossBomberBehaviour::ThrowBomb() {
    const Engine::ObjectTemplate* prefab = bulletPrefab.Get();
    if (!prefab) {
        return;
    }
    const Engine::Vector3 start = shootPointTransform ? shootPointTransform->position() : Position();
    const Engine::Quaternion facing =
        Engine::Quaternions::LookRotation(Engine::Vectors::Normalized(bombPoint - start));
    Engine::GameObject* object = Engine::Instantiate(*prefab, start, facing);
    auto* bomb = object->GetComponent<BossBombBehaviour>();
    if (!bomb) {
        return;
    }
    bomb->Initialise(this, bombExplosionDuration, Engine::Random::Range(bombDamageMin, bombDamageMax),
                     bombExplosionRadius);
    // Two tweens of equal length share the flight: this one crosses the ground while the other
    // follows the curve in height, so both end together at bombPoint.
    TransformTweenCases::DOMoveXZ(bomb, bombPoint.x, bombPoint.z, BOMB_FLIGHT_DURATION);
    // The bomb may be gone before the tween ends, so the callback keeps a reference it can test
    // instead of the raw pointer.
    Engine::Ref<BossBombBehaviour> placed = bomb;
    TransformTweenCases::DOMoveY(bomb, bombPoint.y, BOMB_FLIGHT_DURATION)
        .SetCurveEasing(yBombMovementCurve)
        .OnComplete([placed] {
            if (BossBombBehaviour* landed = placed.Get()) {
                landed->OnPlaced();
            }
        });
}

void BossBomberBehaviour::OnBossEnterFall() {
    // From here hits count. The flag is cleared before the character is offered the boss as a
    // target, so the boss is no longer marked dead by then.
    isDead = false;
    SetHealthBarObjectActive(true);
    PlayParticleAt(PARTICLE_ENTER_FALL_HASH, transform());
    Shake(0.3f, 1.4f);
    PlayClip(&AudioClips::jumpLanding, 1.0f);
    if (ICharacterBehaviour* character = CharacterBehaviour()) {
        character->TryAddClosestEnemy(*this);
    }
    SetWeaponObjectActive(true);
    screamSoundCase.KillActive();
    screamSoundCase = Tween::DelayedCall(0.4f, [] { PlayClip(&AudioClips::bossScream, 0.6f); });
}

void BossBomberBehaviour::OnBossKick() {
    ICharacterBehaviour* character = CharacterBehaviour();
    // Reach is measured at the kick event, not when the kick began; a player exactly at
    // kickDistance is still hit.
    if (!character || !Target() || Engine::Vectors::Distance(Position(), TargetPosition()) > kickDistance) {
        return;
    }
    PlayParticleAt(PARTICLE_KICK_HASH, leftFootTransform.Get());
    // Half of the maximum health, whatever is left and whatever the kind's damage stats: a maximum
    // of 300 gives 150.
    character->TakeDamage(static_cast<float>(character->MaxHealth()) * 0.5f);
}

void BossBomberBehaviour::OnBombExploded(BossBombBehaviour& bomb, bool playerHitted) {
    if (playerHitted) {
        Shake(bombShakeDurationMax, 1.4f);
        return;
    }
    if (!Target()) {
        return;
    }
    // A shake distance of 0 skips the division and counts as right beside the player, giving the
    // full shake.
    const float t =
        bombShakeDistance == 0.0f
            ? 0.0f
            : std::clamp(Engine::Vectors::Distance(TargetPosition(), bomb.transform()->position()) /
                             bombShakeDistance,
                         0.0f, 1.0f);
    const float f = 1.0f - t;
    // At the shake distance or beyond, f is 0 and there is no shake at all, not even the minimum
    // one.
    if (f > 0.0f) {
        Shake(bombShakeDurationMin + (bombShakeDurationMax - bombShakeDurationMin) * f, 1.4f);
    }
}

void BossBomberBehaviour::FixedUpdate() {
    BaseEnemyBehavior::FixedUpdate();
    if (!LevelSystem::LevelController::IsGameplayActive() || isDead) {
        return;
    }
    Engine::NavMeshAgent* agent = NavMeshAgent();
    // A stopped agent no longer turns the body along its path, so the boss is turned towards the
    // player here.
    if (agent && agent->isStopped() && Target()) {
        const Engine::Quaternion look = Engine::Quaternions::LookRotation(TargetPosition() - Position());
        // A time step of 0.02 makes the factor 1 and turns the boss fully at once; 0.01 covers
        // half of the remaining turn.
        SetRotation(Engine::Quaternions::Slerp(Rotation(), look, Engine::Time::deltaTime * 50.0f));
    }
    if (Ironpact::HealthbarBehaviour* bar = HealthbarBehaviour()) {
        bar->FollowUpdate();
    }
    const float speed = agent ? Engine::Vectors::Magnitude(agent->velocity()) : 0.0f;
    // A ratio of squares, so half the move speed gives 0.25 and full speed gives 1. The test
    // avoids dividing by a zero move speed.
    Animator()->SetFloat(ANIMATOR_MOVEMENT_SPEED_HASH, sqrSpeed > 0.0f ? speed * speed / sqrSpeed : 0.0f);
}

void BossBomberBehaviour::TakeDamage(float hitDamage, const Engine::Vector3& projectilePosition,
                                     const Engine::Vector3& projectileDirection) {
    if (isDead) {
        return;
    }
    BaseEnemyBehavior::TakeDamage(hitDamage, projectilePosition, projectileDirection);
    // The cooldown limits only the flinch; the damage above has already been passed on for every
    // hit.
    if (Engine::Time::time > nextHitAnimationTime) {
        HitAnimation(Engine::Random::Range(0, 2));
        nextHitAnimationTime = Engine::Time::time + ANIMATOR_HIT_COOLDOWN;
    }
}

void BossBomberBehaviour::OnDeath() {
    // Makes the drops and the kill reports happen once, and keeps a boss that is still hidden from
    // dying.
    if (isDead) {
        return;
    }
    isDead = true;
    hasDied = true;
    // Stopped early so that no state goes on giving orders to a dying boss.
    if (IStateMachine* machine = StateMachine()) {
        machine->StopMachine();
    }
    if (Engine::NavMeshAgent* agent = NavMeshAgent()) {
        // Idle, ChasePlayer and PerformHit test for an enabled agent, so a late call cannot set it
        // moving again.
        agent->SetEnabled(false);
    }
    if (Ironpact::HealthbarBehaviour* bar = HealthbarBehaviour()) {
        bar->DisableBar();
    }
    Animator()->Play(ANIMATOR_DIE_HASH, -1, 0.0f);
    PlayClip(&AudioClips::bossScream, 0.6f);
    // Resources drop before the level and the listeners of the event hear of the death, and isDead
    // is already set by then.
    DropResources();
    LevelSystem::LevelController::OnEnemyKilled(this);
    OnDiedEvent.Invoke(this);
    if (Engine::Behaviour* rig = weaponRigBehavior.Get()) {
        rig->SetEnabled(false);
    }
    ActivateRagdollOnDeath();
}

void BossBomberBehaviour::Unload() {
    // Delayed sounds run apart from the boss and would otherwise still play after it is unloaded.
    KillPendingSounds();
    BaseEnemyBehavior::Unload();
}

// Covers a boss destroyed without being unloaded first; the sounds are stopped before the base
// cleans up.
void BossBomberBehaviour::OnDestroy() {
    KillPendingSounds();
    BaseEnemyBehavior::OnDestroy();
}

void BossBomberBehaviour::KillPendingSounds() {
    punchSoundCase.KillActive();
    screamSoundCase.KillActive();
}

void BossBomberBehaviour::Shake(float duration, float gain) const {
    if (mainCameraCase) {
        mainCameraCase->Shake(0.04f, 0.04f, duration, gain);
    }
}

// Falls back to the boss's own position when the wanted transform is not set, so a missing foot or
// back still shows the effect.
void BossBomberBehaviour::PlayParticleAt(std::int32_t particleHash, const Engine::Transform* at) const {
    if (const auto particle = ParticlesController::PlayParticle(particleHash)) {
        particle->SetPosition(at ? at->position() : Position());
    }
}

void BossBomberBehaviour::SetHealthBarObjectActive(bool active) const {
    // The bar object is reached through its transform, so both are tested before use.
    if (Ironpact::HealthbarBehaviour* bar = HealthbarBehaviour(); bar && bar->HealthBarTransform()) {
        bar->HealthBarTransform()->gameObject()->SetActive(active);
    }
}

void BossBomberBehaviour::SetWeaponObjectActive(bool active) const {
    if (Engine::Transform* weapon = weaponTransform.Get()) {
        weapon->gameObject()->SetActive(active);
    }
}

}  // namespace Lumaris::Ironpact
