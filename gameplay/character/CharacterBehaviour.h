/*
 * Declares the component that joins movement, targeting, health, graphics and weapon in one
 * object, which other code reaches through four interfaces. The detector reports a new target
 * through OnCloseEnemyChanged(), and the target is held as a handle that reads as null once the
 * enemy is destroyed. Health is one float field with its maximum in the stats; HealthView exposes
 * both to readers of IHealth. The movement settings exist as two source records and one active
 * copy, and the graphics read the active one. References to scene objects are mostly Refs, while
 * the timed steps have tween handles of their own.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/tween/TweenHandle.h"
#include "enemies/units/HealthbarBehaviour.h"
#include "enemies/units/IHealth.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RecordRef.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "gameplay/character/EnemyHandle.h"
#include "gameplay/character/ICharacterBehaviour.h"
#include "gameplay/character/IEnemyDetector.h"
#include "gameplay/character/MovementSettings.h"
#include "gameplay/characters/CharacterStats.h"
#include "gameplay/characters/IPlayerCharacter.h"
#include "gameplay/navigation/INavMeshAgent.h"

namespace Engine {
// A shared_ptr takes its deleter when it is given its object, so this header manages with the
// declaration and does not need the full type.
class MaterialPropertyBlock;
}  // namespace Engine

namespace Lumaris::Ironpact {

// Declared only, which is enough to hold Refs to these classes. Code that calls their members has
// to include their own headers.
class AimRingBehavior;
class BaseCharacterGraphics;
class BaseGunBehavior;
class EnemyDetector;

// The player's character: moves by the active control, turns toward the closest detected enemy, holds
// its health, takes damage, dies, heals and collects what it walks over, and owns its graphics and its
// gun. There is one live character; the level controller spawns it and drives it between rooms.
class CharacterBehaviour : public Engine::Behaviour,
                           public ICharacterBehaviour,
                           public IPlayerCharacter,
                           public IEnemyDetector,
                           public INavMeshAgent {
public:
    static const int SHADER_HIT_SHINE_COLOR_HASH;
    // Being a square, this pairs with a squared input length: 0.1 corresponds to a length of about
    // 0.316. Compared with a plain length, it would give a much smaller dead zone.
    static constexpr float INPUT_DEAD_ZONE_SQUARED = 0.1f;
    static constexpr float FOOTSTEP_INTERVAL = 0.5f;
    static constexpr float DEATH_REPORT_DELAY = 0.5f;
    static constexpr const char* TARGET_OBJECT_NAME = "[TARGET]";

    Engine::Ref<Engine::NavMeshAgent> agent;
    // The Ironpact:: prefix is needed because this class also has a method named EnemyDetector(),
    // which hides the type's name inside the class. The same holds for HealthbarBehaviour and
    // MovementSettings.
    Engine::Ref<Ironpact::EnemyDetector> enemyDetector;
    Engine::Ref<Ironpact::HealthbarBehaviour> healthbarBehaviour;
    Engine::Ref<Engine::ParticleSystem> healingParticle;
    Engine::Ref<Engine::ParticleSystem> godModeParticle;
    Engine::RecordRef<Engine::ObjectTemplate> targetRingPrefab;
    Engine::Color targetRingActiveColor = Engine::Color::white;
    Engine::Color targetRingDisabledColor = Engine::Color::gray;
    Engine::Color targetRingSpecialColor = Engine::Color::yellow;
    Engine::Ref<AimRingBehavior> aimRingBehavior;

    CharacterBehaviour();
    ~CharacterBehaviour() override;

    // The live character, or null.
    static CharacterBehaviour* GetBehaviour();
    // While set, the player's projectiles deal no damage (a developer switch).
    static bool NoDamage() { return noDamage; }
    // The flag is static, so it belongs to no single character: once set, it stays set for a
    // character spawned later until it is cleared here.
    static void SetNoDamage(bool value) { noDamage = value; }
    static IEnemyBehavior* GetClosestEnemy();
    static void DisableNavmeshAgent();

    // IPlayerCharacter
    void SetStats(const CharacterStats& newStats) override;
    void Initialise() override;
    void SetGraphics(const Engine::ObjectTemplate* newGraphicsPrefab, bool playParticle,
                     bool playAnimation) override;
    void SetGun(WeaponData* weaponData, bool playBounceAnimation, bool playAnimation,
                bool playParticle) override;
    void Grunt() override;

    // ICharacterBehaviour
    Engine::Transform* CharacterTransform() const override;
    void SetPosition(const Engine::Vector3& position) override;
    void Reload(bool resetHealth) override;
    void Activate(bool check) override;
    void ActivateMovement() override;
    void ActivateAgent() override;
    void DisableAgent() override;
    void Disable() override;
    void MoveForwardAndDisable(float duration) override;
    void ResetDetector() override;
    void MakeInvulnerable(float duration) override;
    void HideHealthbar() override;
    int CurrentHealth() const override;
    int MaxHealth() const override;
    bool IsDead() const override { return isDead; }
    bool TakeDamage(float damage) override;
    void TryAddClosestEnemy(IEnemyBehavior& enemy) override;
    VirtualCameraCase* MainCameraCase() const override { return mainCameraCase; }
    void OnItemPicked(IDropableItem& item) override;

    // IEnemyDetector
    void OnCloseEnemyChanged(IEnemyBehavior* enemy) override;
    // INavMeshAgent
    void OnNavMeshUpdated() override;

    void OnLevelLoaded();
    void Unload();
    // The guns tell whether the line of fire to the target is open.
    void SetTargetActive();
    void SetTargetUnreachable();
    void OnGunShooted();
    void OnAttackButtonStatusChanged(bool isPressed);
    // The jump-in of new graphics; SpawnWeapon runs at the jump's end event.
    void Jump();
    void SpawnWeapon();

    // The exact value, where CurrentHealth() can only return a whole number: a health of 12.5
    // reads as 12.5 here.
    float Health() const { return currentHealth; }
    // The health as the health bar reads it.
    const IHealth& HealthSource() const { return healthView; }
    Ironpact::HealthbarBehaviour* HealthbarBehaviour() const { return healthbarBehaviour.Get(); }
    // Worked out from the stats at each call, so new stats change the maximum at once with no
    // second copy to update. The current health is a separate field and does not follow by itself.
    float MaxHealthValue() const { return static_cast<float>(stats.health); }
    // An exact float comparison: with a maximum of 100, a health of 99.9 is not full, and neither
    // is one above 100. Code that refills health should therefore assign the maximum itself and
    // not add up to it in fractions.
    bool FullHealth() const { return currentHealth == MaxHealthValue(); }
    BaseCharacterGraphics* Graphics() const;
    const CharacterStats& Stats() const { return stats; }
    BaseGunBehavior* Weapon() const;
    bool IsActive() const { return isActive; }
    bool IsInvulnerable() const { return isInvulnerable; }
    bool IsMoving() const { return isMoving; }
    float Speed() const { return speed; }
    bool IsAttackingAllowed() const { return isAttackingAllowed; }
    bool IsMovementActive() const { return isMovementActive; }
    // Returns a reference to the active copy, so a caller that keeps the reference sees later
    // switches between the two records. CharacterGraphics::OnMoving() takes its animation speed
    // range from here.
    const Ironpact::MovementSettings& MovementSettings() const { return activeMovementSettings; }
    const Engine::Vector3& MovementVelocity() const { return movementVelocity; }
    Ironpact::EnemyDetector* EnemyDetector() const;
    // Asks the handle and not a stored flag, so it turns false as soon as the target's component
    // is destroyed, even if the detector has not reported a change yet.
    bool IsCloseEnemyFound() const { return static_cast<bool>(closestEnemyBehaviour); }
    IEnemyBehavior* ClosestEnemyBehaviour() const { return closestEnemyBehaviour.Get(); }
    Engine::Transform* PlayerTarget() const;
    Engine::GameObject* TargetRing() const;
    // The colour the target ring shows now.
    Engine::Color TargetRingColor() const;

    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDestroy() override;

private:
    void UpdateMovement(const Engine::Vector3& input, float deltaTime);
    void StopMoving();
    void FaceInput(const Engine::Vector3& input, float deltaTime);
    void LookAtTarget(float deltaTime);
    void TryPickItem(Engine::Collider& other);
    void OnDeath();
    void HitEffect();
    void ShowDamageText(float damage);
    void SetTargetRingColor(const Engine::Color& color);
    // True when there is no ring, or it is going with a destroyed target it sits under.
    bool IsTargetRingGoing() const;
    void CreateTargetRing();
    void HideTargetRing();
    void ApplyRadius(float radius);
    void InitialiseHealthbar();
    void MoveHealthbarToStage();
    void OnHealthbarHealthChanged();
    void ReloadHealthbar();
    void DisableHealthbar();
    void FollowHealthbar();
    void DestroyHealthbar();

    // The character's health seen through IHealth, whose float readers share their names with the
    // whole-number ones of ICharacterBehaviour.
    class HealthView : public IHealth {
    public:
        explicit HealthView(const CharacterBehaviour& character) : owner(character) {}
        // C++ does not let one class hold two functions that differ only in return type, which is
        // why the float reader sits in this nested class. It reads the field at each call and
        // keeps no copy that could go stale.
        float CurrentHealth() const override { return owner.currentHealth; }
        float MaxHealth() const override { return owner.MaxHealthValue(); }

    private:
        // A reference, not ownership: whoever keeps the result of HealthSource() must let go of it
        // before the character is destroyed.
        const CharacterBehaviour& owner;
    };

    static inline Engine::Ref<CharacterBehaviour> characterBehaviour;
    static inline bool noDamage = false;

    Engine::Ref<BaseCharacterGraphics> graphics;
    const Engine::ObjectTemplate* graphicsPrefab = nullptr;
    Engine::Ref<Engine::SkinnedMeshRenderer> characterMeshRenderer;
    std::shared_ptr<Engine::MaterialPropertyBlock> hitShinePropertyBlock;
    TweenCaseHandle hitShineTweenCase;
    CharacterStats stats;
    // Passing *this during construction works because the view only binds a reference. Its
    // constructor must not read the character's health, as currentHealth is declared further down
    // and has no value at that point.
    HealthView healthView{*this};
    Engine::Ref<BaseGunBehavior> gunBehaviour;
    const Engine::ObjectTemplate* gunPrefabGraphics = nullptr;
    float currentHealth = 0.0f;
    bool isInvulnerable = false;
    bool isDead = false;
    bool isInitialised = false;
    bool isActive = false;
    Ironpact::MovementSettings movementSettings;
    Ironpact::MovementSettings movementAimingSettings;
    // A copy, not a pointer to one of the two records above: editing movementSettings or
    // movementAimingSettings has no effect on movement values read from here until the record is
    // assigned again.
    Ironpact::MovementSettings activeMovementSettings;
    bool isMoving = false;
    float speed = 0.0f;
    Engine::Vector3 movementVelocity{0.0f};
    bool isAttackingAllowed = true;
    bool subscribedToAttackButton = false;
    // Kept across frames, so it is a handle and not a raw pointer; Get() has to be tested for null
    // at each use, since the enemy can be destroyed in between.
    EnemyHandle closestEnemyBehaviour;
    Engine::Ref<Engine::Transform> playerTarget;
    // The ring can sit under its target and be destroyed along with it. IsTargetRingGoing() covers
    // that case, so a ring that still exists is not always one that can be used again.
    Engine::Ref<Engine::GameObject> targetRing;
    Engine::Ref<Engine::RendererComponent> targetRingRenderer;
    Engine::Color targetRingColor = Engine::Color::white;
    TweenCaseHandle ringTweenCase;
    VirtualCameraCase* mainCameraCase = nullptr;
    bool isMovementActive = false;
    float lastFootStepSound = 0.0f;
    TweenCaseHandle invulnerabilityCall;
    TweenCaseHandle deathReportCall;
    TweenCaseHandle moveForwardCase;
    TweenCaseHandle gunScaleCase;
    TweenCaseHandle jumpCall;
    TweenCaseHandle detectorRestoreCall;
};
// Lists the ten public data fields and leaves the private runtime state out. A field added to the
// class is not reflected until it is named here as well.
IRONPACT_REFLECT(CharacterBehaviour, agent, enemyDetector, healthbarBehaviour, healingParticle,
                 godModeParticle, targetRingPrefab, targetRingActiveColor, targetRingDisabledColor,
                 targetRingSpecialColor, aimRingBehavior)

}  // namespace Lumaris::Ironpact
