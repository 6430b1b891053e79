/*
 * Runs an enemy from setup through combat to death and cleanup. Awake gathers components and
 * leaves the enemy marked dead; SetEnemyData then chooses stats and tier, which Initialise needs
 * to fill health before it starts the state machine. TakeDamage applies the hit reactions and, at
 * zero health, calls OnDeath for the ragdoll, drops and notifications. Delayed work is held in
 * tween handles, which Unload and OnDestroy kill. The other methods answer range and sight
 * questions about the target and steer the agent and animator.
 */
#include "enemies/BaseEnemyBehavior.h"

#include <cmath>
#include <string>

#include "core/tween/Tween.h"
#include "enemies/EnemyController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Debug.h"
#include "engine/render/PropertySet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/util/Format.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/drop/Drop.h"
#include "gameplay/drop/WeaponCardDropBehaviour.h"
#include "gameplay/level/ActiveRoom.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/navigation/NavMeshController.h"
#include "presentation/audio/AudioController.h"
#include "presentation/floating/FloatingTextController.h"
#include "presentation/tween/RendererTweenCases.h"

namespace Lumaris::Ironpact {

const Engine::Color BaseEnemyBehavior::HIT_OVERLAY_COLOR{0.6f, 0.6f, 0.6f, 1.0f};
const int BaseEnemyBehavior::ANIMATOR_HIT_HASH = Engine::Animator::StringToHash("Hit");
const int BaseEnemyBehavior::ANIMATOR_HIT_INDEX_HASH = Engine::Animator::StringToHash("Hit Index");

namespace {

const int ANIMATOR_SPEED_HASH = Engine::Animator::StringToHash("Movement Speed");
const int SHADER_HIT_SHINE_COLOR_HASH = Engine::PropertySet::PropertyToID("_EmissionColor");
const int MASK_PERCENT_HASH = Engine::PropertySet::PropertyToID("_MaskPercent");

constexpr float COIN_APPEAR_VOLUME = 0.6f;

double RealTime() {
    return Engine::Time::realtimeSinceStartup();
}

// A number with no decimals, halves away from zero.
// Joined in one format: GCC 12 at -O3 warns falsely on a literal added to a short string.
std::string NoDecimals(float value, const char* prefix) {
    // A damage of 12.5 with the prefix "-" reads "-13".
    return Engine::Format("{0}{1}", prefix, static_cast<long long>(std::round(value)));
}

Engine::Vector3 RandomYaw() {
    return {0.0f, Engine::Random::Range(0.0f, 360.0f), 0.0f};
}

// The clip is named by a pointer to member, so a caller can choose it before knowing whether the
// clip set exists. Without a clip set nothing plays.
void PlayClip(const AudioClips::Clip AudioClips::*clip, float volume) {
    if (const AudioClips* clips = AudioController::Clips()) {
        AudioController::PlaySound(clips->*clip, volume);
    }
}

}  // namespace

BaseEnemyBehavior::BaseEnemyBehavior() = default;
BaseEnemyBehavior::~BaseEnemyBehavior() = default;

// Only the Elite tier is multiplied: 100 Hp with a multiplier of 1.5 gives 150, while a Boss keeps
// its plain Hp. Without stats the result is 0, so Initialise would start the enemy with no health.
float BaseEnemyBehavior::MaxHealth() const {
    if (!stats) {
        return 0.0f;
    }
    return stats->Hp() * (tier == EnemyTier::Elite ? stats->EliteHealthMult() : 1.0f);
}

void BaseEnemyBehavior::Awake() {
    // The enemy counts as dead until Initialise runs, which keeps FollowHealthbar idle in between.
    isDead = true;
    navMeshAgent = GetComponent<Engine::NavMeshAgent>();
    enemyCollider = GetComponent<Engine::CapsuleCollider>();
    enemyRigidbody = GetComponent<Engine::Rigidbody>();
    // Shared ownership lets the timer in ActivateRagdollOnDeath hold a weak reference to the
    // ragdoll.
    ragdoll = std::make_shared<RagdollBehavior>();
    ragdoll->Initialise(transform());
    hitShinePropertyBlock = std::make_shared<Engine::MaterialPropertyBlock>();
    if (enemyAnimationCallback) {
        enemyAnimationCallback->Initialise(this);
    }
    if (navMeshAgent) {
        navMeshAgent->SetEnabled(false);
        // Read here, before OnNavMeshUpdated overwrites the agent's speed with the one from the
        // stats. SetAnimMovementMultiplier later divides by this value.
        runningSpeed = navMeshAgent->speed;
    }
    walkingSpeed = runningSpeed * 0.5f;
    if (baseHitCollider) {
        baseHitCollider->SetEnabled(true);
    }
    // The state machine is found by its interface, so any component type may supply it. The first
    // match wins, and without one stateMachine is left as it was.
    for (Engine::Component* component : gameObject()->GetComponents<Engine::Component>()) {
        if (auto* machine = dynamic_cast<IStateMachine*>(component)) {
            stateMachine = machine;
            break;
        }
    }
}

void BaseEnemyBehavior::SetEnemyData(int enemyType, bool isElite) {
    EnemyController* controller = EnemyController::Instance();
    EnemyData* data = controller ? controller->GetEnemyData(enemyType) : nullptr;
    // An unknown type returns early and leaves the tier, data and stats from any earlier call in
    // place.
    if (!data) {
        Engine::Debug::LogError(Engine::Format("[Enemy Behavior] No data for enemy type {0}", enemyType));
        return;
    }
    SetEnemyData(data, isElite);
}

void BaseEnemyBehavior::SetEnemyData(EnemyData* data, bool isElite) {
    eliteCase.Validate();
    // A Boss tier survives a call with isElite false, and its elite case is then left untouched. A
    // call with isElite true replaces it with Elite.
    if (isElite) {
        tier = EnemyTier::Elite;
        eliteCase.SetElite();
    } else if (tier != EnemyTier::Boss) {
        tier = EnemyTier::Regular;
        eliteCase.SetRegular();
    }
    enemyData = data;
    stats = data ? &data->Stats() : nullptr;
    // Copied into its own field, so IsTargetInVisionRange works without the stats; with no data
    // the range is 0.
    visionRange = stats ? stats->VisionRange() : 0.0f;
}

void BaseEnemyBehavior::Initialise() {
    characterBehaviour = ICharacterBehaviour::Live();
    target = characterBehaviour ? characterBehaviour->CharacterTransform() : nullptr;
    // Knock-back starts at full strength again, whatever earlier hits left behind.
    hitOffsetMult = 1.0f;
    transform()->SetLocalScale(Engine::Vector3{1.0f});
    if (enemyRigidbody) {
        enemyRigidbody->SetIsKinematic(true);
        enemyRigidbody->SetUseGravity(false);
    }
    if (enemyCollider) {
        enemyCollider->SetIsTrigger(true);
    }
    if (animatorRef) {
        animatorRef->gameObject()->SetActive(true);
    }
    // Depends on both stats and tier, so SetEnemyData has to come before Initialise.
    currentHealth = MaxHealth();
    if (healthbarBehaviour) {
        const LevelSystem::LevelData* level = LevelSystem::LevelController::CurrentLevelData();
        healthbarBehaviour->Initialise(transform(), this, true, healthbarBehaviour->HealthbarOffset(),
                                       level ? level->EnemiesLevel() : 0, tier == EnemyTier::Elite);
    }
    isDead = false;
    chaseMode = false;
    LevelSystem::NavMeshController::InvokeOrSubscribe(this);
    // Dropping any earlier subscription first keeps a repeated Initialise from registering
    // OnRoomDone twice.
    UnsubscribeFromLevel();
    LevelSystem::LevelController::OnPlayerDiedEvent.Add(this, &BaseEnemyBehavior::OnRoomDone);
    LevelSystem::LevelController::OnPlayerExitLevelEvent.Add(this, &BaseEnemyBehavior::OnRoomDone);
    subscribedToLevel = true;
    if (baseHitCollider) {
        baseHitCollider->SetEnabled(true);
    }
    HasTakenDamage = false;
    if (stateMachine) {
        stateMachine->StartMachine();
    }
    SetWeaponsEnabled(true);
}

// The agent is switched off in Awake and comes on here, with its movement settings taken from the
// stats. Without stats it stays as it is, so an enemy that has no data does not start navigating.
void BaseEnemyBehavior::OnNavMeshUpdated() {
    if (!navMeshAgent || !stats) {
        return;
    }
    navMeshAgent->SetEnabled(true);
    navMeshAgent->stoppingDistance = stats->PreferedDistanceToPlayer();
    navMeshAgent->speed = stats->MoveSpeed();
    navMeshAgent->angularSpeed = stats->AngularSpeed();
}

// Ends the level subscriptions and cancels the pending ragdoll timer, so that timer no longer
// disables the limbs.
void BaseEnemyBehavior::OnRoomDone() {
    UnsubscribeFromLevel();
    ragdollCase.KillActive();
}

// The flag makes this harmless to repeat; Initialise, OnRoomDone, Unload and OnDestroy all call it
// without checking first.
void BaseEnemyBehavior::UnsubscribeFromLevel() {
    if (!subscribedToLevel) {
        return;
    }
    LevelSystem::LevelController::OnPlayerDiedEvent.Remove(this, &BaseEnemyBehavior::OnRoomDone);
    LevelSystem::LevelController::OnPlayerExitLevelEvent.Remove(this, &BaseEnemyBehavior::OnRoomDone);
    subscribedToLevel = false;
}

void BaseEnemyBehavior::TakeDamage(float damage, const Engine::Vector3& projectilePosition,
                                   const Engine::Vector3& projectileDirection) {
    // Zero and negative damage are ignored entirely, so a negative amount cannot heal and no hit
    // effect or event follows.
    if (damage <= 0.0f) {
        return;
    }
    // Clamping keeps overkill from going below zero: 30 health less 50 damage leaves 0, which the
    // death test below relies on.
    currentHealth = Engine::Mathf::Clamp(currentHealth - damage, 0.0f, MaxHealth());
    if (healthbarBehaviour) {
        healthbarBehaviour->OnHealthChanged();
    }
    // A point one direction vector behind the projectile. It must be stored before OnDeath,
    // because the ragdoll takes it as the origin of its force.
    lastProjectilePosition = projectilePosition - projectileDirection;
    if (currentHealth <= 0.0f) {
        OnDeath();
    }
    // The killing blow also gets its push, shine and number, since these steps run after OnDeath
    // returns. OnTakenDamage therefore fires after the death event.
    KnockBack();
    HitEffect();
    ShowFloatingText(damage);
    lastDamagedTime = RealTime();
    OnTakenDamage.Invoke();
    HasTakenDamage = true;
}

// Pushes the enemy directly away from its target. The distance is scaled by hitOffsetMult, which
// is then multiplied by KNOCK_BACK_FALLOFF, so the next hit starts from the changed strength until
// FixedUpdate restores it.
void BaseEnemyBehavior::KnockBack() {
    const Engine::Vector3 away = Engine::Vectors::Normalized(Position() - TargetPosition());
    transform()->SetPosition(Position() + away * KNOCK_BACK_DISTANCE * hitOffsetMult);
    hitOffsetMult *= KNOCK_BACK_FALLOFF;
}

// Hits that land within FLOATING_TEXT_INTERVAL of the last number show nothing, and their damage
// is not added to a later number. The random offsets keep successive numbers from covering each
// other exactly.
void BaseEnemyBehavior::ShowFloatingText(float damage) {
    const double now = RealTime();
    if (now < lastFlotingTextTime + FLOATING_TEXT_INTERVAL) {
        return;
    }
    lastFlotingTextTime = now;
    const float forwardOffset = stats ? stats->HitTextOffsetForward() : 0.0f;
    const float heightOffset = stats ? stats->HitTextOffsetY() : 0.0f;
    const Engine::Vector3 scatter{Engine::Random::Range(-0.3f, 0.3f), heightOffset,
                                  Engine::Random::Range(-0.1f, 0.1f)};
    FloatingTextController::SpawnFloatingText(
        "Hit", Position() + transform()->forward() * forwardOffset + scatter, NoDecimals(damage, "-"),
        Engine::kIdentityRotation, 1.0f, Engine::Color::white);
}

// Once KNOCK_BACK_RECOVERY_DELAY has passed since the last hit, the strength climbs by one per
// second of fixed steps: from 0.4 it needs about 0.6 seconds. A new hit restarts the delay.
void BaseEnemyBehavior::FixedUpdate() {
    if (hitOffsetMult < 1.0f && RealTime() > lastDamagedTime + KNOCK_BACK_RECOVERY_DELAY) {
        hitOffsetMult += Engine::Time::fixedDeltaTime;
    }
}

void BaseEnemyBehavior::HitEffect() {
    const double now = RealTime();
    if (now - lastHitShineTime < HIT_SHINE_INTERVAL) {
        return;
    }
    lastHitShineTime = now;
    // The previous fade is stopped before the colour is set, since it would otherwise go on
    // writing the same shader property.
    hitShineTweenCase.KillActive();
    if (!meshRenderer) {
        return;
    }
    meshRenderer->GetPropertyBlock(*hitShinePropertyBlock);
    hitShinePropertyBlock->SetColor(SHADER_HIT_SHINE_COLOR_HASH, HIT_OVERLAY_COLOR);
    meshRenderer->SetPropertyBlock(*hitShinePropertyBlock);
    // Fades the overlay from HIT_OVERLAY_COLOR to black. The tween is handed the shared block
    // itself, the same one SetMaskPercent writes to.
    hitShineTweenCase = RendererTweenCases::DOPropertyBlockColor(
        meshRenderer.Get(), SHADER_HIT_SHINE_COLOR_HASH, hitShinePropertyBlock,
        Engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, HIT_SHINE_DURATION);
}

// Takes the enemy out of play before handing the body to the ragdoll. Expects
// lastProjectilePosition to be current, as TakeDamage ensures. Listeners hear of the death only
// after the drops have been thrown or scheduled.
void BaseEnemyBehavior::OnDeath() {
    isDead = true;
    if (navMeshAgent) {
        navMeshAgent->SetEnabled(false);
    }
    if (healthbarBehaviour) {
        healthbarBehaviour->DisableBar();
    }
    if (enemyCollider) {
        enemyCollider->SetIsTrigger(false);
    }
    if (animatorRef) {
        // An animator left running would keep posing the bones that the ragdoll has to move.
        animatorRef->SetEnabled(false);
    }
    ShowDeathFallAnimation();
    if (baseHitCollider) {
        baseHitCollider->SetEnabled(false);
    }
    ActivateRagdollOnDeath();
    DropResources();
    if (const AudioClips* clips = AudioController::Clips(); clips && !clips->enemyScreems.empty()) {
        // The integer Range excludes its upper end, so the size itself is the right bound; the
        // emptiness test above guarantees at least one valid index.
        const int index = Engine::Random::Range(0, static_cast<int>(clips->enemyScreems.size()));
        AudioController::PlaySound(clips->enemyScreems[static_cast<std::size_t>(index)], 1.0f, 1.0f, 0.0f);
    }
    LevelSystem::LevelController::OnEnemyKilled(this);
    IEnemyBehavior::OnDiedEvent.Invoke(this);
    HasTakenDamage = false;
    if (stateMachine) {
        stateMachine->StopMachine();
    }
}

void BaseEnemyBehavior::ShowDeathFallAnimation() {
    if (!enemyRigidbody) {
        return;
    }
    enemyRigidbody->SetIsKinematic(true);
    enemyRigidbody->SetUseGravity(false);
    const Engine::Vector3 forward = transform()->forward();
    const Engine::Vector3 point = Position() + Engine::Vector3{forward.x * 0.5f, 15.0f, forward.z * 0.5f} +
                                  transform()->right() * Engine::Random::Range(-0.5f, 0.5f);
    enemyRigidbody->AddExplosionForce(deathExplosionForce, point, deathExplosionRadius);
}

void BaseEnemyBehavior::ActivateRagdollOnDeath() {
    // Weapons are switched off first so they stop acting once the body falls; Initialise switches
    // them on again.
    SetWeaponsEnabled(false);
    ragdoll->ActivateWithForce(lastProjectilePosition, deathExplosionForce, deathExplosionRadius);
    // A timer left from an earlier activation could otherwise disable this one too soon.
    ragdollCase.KillActive();
    // The timer holds only a weak reference, so it neither prolongs the ragdoll's life nor touches
    // it after the enemy has released it.
    std::weak_ptr<RagdollBehavior> body = ragdoll;
    ragdollCase = Tween::DelayedCall(RAGDOLL_DURATION, [body] {
        if (auto limbs = body.lock()) {
            limbs->Disable();
        }
    });
}

// The bar follows only a living enemy during active gameplay.
void BaseEnemyBehavior::FollowHealthbar() {
    if (!isDead && healthbarBehaviour && LevelSystem::LevelController::IsGameplayActive()) {
        healthbarBehaviour->FollowUpdate();
    }
}

void BaseEnemyBehavior::SetWeaponsEnabled(bool enabled) {
    for (const Engine::Ref<Engine::Behaviour>& weapon : weapons) {
        if (weapon) {
            weapon->SetEnabled(enabled);
        }
    }
}

// Nothing drops outside active gameplay. EnemyDropPlan decides what falls and when; this method
// only supplies its inputs and carries out the result. Missing level data means a heal chance of
// 0, and missing stats a heal amount of (0, 0).
void BaseEnemyBehavior::DropResources() {
    if (!LevelSystem::LevelController::IsGameplayActive()) {
        return;
    }
    const LevelSystem::LevelData* level = LevelSystem::ActiveRoom::GetLevelData();
    const float healChance = level ? level->HealSpawnPercent() : 0.0f;
    const DuoInt heal = stats ? stats->HpForPlayer() : DuoInt::Zero();
    for (const EnemyDropPlan::PlannedDrop& drop :
         EnemyDropPlan::Plan(dropData, tier == EnemyTier::Elite, healChance, heal)) {
        // Immediate drops land where the enemy is now; delayed ones read the position again when
        // their timer fires.
        if (drop.delay > 0.0f) {
            ScheduleDrop(drop);
        } else {
            ThrowDrop(drop, Position());
        }
    }
    // Each coin entry announces its heaps.
    for (const DropData& entry : dropData) {
        // The sound follows the entries in dropData, not the planned drops: two Currency entries
        // start it twice, however many heaps the plan makes of them.
        if (entry.dropType == DropableItemType::Currency) {
            PlayClip(&AudioClips::coinAppear, COIN_APPEAR_VOLUME);
        }
    }
}

void BaseEnemyBehavior::ScheduleDrop(const EnemyDropPlan::PlannedDrop& drop) {
    Engine::Ref<Engine::Transform> self = transform();
    // The drop is captured by value because the plan it comes from is gone by the time the timer
    // fires. The handle is kept so that Unload and OnDestroy can cancel the drop.
    dropCases.push_back(Tween::DelayedCall(drop.delay, [self, drop] {
        if (self) {
            ThrowDrop(drop, self->position());
        }
    }));
}

void BaseEnemyBehavior::ThrowDrop(const EnemyDropPlan::PlannedDrop& drop, const Engine::Vector3& at) {
    Engine::GameObject* item = LevelSystem::Drop::DropItem(
        drop.data, at, drop.randomYaw ? RandomYaw() : Engine::Vector3{0.0f}, drop.style, drop.pickUpDelay);
    // Only a weapon card needs more work after spawning: its card type is set on the spawned
    // object. A null item ends here as well.
    if (drop.data.dropType != DropableItemType::WeaponCard || !item) {
        return;
    }
    if (auto* card = item->GetComponent<WeaponCardDropBehaviour>()) {
        card->SetCardData(drop.data.cardType);
    }
}

// Stops the enemy's pending work while the object itself may live on: subscriptions, ragdoll,
// shine and stun timers, and drops still waiting to fall.
void BaseEnemyBehavior::Unload() {
    if (healthbarBehaviour) {
        healthbarBehaviour->Destroy();
    }
    UnsubscribeFromLevel();
    ragdollCase.KillActive();
    hitShineTweenCase.KillActive();
    stunCase.KillActive();
    for (const TweenCaseHandle& dropCase : dropCases) {
        dropCase.KillActive();
    }
    dropCases.clear();
    // The agent is told to stop only while it is active and enabled; OnDeath, for one, has already
    // disabled it.
    if (navMeshAgent && navMeshAgent->IsActiveAndEnabled()) {
        navMeshAgent->SetIsStopped(true);
    }
}

void BaseEnemyBehavior::OnDestroy() {
    // The bar lives outside the enemy's hierarchy, so it goes with the enemy by hand.
    if (healthbarBehaviour && healthbarBehaviour->HealthBarTransform()) {
        Engine::Destroy(healthbarBehaviour->HealthBarTransform()->gameObject());
    }
    UnsubscribeFromLevel();
    ragdollCase.KillActive();
    hitShineTweenCase.KillActive();
    // The stun callback captures this as a raw pointer, so it must not outlive the enemy.
    stunCase.KillActive();
    for (const TweenCaseHandle& dropCase : dropCases) {
        dropCase.KillActive();
    }
}

// A new stun replaces the running timer instead of adding to it: 2 seconds applied 1.5 seconds
// into a 3-second stun end it at 3.5 seconds. OnStunned fires with true on every call, so
// listeners can hear it twice before one false.
void BaseEnemyBehavior::Stun(float duration) {
    isStuned = true;
    OnStunned.Invoke(true);
    stunCase.KillActive();
    stunCase = Tween::DelayedCall(duration, [this] {
        isStuned = false;
        OnStunned.Invoke(false);
    });
}

// Draws anew on each call, so two calls for one attack may differ. The elite factor is applied
// before truncation: a draw of 10 at 1.25 gives 12. Without stats the damage is 0.
int BaseEnemyBehavior::GetCurrentDamage() const {
    if (!stats) {
        return 0;
    }
    const float factor = tier == EnemyTier::Elite ? stats->EliteDamageMult() : 1.0f;
    return Engine::Mathf::TruncateToInt(static_cast<float>(stats->Damage().Random()) * factor);
}

// The target is tested first because TargetPosition falls back to the enemy's own position, which
// would make the distance 0 and always in range. The attack and flee checks follow the same rule.
bool BaseEnemyBehavior::IsTargetInVisionRange() const {
    return target && Engine::Vectors::Distance(Position(), TargetPosition()) <= visionRange;
}

bool BaseEnemyBehavior::IsTargetInAttackRange() const {
    return target && stats &&
           Engine::Vectors::Distance(Position(), TargetPosition()) <= stats->AttackDistance();
}

bool BaseEnemyBehavior::IsTargetInFleeRange() const {
    return target && stats &&
           Engine::Vectors::Distance(Position(), TargetPosition()) <= stats->FleeDistance();
}

// Casts a ray at eye height toward the target, no longer than the attack distance, so a visible
// target beyond that is not in sight. The first object hit must be the target's own game object; a
// wall or a separate child object gives false.
bool BaseEnemyBehavior::IsTargetInSight() const {
    if (target && stats) {
        const Engine::Vector3 eye = Position() + Engine::Vector3{0.0f, EYE_HEIGHT, 0.0f};
        const Engine::Vector3 direction =
            Engine::Vectors::Normalized(TargetPosition() + Engine::Vector3{0.0f, EYE_HEIGHT, 0.0f} - eye);
        Engine::RaycastHit hit;
        if (Engine::Physics::Raycast(eye, direction, hit, stats->AttackDistance(), SIGHT_LAYER_MASK) &&
            hit.gameObject() == target->gameObject()) {
            return true;
        }
    }
    // Reached on every negative answer, including a missing target or stats, so frequent polling
    // fills the log.
    Engine::Debug::Log("target not found");
    return false;
}

void BaseEnemyBehavior::MoveToPoint(const Engine::Vector3& position) {
    if (navMeshAgent) {
        // Clears the stop left by StopMoving or Unload, which would otherwise hold the agent in
        // place despite its new destination.
        navMeshAgent->SetIsStopped(false);
        navMeshAgent->SetDestination(position);
    }
}

// Does nothing unless the agent is active, enabled and placed on the mesh, so it may be called
// before OnNavMeshUpdated or after death.
void BaseEnemyBehavior::StopMoving() {
    if (gameObject()->activeInHierarchy() && navMeshAgent && navMeshAgent->enabled() &&
        navMeshAgent->isOnNavMesh()) {
        navMeshAgent->SetIsStopped(true);
    }
}

// Feeds the animator the share of running speed in use: a velocity of 2 with a running speed of 4
// and a multiplier of 1 gives 0.5. The test for a positive running speed prevents division by
// zero.
void BaseEnemyBehavior::SetAnimMovementMultiplier(float speedMultiplier) {
    if (animatorRef && navMeshAgent && runningSpeed > 0.0f) {
        animatorRef->SetFloat(ANIMATOR_SPEED_HASH, Engine::Vectors::Magnitude(navMeshAgent->velocity()) /
                                                       runningSpeed * speedMultiplier);
    }
}

void BaseEnemyBehavior::HitAnimation() {
    // The upper end is excluded, so this picks animation 0 or 1.
    HitAnimation(Engine::Random::Range(0, 2));
}

void BaseEnemyBehavior::HitAnimation(int animationIndex) {
    if (animatorRef) {
        animatorRef->SetTrigger(ANIMATOR_HIT_HASH);
        animatorRef->SetInteger(ANIMATOR_HIT_INDEX_HASH, animationIndex);
    }
    // Set even without an animator, and measured in Time::time rather than the real time used for
    // the hit and text intervals.
    hitAnimationTime = Engine::Time::time + ANIMATOR_HIT_COOLDOWN;
}

// Shares its property block with HitEffect, so the renderer's current values are read in before
// the single mask value is changed and written back.
void BaseEnemyBehavior::SetMaskPercent(float percent) {
    if (!meshRenderer) {
        return;
    }
    meshRenderer->GetPropertyBlock(*hitShinePropertyBlock);
    hitShinePropertyBlock->SetFloat(MASK_PERCENT_HASH, percent);
    meshRenderer->SetPropertyBlock(*hitShinePropertyBlock);
}

// Unlike ActivateRagdollOnDeath, this starts no timer to disable the limbs and leaves the weapons
// as they are.
void BaseEnemyBehavior::EnableRagdoll(float force, const Engine::Vector3& point) {
    ragdoll->ActivateWithForce(point, force, deathExplosionRadius);
}

// A missing character counts as not alive.
bool BaseEnemyBehavior::IsPlayerAlive() const {
    return characterBehaviour && !characterBehaviour->IsDead();
}

Engine::Vector3 BaseEnemyBehavior::Position() const {
    return transform()->position();
}

Engine::Quaternion BaseEnemyBehavior::Rotation() const {
    return transform()->rotation();
}

void BaseEnemyBehavior::SetRotation(const Engine::Quaternion& rotation) {
    transform()->SetRotation(rotation);
}

// Without a target this gives the enemy's own position, so KnockBack has no direction to push
// along. Callers that measure distance must check target themselves.
Engine::Vector3 BaseEnemyBehavior::TargetPosition() const {
    return target ? target->position() : Position();
}

}  // namespace Lumaris::Ironpact
