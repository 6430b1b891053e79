/*
 * Drives a character's animator, hand rig, recoil, effects and ragdoll. Initialise prepares what
 * the rest relies on: the ragdoll, the event handler, the override controller and the shooting
 * layer's index. The rig weight is shared state: Jump and EnableRagdoll drop it to 0, EnableRig
 * fades it in and DisableRagdoll sets it to 1 at once. Each tween has a handle that is stopped
 * before a new one starts, so two never fight over the same value.
 */
#include "gameplay/character/BaseCharacterGraphics.h"

#include "core/tween/TransformTweenCases.h"
#include "core/tween/Tween.h"
#include "enemies/units/RagdollBehavior.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/Rig.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/math/Quaternions.h"
#include "engine/model/Model.h"
#include "engine/model/ModelLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/util/StringHash.h"
#include "gameplay/character/CharacterAnimationHandler.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "gameplay/guns/BaseGunBehavior.h"
#include "presentation/camera/CameraController.h"
#include "presentation/particles/ParticleCase.h"
#include "presentation/particles/ParticlesController.h"

namespace Lumaris::Ironpact {

namespace {

// World units. The dip and the return together take 0.1 + 0.15 = 0.25 seconds.
constexpr float kGruntDepth = 0.1f;
constexpr float kGruntDownDuration = 0.1f;
constexpr float kGruntUpDuration = 0.15f;
constexpr float kRigFadeDuration = 0.2f;
constexpr float kRagdollForce = 700.0f;
constexpr float kRagdollRadius = 100.0f;

}  // namespace

const std::int32_t BaseCharacterGraphics::PARTICLE_UPGRADE = Engine::StringHash::Of("Upgrade");

BaseCharacterGraphics::BaseCharacterGraphics()
    : ANIMATION_SHOT_HASH(Engine::Animator::StringToHash("Shot")),
      ANIMATION_HIT_HASH(Engine::Animator::StringToHash("Hit")),
      JUMP_ANIMATION_HASH(Engine::Animator::StringToHash("Jump")),
      GRUNT_ANIMATION_HASH(Engine::Animator::StringToHash("Grunt")) {}

// Defined here, where the handler, ragdoll and override controller types, only forward-declared in
// the header, are complete.
BaseCharacterGraphics::~BaseCharacterGraphics() = default;

std::string BaseCharacterGraphics::MissingReference() const {
    // Only the animator is reported; the methods here test the rig, the mesh and the hand and
    // weapon transforms before using them.
    if (characterAnimator.IsEmpty()) {
        return "character graphics need their animator (characterAnimator)";
    }
    return {};
}

// Without an animator only the owner is stored, and the ragdoll, handler and override controller
// stay null. The methods that use them test for that.
void BaseCharacterGraphics::Initialise(CharacterBehaviour* owner) {
    characterBehaviour = owner;
    Engine::Animator* animator = characterAnimator.Get();
    if (!animator) {
        return;
    }
    ragdoll = std::make_shared<RagdollBehavior>();
    ragdoll->Initialise(animator->transform());
    animationHandler = animator->GetComponent<CharacterAnimationHandler>();
    // Reuses a handler already on the animator's object and adds one only if there is none, so
    // repeated calls don't stack handlers.
    if (!animationHandler) {
        animationHandler = animator->gameObject()->AddComponent<CharacterAnimationHandler>();
    }
    animationHandler->Inititalise(owner);
    if (animator->sharedController()) {
        // The override controller wraps the shared one, so SetShootingAnimation can swap the shot
        // clip through the wrapper.
        animatorOverrideController =
            std::make_shared<Engine::AnimatorOverrideController>(animator->sharedController());
        animator->SetOverrideController(animatorOverrideController);
    }
    if (Engine::SkinnedMeshRenderer* mesh = meshRenderer.Get()) {
        characterMaterial = mesh->sharedMaterial().get();
    }
    animatorShootingLayerIndex = animator->GetLayerIndex(SHOOTING_LAYER);
}

// Looks the clip up by exact name among the clips of the animator's model and puts the first match
// in the shot slot. An empty or unknown name leaves the current clip in place.
void BaseCharacterGraphics::SetShootingAnimation(const std::string& clipName) {
    const Engine::Animator* animator = characterAnimator.Get();
    if (!animator || !animatorOverrideController || clipName.empty()) {
        return;
    }
    const std::shared_ptr<Engine::Model> model = Engine::ModelLibrary::Get(animator->model());
    if (!model) {
        return;
    }
    for (const std::shared_ptr<Engine::AnimationClip>& clip : model->clips) {
        if (clip->name == clipName) {
            animatorOverrideController->SetClip(SHOT_CLIP_NAME, clip);
            characterAnimator->SetOverrideController(animatorOverrideController);
            return;
        }
    }
}

void BaseCharacterGraphics::OnShoot() {
    if (Engine::Animator* animator = characterAnimator.Get()) {
        // Plays the state directly from time 0 instead of setting a trigger, so rapid fire
        // restarts the shot each time.
        animator->Play(ANIMATION_SHOT_HASH, animatorShootingLayerIndex, 0.0f);
    }
}

void BaseCharacterGraphics::PlayHitAnimation() {
    if (Engine::Animator* animator = characterAnimator.Get()) {
        animator->SetTrigger(ANIMATION_HIT_HASH);
    }
}

float BaseCharacterGraphics::RigWeight() const {
    const Engine::Rig* rig = mainRig.Get();
    return rig ? rig->weight : 0.0f;
}

void BaseCharacterGraphics::SetRigWeight(float weight) {
    if (Engine::Rig* rig = mainRig.Get()) {
        rig->weight = weight;
    }
}

void BaseCharacterGraphics::Jump() {
    if (Engine::Animator* animator = characterAnimator.Get()) {
        animator->SetTrigger(JUMP_ANIMATION_HASH);
    }
    // A fade still running would write its own weight over the 0 set next, so it's stopped first.
    rigWeightCase.KillActive();
    SetRigWeight(0.0f);
}

// The fade starts from 0 whatever the current weight is, and reaches 1 after 0.2 seconds.
void BaseCharacterGraphics::EnableRig() {
    rigWeightCase.KillActive();
    // The callback holds the rig itself and not this object, and skips the write once the rig is
    // gone.
    Engine::Ref<Engine::Rig> rig = mainRig;
    rigWeightCase = Tween::DoFloat(0.0f, 1.0f, kRigFadeDuration, [rig](float value) {
        if (Engine::Rig* alive = rig.Get()) {
            alive->weight = value;
        }
    });
}

void BaseCharacterGraphics::Grunt() {
    if (Engine::Animator* animator = characterAnimator.Get()) {
        animator->SetTrigger(GRUNT_ANIMATION_HASH);
    }
    // The references are copied on each call, so the parts follow the transforms currently
    // assigned. GruntOne skips a part that has none.
    weaponsTransformCase.transform = weaponsTransform;
    leftHandCase.transform = leftHandController;
    rightHandCase.transform = rightHandController;
    GruntOne(weaponsTransformCase);
    GruntOne(leftHandCase);
    GruntOne(rightHandCase);
}

// The dip is 0.1 down along world Y, worked out in the parent's space so that the way back lands on the
// saved local position even while the animated body carries the part.
void BaseCharacterGraphics::GruntOne(GruntPart& part) {
    Engine::Transform* moved = part.transform.Get();
    if (!moved) {
        return;
    }
    // A part caught mid-dip returns to its saved position before that position is read again. With
    // a rest height of 1.0 and a restart at 0.95, the 0.95 would otherwise become the new rest,
    // and each restart would sink the part further.
    if (part.tweenCase.KillActive()) {
        moved->SetLocalPosition(part.savedLocalPosition);
    }
    part.savedLocalPosition = moved->localPosition();
    const Engine::Vector3 worldDip{0.0f, -kGruntDepth, 0.0f};
    const Engine::Transform* parent = moved->parent();
    // The w of 0 makes this a direction, so the parent's position drops out while its rotation and
    // scale count. Under an unrotated parent scaled by 2, the 0.1 dip becomes 0.05 in local units.
    const Engine::Vector3 localDip =
        parent ? Engine::Vector3(parent->worldToLocalMatrix() * glm::vec4(worldDip, 0.0f)) : worldDip;
    const Engine::Vector3 rest = part.savedLocalPosition;
    Engine::Ref<BaseCharacterGraphics> self = this;
    // Points into this object, so the completion callback tests self before following it.
    GruntPart* tracked = &part;
    part.tweenCase = TransformTweenCases::DOLocalMove(moved, rest + localDip, kGruntDownDuration)
                         .SetEasing(Ease::Type::SineOut)
                         .OnComplete([self, tracked, rest] {
                             Engine::Transform* back = self ? tracked->transform.Get() : nullptr;
                             if (back) {
                                 // The return tween goes into the same handle, so a new grunt can
                                 // interrupt either leg.
                                 tracked->tweenCase =
                                     TransformTweenCases::DOLocalMove(back, rest, kGruntUpDuration)
                                         .SetEasing(Ease::Type::SineInOut);
                             }
                         });
}

void BaseCharacterGraphics::PlayBounceAnimation() {
    bounceCase.KillActive();
    // Starts at 0.6 of full size on each call; the BackOut easing overshoots 1 before settling
    // there.
    transform()->SetLocalScale(Engine::Vector3{0.6f});
    bounceCase = TransformTweenCases::DOScale(this, 1.0f, 0.4f).SetEasing(Ease::Type::BackOut);
}

void BaseCharacterGraphics::PlayUpgradeParticle() {
    std::shared_ptr<ParticleCase> particle = ParticlesController::PlayParticle(PARTICLE_UPGRADE);
    if (!particle) {
        return;
    }
    Engine::Quaternion rotation = Engine::kIdentityRotation;
    if (Engine::Camera* camera = CameraController::MainCamera()) {
        rotation = camera->transform()->rotation();
    }
    // The half turn is applied on the right, so it goes around the camera's own up axis and the
    // effect's forward points opposite to the camera's. With no camera the turn is applied to the
    // identity rotation.
    particle->SetPosition(transform()->position() + Engine::Vector3{0.0f, 0.5f, 0.0f})
        .SetScale(Engine::Vector3{5.0f})
        .SetRotation(rotation * Engine::Quaternions::AngleAxis(180.0f, Engine::Vectors::up));
}

namespace {

// Does nothing when there is no owner or the owner holds no gun.
void SetGunActive(CharacterBehaviour* owner, bool active) {
    if (BaseGunBehavior* gun = owner ? owner->Weapon() : nullptr) {
        gun->gameObject()->SetActive(active);
    }
}

}  // namespace

// The fade, the hands' rig and the animator are switched off before the ragdoll starts, so they
// don't go on posing the bones that it moves.
void BaseCharacterGraphics::EnableRagdoll() {
    rigWeightCase.KillActive();
    SetRigWeight(0.0f);
    if (Engine::Animator* animator = characterAnimator.Get()) {
        animator->SetEnabled(false);
    }
    SetGunActive(characterBehaviour.Get(), false);
    if (ragdoll) {
        // The force is centred one unit in front of the character.
        ragdoll->ActivateWithForce(transform()->position() + transform()->forward(), kRagdollForce,
                                   kRagdollRadius);
    }
}

// The bodies go back to the poses they were found in, so the animator starts again from the model's
// own pose rather than from where the body fell.
void BaseCharacterGraphics::DisableRagdoll() {
    if (ragdoll) {
        ragdoll->Disable();
        ragdoll->Reset();
    }
    // The hands return to the gun at once, without the fade EnableRig uses.
    SetRigWeight(1.0f);
    SetGunActive(characterBehaviour.Get(), true);
    if (Engine::Animator* animator = characterAnimator.Get()) {
        animator->SetEnabled(true);
    }
}

}  // namespace Lumaris::Ironpact
