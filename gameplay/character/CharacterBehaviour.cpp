/*
 * Runs the player's character from set-up through play to death and clean-up. Initialise comes
 * first and leaves the component disabled. SetGraphics and SetGun, in either order, attach the
 * body and the weapon, and Activate starts play. From then on Update turns control input into
 * motion and facing, while OnCloseEnemyChanged decides which enemy the character, the camera and
 * the target ring follow. TakeDamage and item pickups change one shared health value and tell the
 * health bar about it. Body, gun, detector, rings and bar are held through references that are
 * tested before use, so the character keeps working while some of them are absent.
 */
#include "gameplay/character/CharacterBehaviour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/physics/PhysicsHelper.h"
#include "core/tween/Ease.h"
#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "enemies/IEnemyBehavior.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Debug.h"
#include "engine/render/GroundRing.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "gameplay/character/AimRingBehavior.h"
#include "gameplay/character/BaseCharacterGraphics.h"
#include "gameplay/character/EnemyDetector.h"
#include "gameplay/characters/Character.h"
#include "gameplay/characters/CharacterStageData.h"
#include "gameplay/characters/CharactersController.h"
#include "gameplay/chest/AbstractChestBehavior.h"
#include "gameplay/drop/IDropableItem.h"
#include "gameplay/game/GameController.h"
#include "gameplay/guns/BaseGunBehavior.h"
#include "gameplay/level/GameSettings.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/navigation/NavMeshController.h"
#include "gameplay/weapons/WeaponData.h"
#include "presentation/audio/AudioClips.h"
#include "presentation/audio/AudioController.h"
#include "presentation/camera/CameraController.h"
#include "presentation/floating/FloatingTextController.h"
#include "presentation/haptic/Haptic.h"
#include "presentation/input/AttackButtonBehavior.h"
#include "presentation/input/Control.h"
#include "presentation/tween/RendererTweenCases.h"
#include "progression/currency/CurrencyController.h"
#include "progression/upgrades/BaseWeaponUpgrade.h"
#include "progression/upgrades/UpgradesController.h"

namespace Lumaris::Ironpact {

namespace {

// How far ahead of the character the look point is put when an enemy is found after a spell with
// none.
constexpr float kTargetLeadDistance = 5.0f;
constexpr float kRingPopScale = 1.4f;
constexpr float kRingShrinkDuration = 0.2f;
constexpr float kHitShineDuration = 0.32f;
constexpr float kGunPopDuration = 0.15f;
constexpr float kGunPopScale = 0.8f;
constexpr float kGunSpawnDuration = 0.2f;
// Counted in physics steps, because ResetDetector schedules its restore on that update.
constexpr int kDetectorRestoreFrames = 2;
const Engine::Vector3 kTargetOffset{0.0f, 0.0f, 10.0f};
const Engine::Vector3 kRingHiddenPosition{0.0f, 0.0f, -999.0f};
const Engine::Vector3 kDamageTextOffset{0.0f, 3.75f, 0.0f};

// Hands out a pointer to the stored clip pointer, so null means that no clip set is loaded, while
// an empty slot in the set is a different case that PlayClip tests for.
const std::shared_ptr<Engine::AudioClip>* FootStepClip() {
    const AudioClips* clips = AudioController::Clips();
    return clips ? &clips->FootStepSound : nullptr;
}

// Both levels are tested: the outer pointer is null without a clip set, the inner one is empty
// when the slot was left unfilled.
void PlayClip(const std::shared_ptr<Engine::AudioClip>* clip) {
    if (clip && *clip) {
        AudioController::PlaySound(*clip, 1.0f, 1.0f);
    }
}

void PlayRandomHitClip() {
    const AudioClips* clips = AudioController::Clips();
    if (!clips || clips->characterHit.empty()) {
        return;
    }
    const int last = static_cast<int>(clips->characterHit.size()) - 1;
    // The number of clips is passed as the upper bound, which fits an integer range whose top is
    // excluded: three clips give Range(0, 3) and indexes 0 to 2.
    PlayClip(&clips->characterHit[static_cast<std::size_t>(Engine::Random::Range(0, last + 1))]);
}

// The look rotation along the input's direction; a vanishing input looks along zero, as the engine's
// look rotation treats it (no turn).
Engine::Quaternion InputRotation(const Engine::Vector3& input) {
    const Engine::Vector3 direction = Engine::Vectors::Normalized(input);
    return Engine::Quaternions::LookRotation(direction);
}

// The damage as shown over the character: no decimals, halves rounded away from zero.
std::string WholeNumberText(float value) {
    // Rounding by hand matters because printf resolves exact ties to the even number under the
    // usual rounding mode: 2.5 would print as 2, whereas std::round makes it 3 first.
    const double rounded = std::round(static_cast<double>(value));
    char buffer[64];
    // A small negative such as -0.3 rounds to negative zero, which would print as "-0"; the
    // comparison swaps it for plain zero. The longest finite float has 39 digits before the point,
    // so 64 bytes are enough.
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded == 0.0 ? 0.0 : rounded);
    return buffer;
}

}  // namespace

// Looked up once, then used both for the instant flash and for the fade that follows it, so the
// two work on the same shader property.
const int CharacterBehaviour::SHADER_HIT_SHINE_COLOR_HASH =
    Engine::PropertySet::PropertyToID("_EmissionColor");

CharacterBehaviour::CharacterBehaviour() = default;
CharacterBehaviour::~CharacterBehaviour() = default;

// Gives the instance that last ran Initialise, or null when there is none, so callers have to test
// the result.
CharacterBehaviour* CharacterBehaviour::GetBehaviour() {
    return characterBehaviour.Get();
}

// A missing character or a missing detector gives the same null as having no enemy near.
IEnemyBehavior* CharacterBehaviour::GetClosestEnemy() {
    const CharacterBehaviour* live = characterBehaviour.Get();
    const Ironpact::EnemyDetector* detector = live ? live->EnemyDetector() : nullptr;
    return detector ? detector->ClosestEnemy() : nullptr;
}

void CharacterBehaviour::DisableNavmeshAgent() {
    if (CharacterBehaviour* live = characterBehaviour.Get()) {
        live->DisableAgent();
    }
}

Ironpact::EnemyDetector* CharacterBehaviour::EnemyDetector() const {
    return enemyDetector.Get();
}

BaseCharacterGraphics* CharacterBehaviour::Graphics() const {
    return graphics.Get();
}

BaseGunBehavior* CharacterBehaviour::Weapon() const {
    return gunBehaviour.Get();
}

Engine::Transform* CharacterBehaviour::PlayerTarget() const {
    return playerTarget.Get();
}

Engine::GameObject* CharacterBehaviour::TargetRing() const {
    return targetRing.Get();
}

Engine::Color CharacterBehaviour::TargetRingColor() const {
    return targetRingColor;
}

Engine::Transform* CharacterBehaviour::CharacterTransform() const {
    return transform();
}

// Drops the fraction: a health of 7.9 reads as 7. Damage and death are worked out on the float,
// not on this number.
int CharacterBehaviour::CurrentHealth() const {
    return static_cast<int>(currentHealth);
}

int CharacterBehaviour::MaxHealth() const {
    return stats.health;
}

// ---- set-up ----

void CharacterBehaviour::SetStats(const CharacterStats& newStats) {
    stats = newStats;
    // New stats also refill the health to the new maximum, so a change of stats in the middle of
    // play heals the character.
    currentHealth = static_cast<float>(stats.health);
    OnHealthbarHealthChanged();
}

void CharacterBehaviour::Initialise() {
    characterBehaviour = this;
    ICharacterBehaviour::SetLive(this);
    IPlayerCharacter::SetLive(this);
    hitShinePropertyBlock = std::make_shared<Engine::MaterialPropertyBlock>();
    // Updating stays off until Activate, so the graphics and the gun can be attached without the
    // character reacting to input.
    isActive = false;
    SetEnabled(false);

    // The look point is a scene object of its own and not a child of the character. LookAtTarget
    // moves it towards the enemy, and as a child it would swing round with every turn it causes.
    Engine::GameObject* target = Engine::GameObject::Create(TARGET_OBJECT_NAME, gameObject()->scene());
    target->transform()->SetPosition(transform()->position());
    target->SetActive(true);
    playerTarget = target->transform();

    // A scene without a camera controller (a test stage) plays without shakes.
    mainCameraCase = CameraController::MainCamera() ? CameraController::GetCamera(CameraType::Main) : nullptr;
    if (Ironpact::EnemyDetector* detector = enemyDetector.Get()) {
        detector->Initialise(this);
    }
    currentHealth = static_cast<float>(stats.health);
    InitialiseHealthbar();

    if (AimRingBehavior* ring = aimRingBehavior.Get()) {
        ring->Init(transform());
    }
    CreateTargetRing();
    if (AimRingBehavior* ring = aimRingBehavior.Get()) {
        ring->Hide();
    }
    isDead = false;

    const LevelSystem::GameSettings* settings = GameController::Settings();
    const bool useAttackButton = settings && settings->UseAttackButton();
    // With an attack button the character starts out not allowed to attack and waits for the
    // button's status; without one, attacking is allowed from the start.
    isAttackingAllowed = !useAttackButton;
    // The flag keeps a second Initialise from subscribing twice, and it tells OnDestroy whether
    // there is a handler to remove.
    if (useAttackButton && !subscribedToAttackButton) {
        AttackButtonBehavior::onStatusChanged.Add(this, &CharacterBehaviour::OnAttackButtonStatusChanged);
        subscribedToAttackButton = true;
    }
    isInitialised = true;
}

// Swaps the visible body and keeps the current gun. A null template, or the one already in use,
// changes nothing, and then neither the particle nor the bounce is played.
void CharacterBehaviour::SetGraphics(const Engine::ObjectTemplate* newGraphicsPrefab, bool playParticle,
                                     bool playAnimation) {
    if (!newGraphicsPrefab || newGraphicsPrefab == graphicsPrefab) {
        return;
    }
    graphicsPrefab = newGraphicsPrefab;
    BaseGunBehavior* gun = gunBehaviour.Get();
    if (BaseCharacterGraphics* old = graphics.Get()) {
        // The gun is detached before the old body is destroyed, since a gun parented under that
        // body would be destroyed along with it.
        if (gun) {
            gun->transform()->SetParent(nullptr, true);
        }
        old->Unload();
        Engine::Destroy(old->gameObject());
    }
    Engine::GameObject* instance = Engine::Instantiate(*newGraphicsPrefab, transform());
    // The local transform is reset so that the body sits exactly on the character, whatever pose
    // the template was saved with.
    instance->transform()->SetLocalPosition(Engine::Vector3{0.0f});
    instance->transform()->SetLocalRotation(Engine::kIdentityRotation);
    instance->transform()->SetLocalScale(Engine::Vector3{1.0f});
    instance->SetActive(true);
    BaseCharacterGraphics* created = instance->GetComponent<BaseCharacterGraphics>();
    graphics = created;
    if (!created) {
        Engine::Debug::LogError("[Character] The graphics template holds no character graphics");
        return;
    }
    created->Initialise(this);
    movementSettings = created->MovementSettings();
    movementAimingSettings = created->MovementAimingSettings();
    // A new body starts with the plain movement settings; the aiming ones come in at the next
    // OnCloseEnemyChanged that brings an enemy.
    activeMovementSettings = movementSettings;
    characterMeshRenderer = created->MeshRenderer();
    MoveHealthbarToStage();

    // Without a gun the jump waits for a later frame, so that a SetGun called right after this one
    // has its gun in place for Jump to hide. An earlier pending jump is cancelled first, which
    // leaves one jump when bodies are swapped quickly.
    if (!gun) {
        jumpCall.KillActive();
        // The callback holds a reference, not this, and tests it when it runs, because the
        // character may be destroyed during the wait.
        Engine::Ref<CharacterBehaviour> self = this;
        jumpCall = Tween::NextFrame(
            [self] {
                if (CharacterBehaviour* alive = self.Get()) {
                    alive->Jump();
                }
            },
            0, false, UpdateMethod::LateFrame);
    } else {
        // A gun that is already there is tied to the new body before Jump hides it, so SpawnWeapon
        // has only to show it again.
        gun->InitialiseCharacter(*created);
        gun->PlaceGun(*created);
        created->SetShootingAnimation(gun->GetShootAnimationClip());
        gun->UpdateHandRig();
        Jump();
    }
    if (playParticle) {
        created->PlayUpgradeParticle();
    }
    if (playAnimation) {
        created->PlayBounceAnimation();
    }
}

void CharacterBehaviour::SetGun(WeaponData* weaponData, bool playBounceAnimation, bool playAnimation,
                                bool playParticle) {
    // Without weapon data or an upgrade there is no stage; then no gun is swapped in, and the
    // detection radius stays as it was.
    const auto* upgrade =
        weaponData ? UpgradesController::GetUpgrade<BaseWeaponUpgrade>(weaponData->GetUpgradeType())
                   : nullptr;
    const BaseWeaponUpgradeStage* stage = upgrade ? upgrade->CurrentStage() : nullptr;
    // The current gun is told of the unload even when the prefab turns out to be the same and the
    // gun object stays.
    if (BaseGunBehavior* gun = gunBehaviour.Get()) {
        gun->OnGunUnloaded();
    }
    const Engine::ObjectTemplate* prefab = stage ? stage->WeaponPrefab() : nullptr;
    // The object is rebuilt just for a different prefab. Upgrade stages that share a prefab keep
    // the gun and go straight to the Initialise call below.
    if (prefab && prefab != gunPrefabGraphics) {
        gunPrefabGraphics = prefab;
        if (BaseGunBehavior* old = gunBehaviour.Get()) {
            Engine::Destroy(old->gameObject());
        }
        Engine::GameObject* instance = Engine::Instantiate(*prefab);
        instance->SetActive(true);
        gunBehaviour = instance->GetComponent<BaseGunBehavior>();
        BaseGunBehavior* gun = gunBehaviour.Get();
        if (!gun) {
            Engine::Debug::LogError("[Character] The weapon template holds no gun");
        }
        // If the body is not there yet, this step is skipped and SetGraphics does the same pairing
        // when it arrives, which is why the two calls may come in either order.
        if (BaseCharacterGraphics* look = graphics.Get(); look && gun) {
            gun->InitialiseCharacter(*look);
            gun->PlaceGun(*look);
            look->SetShootingAnimation(gun->GetShootAnimationClip());
            gun->UpdateHandRig();
        }
    }
    if (BaseGunBehavior* gun = gunBehaviour.Get()) {
        gun->Initialise(this, weaponData);
        if (playAnimation) {
            gunScaleCase.KillActive();
            // The size is read before the shrink, so the pop ends where it began: a gun at scale 1
            // drops to 0.8 and springs back to 1 in 0.15 seconds.
            const Engine::Vector3 scale = gun->transform()->localScale();
            gun->transform()->SetLocalScale(scale * kGunPopScale);
            gunScaleCase =
                TransformTweenCases::DOScale(gun, scale, kGunPopDuration).SetEasing(Ease::Type::BackOut);
        }
        if (playBounceAnimation) {
            gun->PlayBounceAnimation();
        }
        if (playParticle) {
            gun->PlayUpgradeParticle();
        }
    }
    if (stage) {
        ApplyRadius(stage->RangeRadius());
    }
}

// The detector and the drawn aim ring get the same radius, so the circle the player sees matches
// the range in which enemies are found.
void CharacterBehaviour::ApplyRadius(float radius) {
    if (Ironpact::EnemyDetector* detector = enemyDetector.Get()) {
        detector->SetRadius(radius);
    }
    if (AimRingBehavior* ring = aimRingBehavior.Get()) {
        ring->SetRadius(radius);
    }
}

void CharacterBehaviour::Grunt() {
    if (BaseCharacterGraphics* look = graphics.Get()) {
        look->Grunt();
    }
}

void CharacterBehaviour::Jump() {
    if (BaseCharacterGraphics* look = graphics.Get()) {
        look->Jump();
    }
    if (BaseGunBehavior* gun = gunBehaviour.Get()) {
        // A scale tween still running would make the gun grow again during the jump, so it is
        // stopped before the scale goes to zero. The gun then stays hidden until SpawnWeapon.
        gunScaleCase.KillActive();
        gun->transform()->SetLocalScale(Engine::Vector3{0.0f});
        gun->gameObject()->SetActive(false);
    }
}

void CharacterBehaviour::SpawnWeapon() {
    if (BaseCharacterGraphics* look = graphics.Get()) {
        look->EnableRig();
    }
    if (BaseGunBehavior* gun = gunBehaviour.Get()) {
        // Undoes what Jump did: the object is switched on again and grows from nothing to full
        // scale, whatever scale an interrupted tween had left.
        gun->gameObject()->SetActive(true);
        gunScaleCase.KillActive();
        gun->transform()->SetLocalScale(Engine::Vector3{0.0f});
        gunScaleCase = TransformTweenCases::DOScale(gun, 1.0f, kGunSpawnDuration)
                           .SetCustomEasing(Ease::GetCustomEasingFunction("BackOutLight"));
    }
}

// ---- placement and activity ----

void CharacterBehaviour::SetPosition(const Engine::Vector3& position) {
    // The look point goes ten units along z from the new position and the rotation is reset with
    // it, so no aim is carried over from the old place.
    if (Engine::Transform* target = playerTarget.Get()) {
        target->SetPosition(position + kTargetOffset);
    }
    transform()->SetPositionAndRotation(position, Engine::kIdentityRotation);
    Engine::NavMeshAgent* navigation = agent.Get();
    // The agent has to be warped along with the transform, or it would keep its old place on the
    // mesh; this is done just when it is enabled and standing on one.
    if (navigation && navigation->IsActiveAndEnabled() && navigation->isOnNavMesh()) {
        navigation->Warp(position);
    }
}

// Brings the character back to a state fit for play but does not start it: the detector's object
// is left inactive and the component's enabled state is untouched until Activate. Without
// resetHealth the current health is kept.
void CharacterBehaviour::Reload(bool resetHealth) {
    if (resetHealth) {
        currentHealth = static_cast<float>(stats.health);
    }
    isDead = false;
    // A death still waiting to be reported is cancelled, so a character revived within the delay
    // does not end the level afterwards.
    deathReportCall.KillActive();
    ReloadHealthbar();
    if (Ironpact::EnemyDetector* detector = enemyDetector.Get()) {
        detector->Reload();
        detector->gameObject()->SetActive(false);
    }
    closestEnemyBehaviour.Reset();
    if (BaseCharacterGraphics* look = graphics.Get()) {
        look->DisableRagdoll();
        look->Reload();
    }
    if (BaseGunBehavior* gun = gunBehaviour.Get()) {
        gun->Reload();
    }
    gameObject()->SetActive(true);
}

void CharacterBehaviour::Activate(bool check) {
    // With check set, a repeated call does nothing; without it, the steps below run again even on
    // an active character.
    if (check && isActive) {
        return;
    }
    isActive = true;
    SetEnabled(true);
    // Hidden on the menu's pedestal, where upgrades may have changed the health meanwhile.
    ReloadHealthbar();
    if (Ironpact::EnemyDetector* detector = enemyDetector.Get()) {
        detector->gameObject()->SetActive(true);
    }
    if (AimRingBehavior* ring = aimRingBehavior.Get()) {
        ring->Show();
    }
    if (BaseCharacterGraphics* look = graphics.Get()) {
        look->Activate();
    }
    // The agent is not enabled here. That is left to OnNavMeshUpdated, or to a direct
    // ActivateAgent, because it needs a navigation mesh to stand on.
    LevelSystem::NavMeshController::InvokeOrSubscribe(this);
}

// Calling this on an inactive character is harmless, which matters since MoveForwardAndDisable
// also calls it when its walk ends.
void CharacterBehaviour::Disable() {
    if (!isActive) {
        return;
    }
    isActive = false;
    SetEnabled(false);
    if (Engine::NavMeshAgent* navigation = agent.Get()) {
        navigation->SetEnabled(false);
    }
    if (AimRingBehavior* ring = aimRingBehavior.Get()) {
        ring->Hide();
    }
    HideTargetRing();
    if (BaseCharacterGraphics* look = graphics.Get()) {
        look->Disable();
    }
    closestEnemyBehaviour.Reset();
    // Movement is cleared so that the next Activate begins from rest and the first input counts as
    // a fresh start, with its footstep and start animation.
    if (isMoving) {
        isMoving = false;
        speed = 0.0f;
    }
}

void CharacterBehaviour::ActivateAgent() {
    if (Engine::NavMeshAgent* navigation = agent.Get()) {
        navigation->SetEnabled(true);
        navigation->SetIsStopped(false);
    }
}

void CharacterBehaviour::DisableAgent() {
    if (Engine::NavMeshAgent* navigation = agent.Get()) {
        navigation->SetEnabled(false);
    }
}

void CharacterBehaviour::OnNavMeshUpdated() {
    Engine::NavMeshAgent* navigation = agent.Get();
    if (navigation && navigation->isOnNavMesh()) {
        navigation->SetEnabled(true);
        navigation->SetIsStopped(false);
    }
}

void CharacterBehaviour::ActivateMovement() {
    isMovementActive = true;
    if (AimRingBehavior* ring = aimRingBehavior.Get()) {
        ring->Show();
    }
}

// A new call replaces the running timer and does not add to it: five seconds followed one second
// later by a call for two ends three seconds after the first call.
void CharacterBehaviour::MakeInvulnerable(float duration) {
    isInvulnerable = true;
    if (Engine::ParticleSystem* particle = godModeParticle.Get()) {
        particle->Play();
    }
    invulnerabilityCall.KillActive();
    Engine::Ref<CharacterBehaviour> self = this;
    invulnerabilityCall = Tween::DelayedCall(duration, [self] {
        CharacterBehaviour* alive = self.Get();
        if (!alive) {
            return;
        }
        alive->isInvulnerable = false;
        if (Engine::ParticleSystem* particle = alive->godModeParticle.Get()) {
            particle->Stop();
            particle->Clear();
        }
    });
}

// Shrinks the detection radius to zero and restores it two physics steps later, so that physics
// sees the overlaps end and begin anew.
void CharacterBehaviour::ResetDetector() {
    Ironpact::EnemyDetector* detector = enemyDetector.Get();
    if (!detector) {
        return;
    }
    const float radius = detector->DetectorRadius();
    detector->SetRadius(0.0f);
    detectorRestoreCall.KillActive();
    // The callback refers to the detector itself and carries the radius by value, so it does not
    // need the character to be alive.
    Engine::Ref<Ironpact::EnemyDetector> restored = detector;
    detectorRestoreCall = Tween::NextFrame(
        [restored, radius] {
            if (Ironpact::EnemyDetector* alive = restored.Get()) {
                alive->SetRadius(radius);
            }
        },
        kDetectorRestoreFrames, true, UpdateMethod::PhysicsStep);
}

// Walks the character straight ahead without input, then disables it. The agent is switched off
// first so that it does not compete with the tween for the position.
void CharacterBehaviour::MoveForwardAndDisable(float duration) {
    DisableAgent();
    moveForwardCase.KillActive();
    // The way is the world's forward axis, not the character's facing, and its length follows from
    // the normal pace: a speed of 4 over 1.5 seconds gives 6 units.
    const Engine::Vector3 destination =
        transform()->position() + Engine::Vectors::forward * activeMovementSettings.MoveSpeed * duration;
    Engine::Ref<CharacterBehaviour> self = this;
    moveForwardCase = TransformTweenCases::DOMove(this, destination, duration).OnComplete([self] {
        if (CharacterBehaviour* alive = self.Get()) {
            alive->Disable();
        }
    });
}

void CharacterBehaviour::OnLevelLoaded() {
    if (BaseGunBehavior* gun = gunBehaviour.Get()) {
        gun->OnLevelLoaded();
    }
}

// Takes down the look point, the aim ring and the health bar. The target ring is left for
// OnDestroy.
void CharacterBehaviour::Unload() {
    if (BaseCharacterGraphics* look = graphics.Get()) {
        look->Unload();
    }
    if (Engine::Transform* target = playerTarget.Get()) {
        Engine::Destroy(target->gameObject());
    }
    if (AimRingBehavior* ring = aimRingBehavior.Get()) {
        Engine::Destroy(ring->gameObject());
    }
    DestroyHealthbar();
}

// ---- combat ----

bool CharacterBehaviour::TakeDamage(float damage) {
    // False tells the caller that the hit had no effect, either because the character is already
    // dead or because it is invulnerable. This also keeps the death steps from running twice.
    if (currentHealth <= 0.0f || isInvulnerable) {
        return false;
    }
    // Health stops at zero: 10 health and 25 damage leave 0, while the floating text still shows
    // the full 25.
    currentHealth = std::clamp(currentHealth - damage, 0.0f, MaxHealthValue());
    OnHealthbarHealthChanged();
    if (mainCameraCase) {
        mainCameraCase->Shake(0.04f, 0.04f, 0.3f, 1.4f);
    }
    if (currentHealth <= 0.0f) {
        DisableHealthbar();
        // The enemy must be let go while isActive is still true, since OnCloseEnemyChanged ignores
        // calls on an inactive character; in the other order the ring and the camera would stay on
        // the enemy.
        OnCloseEnemyChanged(nullptr);
        isActive = false;
        SetEnabled(false);
        if (Ironpact::EnemyDetector* detector = enemyDetector.Get()) {
            detector->gameObject()->SetActive(false);
        }
        if (AimRingBehavior* ring = aimRingBehavior.Get()) {
            ring->Hide();
        }
        OnDeath();
        if (BaseCharacterGraphics* look = graphics.Get()) {
            look->EnableRagdoll();
        }
        ICharacterBehaviour::OnDied.Invoke();
        Haptic::Play(Haptic::HAPTIC_MEDIUM);
    }
    // A killing blow gets here too, so it shows the same flash, sound and damage text as any other
    // hit.
    HitEffect();
    PlayRandomHitClip();
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    ShowDamageText(damage);
    return true;
}

void CharacterBehaviour::OnDeath() {
    if (BaseCharacterGraphics* look = graphics.Get()) {
        look->OnDeath();
    }
    isDead = true;
    // The level hears of the death after a delay, and Reload can call that off. The callback
    // captures nothing, so it does not depend on this object.
    deathReportCall.KillActive();
    deathReportCall =
        Tween::DelayedCall(DEATH_REPORT_DELAY, [] { LevelSystem::LevelController::OnPlayerDied(); });
}

void CharacterBehaviour::HitEffect() {
    // The previous fade is stopped first, or it would go on darkening the colour while the new
    // flash starts.
    hitShineTweenCase.KillActive();
    Engine::SkinnedMeshRenderer* mesh = characterMeshRenderer.Get();
    // Without a mesh or a property block there is nothing to flash, but the hit animation still
    // plays.
    if (!mesh || !hitShinePropertyBlock) {
        if (BaseCharacterGraphics* look = graphics.Get()) {
            look->PlayHitAnimation();
        }
        return;
    }
    // The renderer's current block is read before one colour is changed, so other values set on
    // the renderer survive. The emission jumps to white and fades to black in 0.32 seconds.
    mesh->GetPropertyBlock(*hitShinePropertyBlock);
    hitShinePropertyBlock->SetColor(SHADER_HIT_SHINE_COLOR_HASH, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    mesh->SetPropertyBlock(*hitShinePropertyBlock);
    hitShineTweenCase =
        RendererTweenCases::DOPropertyBlockColor(mesh, SHADER_HIT_SHINE_COLOR_HASH, hitShinePropertyBlock,
                                                 Engine::Color(0.0f, 0.0f, 0.0f, 1.0f), kHitShineDuration);
    if (BaseCharacterGraphics* look = graphics.Get()) {
        look->PlayHitAnimation();
    }
}

void CharacterBehaviour::ShowDamageText(float damage) {
    // A small random shift keeps the numbers of quick successive hits from lying exactly on top of
    // each other.
    const Engine::Vector3 jitter{Engine::Random::Range(-0.3f, 0.3f), 0.0f,
                                 Engine::Random::Range(-0.1f, 0.1f)};
    // Appended rather than "-" + text: GCC 12 at -O3 warns falsely on that form.
    std::string text = "-";
    text.append(WholeNumberText(damage));
    FloatingTextController::SpawnFloatingText("PlayerHit",
                                              transform()->position() + kDamageTextOffset + jitter, text,
                                              Engine::kIdentityRotation, 1.0f, Engine::Color::white);
}

// Single entry for gaining, changing or losing the target. It switches movement settings, ring and
// camera together, so they agree on whether there is an enemy.
void CharacterBehaviour::OnCloseEnemyChanged(IEnemyBehavior* enemy) {
    if (!isActive) {
        return;
    }
    // An enemy that has no transform is handled as no enemy at all.
    Engine::Transform* enemyTransform = enemy ? enemy->EnemyTransform() : nullptr;
    if (!enemyTransform) {
        closestEnemyBehaviour.Reset();
        activeMovementSettings = movementSettings;
        HideTargetRing();
        CameraController::SetEnemyTarget(nullptr);
        return;
    }
    // Just on going from no enemy to one is the look point put ahead of the character, so the turn
    // starts from the present facing and not from a stale point. When one enemy replaces another
    // the point stays, and the aim sweeps across.
    if (!closestEnemyBehaviour) {
        if (Engine::Transform* target = playerTarget.Get()) {
            target->SetPosition(transform()->position() + transform()->forward() * kTargetLeadDistance);
        }
    }
    closestEnemyBehaviour = EnemyHandle(enemy);
    activeMovementSettings = movementAimingSettings;
    if (IsTargetRingGoing()) {
        CreateTargetRing();  // the last one goes down with a destroyed target
    }
    if (Engine::GameObject* ring = targetRing.Get()) {
        ring->SetActive(true);
        ring->transform()->SetRotation(Engine::kIdentityRotation);
        // The old shrink must end before the ring moves to another enemy, or it would keep driving
        // the scale towards the last enemy's size.
        ringTweenCase.KillActive();
        ring->transform()->SetParent(enemyTransform, false);
        const float ringSize = enemy->TargetRingSize();
        // The ring appears 1.4 times too large and shrinks into place: for a ring size of 2 it
        // starts at 2.8 and reaches 2 after 0.2 seconds.
        ring->transform()->SetLocalScale(Engine::Vector3{ringSize * kRingPopScale});
        ring->transform()->SetLocalPosition(Engine::Vector3{0.0f});
        ringTweenCase = TransformTweenCases::DOScale(ring->transform(), ringSize, kRingShrinkDuration)
                            .SetEasing(Ease::Type::BackIn);
    }
    CameraController::SetEnemyTarget(enemyTransform);
    SetTargetActive();
}

// The ring is a child of the targeted enemy, so destroying that enemy, or anything above it, dooms
// the ring while its reference may still resolve. Hence the walk up through the parents. No ring
// at all also counts as going.
bool CharacterBehaviour::IsTargetRingGoing() const {
    const Engine::GameObject* ring = targetRing.Get();
    for (const Engine::Transform* node = ring ? ring->transform() : nullptr; node; node = node->parent()) {
        if (node->gameObject()->IsDestroying()) {
            return true;
        }
    }
    return ring == nullptr;
}

void CharacterBehaviour::CreateTargetRing() {
    const Engine::ObjectTemplate* ringTemplate = targetRingPrefab.Get();
    // Without a template the character plays on with no ring; the code that uses the ring tests
    // for it.
    if (!ringTemplate) {
        return;
    }
    Engine::GameObject* ring =
        Engine::Instantiate(*ringTemplate, kRingHiddenPosition, Engine::kIdentityRotation);
    targetRing = ring;
    targetRingRenderer = ring->GetComponentInChildren<Engine::RendererComponent>(true);
    // A replacement ring takes over the last colour set, since the fresh copy only has the
    // template's.
    SetTargetRingColor(targetRingColor);
}

void CharacterBehaviour::HideTargetRing() {
    if (Engine::GameObject* ring = targetRing.Get()) {
        ringTweenCase.KillActive();
        ring->SetActive(false);
        // The ring is taken off the enemy, so that it outlives the enemy and can be used again for
        // the next one.
        ring->transform()->SetParent(nullptr, true);
    }
}

// Picks the ring colour by the enemy's tier: elite enemies get the special colour, others the
// active one.
void CharacterBehaviour::SetTargetActive() {
    const IEnemyBehavior* target = closestEnemyBehaviour.Get();
    const bool elite = target && target->Tier() == EnemyTier::Elite;
    SetTargetRingColor(elite ? targetRingSpecialColor : targetRingActiveColor);
}

void CharacterBehaviour::SetTargetUnreachable() {
    SetTargetRingColor(targetRingDisabledColor);
}

void CharacterBehaviour::SetTargetRingColor(const Engine::Color& color) {
    // The colour is remembered even when there is no renderer to paint, so that CreateTargetRing
    // can apply it later.
    targetRingColor = color;
    Engine::RendererComponent* renderer = targetRingRenderer.Get();
    // A ground ring carries its colour in a field of its own; other renderers are tinted through
    // their material.
    if (auto* groundRing = dynamic_cast<Engine::GroundRing*>(renderer)) {
        groundRing->color = color;
    } else if (Engine::Material* material = renderer ? renderer->material() : nullptr) {
        material->SetColor("_BaseColor", color);
    }
}

void CharacterBehaviour::OnGunShooted() {
    if (BaseCharacterGraphics* look = graphics.Get()) {
        look->OnShoot();
    }
}

void CharacterBehaviour::TryAddClosestEnemy(IEnemyBehavior& enemy) {
    if (Ironpact::EnemyDetector* detector = enemyDetector.Get()) {
        detector->TryAddClosestEnemy(enemy);
    }
}

// Attacking follows the button directly: allowed from the press and forbidden again from the
// release.
void CharacterBehaviour::OnAttackButtonStatusChanged(bool isPressed) {
    isAttackingAllowed = isPressed;
}

// ---- per frame ----

void CharacterBehaviour::Update() {
    if (BaseGunBehavior* gun = gunBehaviour.Get()) {
        gun->UpdateHandRig();
    }
    if (!isActive) {
        return;
    }
    const float deltaTime = Engine::Time::deltaTime;
    const IControlBehavior* control = Control::CurrentControl();
    const Engine::Vector3 input = control ? control->MovementInput() : Engine::Vector3{0.0f};
    // Both tests must pass: the control reports input, and its length is beyond the dead zone.
    // Comparing squares avoids a square root in each frame.
    const bool hasInput = control && control->IsMovementInputNonZero() &&
                          Engine::Vectors::SqrMagnitude(input) > INPUT_DEAD_ZONE_SQUARED;
    if (hasInput) {
        UpdateMovement(input, deltaTime);
    } else if (isMoving) {
        StopMoving();
    }
    // Standing still, the character turns to its enemy; on the move it faces where it is going,
    // even with an enemy in range. FaceInput therefore runs just in frames with real input, as
    // StopMoving has already cleared isMoving in the others.
    if (closestEnemyBehaviour && !isMoving) {
        LookAtTarget(deltaTime);
    } else if (isMoving) {
        FaceInput(input, deltaTime);
    }
    if (Engine::GameObject* ring = targetRing.Get()) {
        // As a child of the enemy the ring would turn with it, so its world rotation is reset
        // after each frame's movement.
        ring->transform()->SetRotation(Engine::kIdentityRotation);
    }
    // The bar and the aim ring follow last, so they take the position of this frame and not of the
    // one before.
    FollowHealthbar();
    if (AimRingBehavior* ring = aimRingBehavior.Get()) {
        ring->UpdatePosition();
    }
}

void CharacterBehaviour::UpdateMovement(const Engine::Vector3& input, float deltaTime) {
    // The first frame of a movement starts from zero speed, plays a footstep at once and starts
    // the interval for the next one.
    if (!isMoving) {
        isMoving = true;
        speed = 0.0f;
        if (BaseCharacterGraphics* look = graphics.Get()) {
            look->OnMovingStarted();
        }
        PlayClip(FootStepClip());
        lastFootStepSound = static_cast<float>(Engine::Time::time);
    }
    const float moveSpeed = activeMovementSettings.MoveSpeed;
    const float targetSpeed = std::min(Engine::Vectors::Magnitude(input), 1.0f) * moveSpeed;
    const float step = activeMovementSettings.Acceleration * deltaTime;
    // Speed moves towards its target by at most one step and never past it. With a top speed of 6,
    // half input and an acceleration of 20, the target is 3 and a 0.02 second frame adds 0.4: 0,
    // 0.4, 0.8 and so on up to 3. From 6 it falls by 0.4 a frame to the same 3.
    speed = speed > targetSpeed ? std::max(speed - step, targetSpeed) : std::min(speed + step, targetSpeed);
    movementVelocity = transform()->forward() * speed;
    transform()->SetPosition(transform()->position() + input * deltaTime * speed);
    // The animation gets the share of top speed from 0 to 1; a top speed of zero gives 0 and
    // avoids the division.
    const float speedRatio = moveSpeed == 0.0f ? 0.0f : std::clamp(speed / moveSpeed, 0.0f, 1.0f);
    if (BaseCharacterGraphics* look = graphics.Get()) {
        look->OnMoving(speedRatio, input, IsCloseEnemyFound());
    }
    const float now = static_cast<float>(Engine::Time::time);
    if (now > lastFootStepSound + FOOTSTEP_INTERVAL) {
        lastFootStepSound = now;
        PlayClip(FootStepClip());
    }
}

// Stopping is immediate, with no slowing down; acceleration applies just while there is input.
void CharacterBehaviour::StopMoving() {
    isMoving = false;
    movementVelocity = Engine::Vector3{0.0f};
    if (BaseCharacterGraphics* look = graphics.Get()) {
        look->OnMovingStoped();
    }
    speed = 0.0f;
}

void CharacterBehaviour::FaceInput(const Engine::Vector3& input, float deltaTime) {
    // The share of the remaining turn made in this frame: rotation speed 10 and 0.02 seconds give
    // 0.2. A long frame of 0.2 seconds would give 2 and is held at 1, so the turn cannot
    // overshoot.
    const float t = std::clamp(deltaTime * activeMovementSettings.RotationSpeed, 0.0f, 1.0f);
    transform()->SetRotation(Engine::Quaternions::Lerp(transform()->rotation(), InputRotation(input), t));
}

// Turns indirectly: the look point glides towards the enemy and the character looks straight at
// the point, which smooths the aim when the target moves or changes.
void CharacterBehaviour::LookAtTarget(float deltaTime) {
    Engine::Transform* target = playerTarget.Get();
    const IEnemyBehavior* enemy = closestEnemyBehaviour.Get();
    Engine::Transform* enemyTransform = enemy ? enemy->EnemyTransform() : nullptr;
    if (!target || !enemyTransform) {
        return;
    }
    const float t = std::clamp(deltaTime * activeMovementSettings.RotationSpeed, 0.0f, 1.0f);
    target->SetPosition(Engine::Vectors::Lerp(target->position(), enemyTransform->position(), t));
    const Engine::Vector3 look = target->position();
    // The point is looked at from the character's own height, so an enemy above or below does not
    // tilt the body.
    transform()->LookAt(Engine::Vector3{look.x, transform()->position().y, look.z});
}

void CharacterBehaviour::FixedUpdate() {
    if (BaseCharacterGraphics* look = graphics.Get()) {
        look->CustomFixedUpdate();
    }
    if (BaseGunBehavior* gun = gunBehaviour.Get()) {
        // The gun is driven from the physics step, so its pace does not depend on the frame rate.
        gun->GunUpdate();
    }
}

// ---- items and chests ----

void CharacterBehaviour::TryPickItem(Engine::Collider& other) {
    if (!other.CompareTag(PhysicsHelper::TAG_ITEM)) {
        return;
    }
    IDropableItem* item = other.gameObject()->GetComponent<IDropableItem>();
    // Called on entering and again for as long as the contact lasts, so an item that was not
    // pickable at first is taken once it becomes so. The IsPicked test keeps it from being granted
    // twice.
    if (item && item->IsPickable(*this) && !item->IsPicked()) {
        OnItemPicked(*item);
        item->Pick(true);
    }
}

void CharacterBehaviour::OnTriggerEnter(Engine::Collider& other) {
    TryPickItem(other);
    if (other.CompareTag(PhysicsHelper::TAG_CHEST)) {
        // The collider may sit on a child of the chest, hence the search through the parents.
        // Approach and leaving are reported once each, on enter and exit, and not during the stay.
        if (auto* chest = other.gameObject()->GetComponentInParent<AbstractChestBehavior>()) {
            chest->ChestApproached();
        }
    }
}

void CharacterBehaviour::OnTriggerStay(Engine::Collider& other) {
    TryPickItem(other);
}

void CharacterBehaviour::OnTriggerExit(Engine::Collider& other) {
    if (other.CompareTag(PhysicsHelper::TAG_CHEST)) {
        if (auto* chest = other.gameObject()->GetComponentInParent<AbstractChestBehavior>()) {
            chest->ChestLeft();
        }
    }
}

void CharacterBehaviour::OnItemPicked(IDropableItem& item) {
    const DropData& drop = item.GetDropData();
    switch (item.DropType()) {
        case DropableItemType::Currency:
            // Coins go through the level controller, which is told whether they came as a reward;
            // other currencies are added to the balance directly.
            if (drop.IsCoins()) {
                if (item.IsRewarded()) {
                    LevelSystem::LevelController::OnRewardedCoinPicked(drop.amount);
                } else {
                    LevelSystem::LevelController::OnCoinPicked(drop.amount);
                }
            } else {
                CurrencyController::Add(static_cast<CurrencyType>(drop.currencyType), drop.amount);
            }
            break;
        case DropableItemType::Heal:
            // Healing stops at the maximum: 90 of 100 plus 25 gives 100. The particle plays even
            // when nothing was left to heal.
            currentHealth =
                std::clamp(currentHealth + static_cast<float>(item.DropAmount()), 0.0f, MaxHealthValue());
            OnHealthbarHealthChanged();
            if (Engine::ParticleSystem* particle = healingParticle.Get()) {
                particle->Play();
            }
            break;
        // Other item types have no effect here, yet TryPickItem still picks them up.
        default:
            break;
    }
}

void CharacterBehaviour::OnDestroy() {
    // The event holds a pointer to this object, so the handler has to go before the object does.
    if (subscribedToAttackButton) {
        AttackButtonBehavior::onStatusChanged.Remove(this, &CharacterBehaviour::OnAttackButtonStatusChanged);
        subscribedToAttackButton = false;
    }
    if (AimRingBehavior* ring = aimRingBehavior.Get()) {
        ring->OnPlayerDestroyed();
    }
    DestroyHealthbar();
    // The ring and the look point live outside the character's hierarchy, so they go with it by hand.
    if (Engine::GameObject* ring = targetRing.Get()) {
        Engine::Destroy(ring);
    }
    if (Engine::Transform* target = playerTarget.Get()) {
        Engine::Destroy(target->gameObject());
    }
    // The running tweens and delayed calls are stopped here, so none of them goes on working for a
    // character that is gone.
    hitShineTweenCase.KillActive();
    ringTweenCase.KillActive();
    invulnerabilityCall.KillActive();
    deathReportCall.KillActive();
    moveForwardCase.KillActive();
    gunScaleCase.KillActive();
    jumpCall.KillActive();
    detectorRestoreCall.KillActive();
    IPlayerCharacter::ClearLive(this);
    // The live entry is cleared just if it is still this one, so a newer character that has
    // registered meanwhile keeps its place.
    if (ICharacterBehaviour::Live() == this) {
        ICharacterBehaviour::SetLive(nullptr);
    }
}

// ---- health bar ----

namespace {

// With no selected character or no stage the offset is zero, and the bar sits at its default
// place.
Engine::Vector3 SelectedStageHealthBarOffset() {
    const Character* selected = CharactersController::SelectedCharacter();
    const CharacterStageData* stage = selected ? selected->GetCurrentStage() : nullptr;
    return stage ? stage->HealthBarOffset() : Engine::Vector3{0.0f};
}

}  // namespace

void CharacterBehaviour::InitialiseHealthbar() {
    if (Ironpact::HealthbarBehaviour* bar = healthbarBehaviour.Get()) {
        bar->Initialise(transform(), &healthView, true, SelectedStageHealthBarOffset(),
                        Ironpact::HealthbarBehaviour::HEALTH_NUMBER_LEVEL, false);
    }
}

// Each stage's body has its own height, so the bar moves with the graphics.
void CharacterBehaviour::MoveHealthbarToStage() {
    if (Ironpact::HealthbarBehaviour* bar = healthbarBehaviour.Get()) {
        bar->SetOffset(SelectedStageHealthBarOffset());
    }
}

void CharacterBehaviour::OnHealthbarHealthChanged() {
    if (Ironpact::HealthbarBehaviour* bar = healthbarBehaviour.Get()) {
        bar->OnHealthChanged();
    }
}

void CharacterBehaviour::ReloadHealthbar() {
    if (Ironpact::HealthbarBehaviour* bar = healthbarBehaviour.Get()) {
        // The bar is switched on before it is redrawn, because a death has disabled it and the
        // health may have changed since.
        bar->EnableBar();
        bar->RedrawHealth();
    }
}

void CharacterBehaviour::HideHealthbar() {
    if (Ironpact::HealthbarBehaviour* bar = healthbarBehaviour.Get()) {
        bar->ForceDisable();
    }
}

void CharacterBehaviour::DisableHealthbar() {
    if (Ironpact::HealthbarBehaviour* bar = healthbarBehaviour.Get()) {
        bar->DisableBar();
    }
}

void CharacterBehaviour::FollowHealthbar() {
    if (Ironpact::HealthbarBehaviour* bar = healthbarBehaviour.Get()) {
        bar->FollowUpdate();
    }
}

void CharacterBehaviour::DestroyHealthbar() {
    if (Ironpact::HealthbarBehaviour* bar = healthbarBehaviour.Get()) {
        bar->Destroy();
    }
}

}  // namespace Lumaris::Ironpact
