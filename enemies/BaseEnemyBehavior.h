/*
 * Holds the state and operations that the enemy kinds share, while each kind supplies its own
 * Attack and OnAnimatorCallback. A room feeds it through the IEnemyBehavior calls: SetEnemyData
 * for the kind, SetPatrollingPoints for the route, ResetDrop and AddDrop for the loot, and
 * Initialise as a call of its own. State machines and weapons read the result through the getters
 * and the public flags, and hear of events through the public callbacks. Before any of that has
 * happened the object already answers: it counts as dead, its stats are null and its target ring
 * size falls back to 1.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/callbacks/SimpleCallbacks.h"
#include "core/state_machine/IStateMachine.h"
#include "core/tween/TweenHandle.h"
#include "enemies/EliteCase.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyDropPlan.h"
#include "enemies/EnemyStats.h"
#include "enemies/EnemyType.h"
#include "enemies/IEnemyBehavior.h"
#include "enemies/units/EnemyAnimationCallback.h"
#include "enemies/units/EnemyCallbackType.h"
#include "enemies/units/HealthbarBehaviour.h"
#include "enemies/units/IAnimatorCallbackReceiver.h"
#include "enemies/units/IHealth.h"
#include "enemies/units/RagdollBehavior.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "gameplay/level/DropData.h"
#include "gameplay/navigation/INavMeshAgent.h"

namespace Lumaris::Ironpact {

// A forward declaration is enough, since the class only stores and returns a pointer to it; code
// that calls through CharacterBehaviour() has to include the full type itself.
class ICharacterBehaviour;

// The root of every enemy: its health, the hits it takes (push back, flash, floating text), its death
// (body, ragdoll, drops, report) and the movement and perception queries its state machine asks.
// Texts, flashes and the push-back recovery run on real time so a slowed game still shows them; the
// hit-animation cooldown runs on game time.
class BaseEnemyBehavior : public Engine::Behaviour,
                          public IEnemyBehavior,
                          public IHealth,
                          public INavMeshAgent,
                          public IAnimatorCallbackReceiver {
public:
    static constexpr float ANIMATOR_HIT_COOLDOWN = 0.08f;
    static constexpr float KNOCK_BACK_DISTANCE = 0.15f;
    static constexpr float KNOCK_BACK_FALLOFF = 0.8f;
    static constexpr float KNOCK_BACK_RECOVERY_DELAY = 0.5f;
    static constexpr float FLOATING_TEXT_INTERVAL = 0.18f;
    static constexpr float HIT_SHINE_INTERVAL = 0.11f;
    static constexpr float HIT_SHINE_DURATION = 0.32f;
    static constexpr float RAGDOLL_DURATION = 2.0f;
    static constexpr float EYE_HEIGHT = 1.5f;
    // Layers 3, 6 and 8: what blocks or answers the sight ray.
    static constexpr int SIGHT_LAYER_MASK = 0x148;
    // StartChasing writes this over visionRange, and no member shown here stores the earlier range
    // to go back to.
    static constexpr float CHASE_VISION_RANGE = 9999.0f;
    // Declared without a value, as are the two hashes below, so one source file has to define each
    // of them; they cannot be used in constant expressions here.
    static const Engine::Color HIT_OVERLAY_COLOR;
    static const int ANIMATOR_HIT_HASH;
    static const int ANIMATOR_HIT_INDEX_HASH;

    // Template values.
    Ironpact::EnemyType type = Ironpact::EnemyType::Pistol;
    // This field and the ones down to deathExplosionRadius are listed by name in the reflection
    // macro at the end of the file. Renaming one also changes the name under which data files have
    // to write it, and a new template value needs an entry there.
    EnemyTier tier = EnemyTier::Regular;
    Engine::Ref<Engine::Animator> animatorRef;
    Engine::Ref<Ironpact::HealthbarBehaviour> healthbarBehaviour;
    Engine::Ref<EnemyAnimationCallback> enemyAnimationCallback;
    Engine::Ref<Engine::SkinnedMeshRenderer> meshRenderer;
    Engine::Ref<Engine::Collider> baseHitCollider;
    // Held by value, so each enemy has its own lists of mesh pairs, and dropping an incomplete
    // pair from one leaves the others alone.
    EliteCase eliteCase;
    // The enemy's held weapons, enabled while it lives.
    std::vector<Engine::Ref<Engine::Behaviour>> weapons;
    Engine::Ref<Engine::Transform> rightHandBone;
    Engine::Ref<Engine::Transform> leftHandBone;
    // This force and the radius below are defaults that hold as long as the template gives no
    // other value.
    float deathExplosionForce = 7000.0f;
    float deathExplosionRadius = 100.0f;

    BaseEnemyBehavior();
    ~BaseEnemyBehavior() override;

    // IHealth
    float CurrentHealth() const override { return currentHealth; }
    float MaxHealth() const override;

    // INavMeshAgent
    void OnNavMeshUpdated() override;

    // Engine steps.
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // IEnemyBehavior: the room's calls. The int names a stored EnemyType.
    void SetEnemyData(int enemyType, bool isElite) override;
    // Overloaded with the int version above: a literal 0 picks that one and means a kind number,
    // while a null record has to be passed as nullptr or as a typed pointer.
    void SetEnemyData(EnemyData* data, bool isElite);
    // Copies the whole list and replaces the old route, so the caller's vector may change or go
    // away afterwards.
    void SetPatrollingPoints(const std::vector<Engine::Vector3>& points) override {
        patrollingPoints = points;
    }
    void Initialise() override;
    void Unload() override;
    void ResetDrop() override { dropData.clear(); }
    // Appends without looking for duplicates: the same drop added twice is held twice. An enemy
    // that is used again needs ResetDrop first, or the old drops stay in front of the new ones.
    void AddDrop(const DropData& drop) override { dropData.push_back(drop); }
    bool IsDead() const override { return isDead; }
    EnemyTier Tier() const override { return tier; }
    Engine::Transform* EnemyTransform() const override { return transform(); }
    void TakeDamage(float damage, const Engine::Vector3& projectilePosition,
                    const Engine::Vector3& projectileDirection) override;
    void Stun(float duration) override;
    // Stats are null until data has been set, so the neutral size 1 lets a caller ask at any time.
    float TargetRingSize() const override { return stats ? stats->TargetRingSize() : 1.0f; }

    virtual void OnRoomDone();
    virtual void OnDeath();
    // Made pure again here, so that a concrete kind has to decide what its animation key frames
    // do; together with Attack this keeps the class abstract.
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override = 0;
    virtual void Attack() = 0;

    // Damage of one hit: a roll of the kind's damage, times the elite factor.
    int GetCurrentDamage() const;

    bool IsTargetInVisionRange() const;
    bool IsTargetInAttackRange() const;
    bool IsTargetInFleeRange() const;
    bool IsTargetInSight() const;
    // Changes the range and nothing else: target, CanPursue and chaseMode keep their values, so a
    // caller that needs those changed has to set them as well.
    void StartChasing() { visionRange = CHASE_VISION_RANGE; }

    void MoveToPoint(const Engine::Vector3& position);
    void StopMoving();
    void SetAnimMovementMultiplier(float speedMultiplier);
    void HitAnimation();
    void HitAnimation(int animationIndex);
    void SetMaskPercent(float percent);
    void EnableRagdoll(float force, const Engine::Vector3& point);
    void InvokeOnAttackFinished() { OnAttackFinished.Invoke(); }
    void InvokeOnReloadFinished() { OnReloadFinished.Invoke(); }

    // Inside the class this method hides the enum of the same name, which is why the type is
    // written Ironpact::EnemyType here. The same holds for Animator, HealthbarBehaviour and
    // NavMeshAgent, which are named with their namespace for that reason.
    Ironpact::EnemyType EnemyType() const { return type; }
    void SetTier(EnemyTier value) { tier = value; }
    const EnemyStats* Stats() const { return stats; }
    const EnemyData* GetEnemyDataRecord() const { return enemyData; }
    Engine::Animator* Animator() const { return animatorRef.Get(); }
    Ironpact::HealthbarBehaviour* HealthbarBehaviour() const { return healthbarBehaviour.Get(); }
    IStateMachine* StateMachine() const { return stateMachine; }
    // Stores a plain pointer and takes no ownership; the machine has to outlive its use here or be
    // replaced with null.
    void SetStateMachine(IStateMachine* machine) { stateMachine = machine; }
    Engine::Transform* RightHandBone() const { return rightHandBone.Get(); }
    Engine::Transform* LeftHandBone() const { return leftHandBone.Get(); }
    bool IsStuned() const { return isStuned; }
    Engine::NavMeshAgent* NavMeshAgent() const { return navMeshAgent.Get(); }
    float RunningSpeed() const { return runningSpeed; }
    float WalkingSpeed() const { return walkingSpeed; }
    Engine::Transform* Target() const { return target.Get(); }
    // Sets only the transform. characterBehaviour is a separate pointer and keeps its value, so
    // the two do not follow each other through this call.
    void SetTarget(Engine::Transform* value) { target = value; }
    ICharacterBehaviour* CharacterBehaviour() const { return characterBehaviour; }
    // Gives a reference to the stored list, not a copy. Iterators and element references taken
    // from it do not survive a later SetPatrollingPoints.
    const std::vector<Engine::Vector3>& PatrollingPoints() const { return patrollingPoints; }
    const std::vector<DropData>& Drops() const { return dropData; }
    float VisionRange() const { return visionRange; }
    float HitOffsetMult() const { return hitOffsetMult; }
    double HitAnimationTime() const { return hitAnimationTime; }
    RagdollBehavior* Ragdoll() const { return ragdoll.get(); }
    Engine::Rigidbody* EnemyRigidbody() const { return enemyRigidbody.Get(); }
    Engine::CapsuleCollider* EnemyCollider() const { return enemyCollider.Get(); }

    Engine::Vector3 Position() const;
    Engine::Quaternion Rotation() const;
    void SetRotation(const Engine::Quaternion& rotation);
    Engine::Vector3 TargetPosition() const;

    bool CanPursue = false;
    bool CanMove = true;
    bool IsAttacking = false;
    bool IsWalking = false;
    bool HasTakenDamage = false;

    SimpleCallback OnTakenDamage;
    SimpleCallback OnReloadFinished;
    SimpleBoolCallback OnStunned;
    SimpleCallback OnAttackFinished;

protected:
    // The heal and coin drops of a death, in order (none while gameplay is inactive).
    void DropResources();
    void HitEffect();
    void ShowDeathFallAnimation();
    void ActivateRagdollOnDeath();
    // Whether the player exists and is alive.
    bool IsPlayerAlive() const;
    void SetWeaponsEnabled(bool enabled);
    // The bar keeps to the living enemy while gameplay runs.
    void FollowHealthbar();
    void UnsubscribeFromLevel();

    float currentHealth = 0.0f;
    // Starts true, so a fresh enemy reads as dead through IsDead() until its set-up clears the
    // flag.
    bool isDead = true;
    bool isStuned = false;
    bool chaseMode = false;
    TweenCaseHandle ragdollCase;
    Engine::Vector3 lastProjectilePosition{0.0f};
    float lastFootstepTime = 0.0f;

private:
    void ScheduleDrop(const EnemyDropPlan::PlannedDrop& drop);
    // Static, so it has no enemy to read from: everything particular to the death arrives as the
    // planned drop and the point to throw from.
    static void ThrowDrop(const EnemyDropPlan::PlannedDrop& drop, const Engine::Vector3& at);
    void KnockBack();
    void ShowFloatingText(float damage);

    // A pointer to const, so this class can read the stats but not change them through it; test it
    // before use, as TargetRingSize does.
    const EnemyStats* stats = nullptr;
    EnemyData* enemyData = nullptr;
    IStateMachine* stateMachine = nullptr;
    Engine::Ref<Engine::NavMeshAgent> navMeshAgent;
    Engine::Ref<Engine::CapsuleCollider> enemyCollider;
    Engine::Ref<Engine::Rigidbody> enemyRigidbody;
    Engine::Ref<Engine::Transform> target;
    ICharacterBehaviour* characterBehaviour = nullptr;
    TweenCaseHandle hitShineTweenCase;
    TweenCaseHandle stunCase;
    // A list where the other tweens have one handle each, because a single death can plan many
    // drops, each with its own delay.
    std::vector<TweenCaseHandle> dropCases;
    // The three "last" times start far in the past so that a first interval check passes: at time
    // 0 the gap is 1.0e9 seconds, well over the 0.18 of a floating text. Starting at 0 would hold
    // back effects in the first moments. They are doubles because a float near 100000 seconds
    // moves in steps of about 0.008.
    double lastFlotingTextTime = -1.0e9;
    double lastDamagedTime = -1.0e9;
    double lastHitShineTime = -1.0e9;
    double hitAnimationTime = 0.0;
    std::vector<Engine::Vector3> patrollingPoints;
    std::vector<DropData> dropData;
    float visionRange = 0.0f;
    // The neutral factor: multiplying by 1 leaves an offset as it is.
    float hitOffsetMult = 1.0f;
    float runningSpeed = 0.0f;
    float walkingSpeed = 0.0f;
    bool subscribedToLevel = false;
    std::shared_ptr<RagdollBehavior> ragdoll;
    std::shared_ptr<Engine::MaterialPropertyBlock> hitShinePropertyBlock;
};

// A template's component already uses "type" for its component type: the kind is written "enemyType".
IRONPACT_REFLECT_FIELDS(BaseEnemyBehavior, ::Engine::Field("enemyType", &BaseEnemyBehavior::type),
                        IRONPACT_REFLECT_NAMES(BaseEnemyBehavior, tier, animatorRef, healthbarBehaviour,
                                               enemyAnimationCallback, meshRenderer, baseHitCollider,
                                               eliteCase, weapons, rightHandBone, leftHandBone,
                                               deathExplosionForce, deathExplosionRadius))

}  // namespace Lumaris::Ironpact
