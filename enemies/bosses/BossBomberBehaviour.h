/*
 * Declares the bomber boss as the body that its state machine drives. The transitions read its
 * distances and call Enter, the states call the chase, idle, kick and bomb actions, and OnEntered
 * carries the end of the landing back to the waiting state. Attack is empty, so a call through the
 * base class starts nothing.
 */
#pragma once

#include <cstdint>

#include "core/callbacks/SimpleCallbacks.h"
#include "core/tween/TweenHandle.h"
#include "core/utils/DuoInt.h"
#include "enemies/BaseEnemyBehavior.h"
#include "enemies/projectiles/IBombThrower.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/math/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Reflect.h"

namespace Lumaris::Ironpact {

// Only a pointer to this type is held here, so a forward declaration is enough.
class VirtualCameraCase;

// The bomber boss: hidden (and unhurtable) until the player comes near, then it drops in, chases,
// kicks at close range and lobs bombs in a middle band. Its machine starts its attacks.
class BossBomberBehaviour : public BaseEnemyBehavior, public IBombThrower {
public:
    static const std::int32_t PARTICLE_BOSS_EAT_HASH;
    static constexpr float BOMB_FLIGHT_DURATION = 1.0f;
    static constexpr int BOMB_SCATTER_MIN = -4;
    // As whole numbers the range runs from -4 to 3, so it leans slightly to the negative side.
    static constexpr int BOMB_SCATTER_MAX = 4;  // excluded

    // Const members without a default value have to be set in the constructor's initialiser list,
    // and they make the class non-assignable. Each boss has its own set, unlike the static hash
    // above.
    const std::int32_t PARTICLE_STEP_HASH;
    const std::int32_t PARTICLE_DEATH_FALL_HASH;
    const std::int32_t PARTICLE_ENTER_FALL_HASH;
    const std::int32_t PARTICLE_KICK_HASH;
    const int ANIMATOR_ATTACK_HASH;
    const int ANIMATOR_DIE_HASH;
    const int ANIMATOR_ENTER_HASH;
    const int ANIMATOR_SHOOTING_HASH;
    const int ANIMATOR_KICK_HASH;
    const int ANIMATOR_RUNNING_HASH;
    const int ANIMATOR_MOVEMENT_SPEED_HASH;

    // Template values.
    Engine::Ref<Engine::GameObject> graphicsObject;
    Engine::RecordRef<Engine::ObjectTemplate> bulletPrefab;
    float bulletSpeed = 0.0f;
    int shotsPerAttempt = 3;
    // The machine shoots when the distance is above the minimum and not above the maximum. With
    // these defaults and the player in sight, 2 kicks, 4 chases, 6 still chases, 10 and 14 shoot,
    // and 15 chases again. Keep kickDistance below the minimum, or the kick, tested first, takes
    // over part of the bombing band.
    float attackDistanceMin = 6.0f;
    float attackDistanceMax = 14.0f;
    float kickDistance = 2.5f;
    DuoInt damage;
    // Seconds counted from the start of a kick or a bombing. Both states last at least this long,
    // whatever the animation does, so a value shorter than the animation lets the next action
    // begin over it.
    float hitCooldown = 2.0f;
    int targetLayer = 0;
    Engine::AnimationCurve yBombMovementCurve;
    float bombDamageMin = 10.0f;
    float bombDamageMax = 20.0f;
    float bombExplosionDuration = 1.0f;
    float bombExplosionRadius = 2.0f;
    float bombShakeDurationMin = 0.1f;
    float bombShakeDurationMax = 0.4f;
    float bombShakeDistance = 10.0f;
    Engine::Ref<Engine::Transform> weaponHolderTransform;
    Engine::Ref<Engine::Transform> weaponTransform;
    Engine::Ref<Engine::Transform> shootPointTransform;
    Engine::Ref<Engine::ParticleSystem> shootParticleSystem;
    Engine::Ref<Engine::Transform> leftFootTransform;
    Engine::Ref<Engine::Transform> rightFootTransform;
    Engine::Ref<Engine::Transform> backTransform;
    Engine::Ref<Engine::Collider> bossCollider;
    Engine::Ref<Engine::Behaviour> weaponRigBehavior;

    BossBomberBehaviour();

    void Awake() override;
    void Initialise() override;
    void Unload() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void TakeDamage(float damage, const Engine::Vector3& projectilePosition,
                    const Engine::Vector3& projectileDirection) override;
    void OnDeath() override;
    void OnAnimatorCallback(EnemyCallbackType enemyCallbackType) override;
    // The boss's attacks are started by its states.
    void Attack() override {}
    // Hidden or landing, the boss cannot be hurt, yet the room must wait for it.
    bool CountsAsAliveInRoom() const override { return !hasDied; }

    // IBombThrower
    void OnBombExploded(BossBombBehaviour& bomb, bool playerHitted) override;

    // What the machine's states do.
    void Enter();
    void Idle();
    // Called at each start of the chasing state, which can be every frame, so it has to bear being
    // repeated while already running.
    void ChasePlayer();
    // Called once as the kicking state starts; the state then waits on HitCooldown, not on a
    // signal from here.
    void PerformKick();
    void PerformHit();

    float AttackDistanceMin() const { return attackDistanceMin; }
    float AttackDistanceMax() const { return attackDistanceMax; }
    float KickDistance() const { return kickDistance; }
    float HitCooldown() const { return hitCooldown; }
    int ShotsAmount() const { return shotsAmount; }
    const Engine::Vector3& BombPoint() const { return bombPoint; }

    // EnteringState subscribes after Enter has been called, so raising this from inside Enter
    // would go unheard and leave the boss stuck in its landing.
    SimpleCallback OnEntered;

private:
    void OnBossHit();
    void ThrowBomb();
    void OnBossEnterFall();
    void OnBossKick();
    void Shake(float duration, float gain) const;
    void PlayParticleAt(std::int32_t particleHash, const Engine::Transform* at) const;
    void SetHealthBarObjectActive(bool active) const;
    void SetWeaponObjectActive(bool active) const;
    void KillPendingSounds();

    float sqrSpeed = 1.0f;
    Engine::Vector3 bombPoint{0.0f};
    int shotsAmount = 0;
    VirtualCameraCase* mainCameraCase = nullptr;
    // Starts false, so a boss that is still hidden already counts as alive in its room.
    bool hasDied = false;
    double nextHitAnimationTime = 0.0;
    TweenCaseHandle punchSoundCase;
    TweenCaseHandle screamSoundCase;
};

// Names the template values and leaves out running state such as shotsAmount and hasDied. A
// template field that is renamed or removed has to change here as well.
IRONPACT_REFLECT_DERIVED(BossBomberBehaviour, BaseEnemyBehavior, graphicsObject, bulletPrefab, bulletSpeed,
                         shotsPerAttempt, attackDistanceMin, attackDistanceMax, kickDistance, damage,
                         hitCooldown, targetLayer, yBombMovementCurve, bombDamageMin, bombDamageMax,
                         bombExplosionDuration, bombExplosionRadius, bombShakeDurationMin,
                         bombShakeDurationMax, bombShakeDistance, weaponHolderTransform, weaponTransform,
                         shootPointTransform, shootParticleSystem, leftFootTransform, rightFootTransform,
                         backTransform, bossCollider, weaponRigBehavior)

}  // namespace Lumaris::Ironpact
