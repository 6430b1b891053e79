/*
 * Declares the abstract base for a character's visuals. Subclasses supply movement, updating and
 * loading through the pure virtual methods, while this class handles the shared animation, rig,
 * recoil and ragdoll work. The public fields are reflected data; the private ones are run-time
 * state that Initialise and the effect methods fill in. Call Initialise before using the animation
 * methods, since the ragdoll, material and layer index have only placeholder values until then.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/tween/TweenHandle.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/assets/ObjectRefJson.h"
#include "engine/math/Types.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "gameplay/character/MovementSettings.h"

namespace Engine {
class AnimatorOverrideController;
class Material;
}  // namespace Engine

namespace Lumaris::Ironpact {

class CharacterAnimationHandler;
class CharacterBehaviour;
class RagdollBehavior;

// The look of one character stage: animator, skinned mesh, the two movement records, the hands on the
// gun (two IK constraints under one rig whose weight fades), the gun holder points, the jump-in, shot,
// hit and grunt animations, the bounce and upgrade effects and the ragdoll.
class BaseCharacterGraphics : public Engine::Behaviour {
public:
    static const std::int32_t PARTICLE_UPGRADE;
    static constexpr const char* SHOOTING_LAYER = "Shooting";
    // Names the clip slot that SetShootingAnimation replaces, not the clip a gun brings.
    static constexpr const char* SHOT_CLIP_NAME = "Shot";

    // The hashes are constants of each object, set in the constructor, which also means that one
    // object can't be assigned to another.
    const int ANIMATION_SHOT_HASH;
    const int ANIMATION_HIT_HASH;
    const int JUMP_ANIMATION_HASH;
    const int GRUNT_ANIMATION_HASH;

    Engine::Ref<Engine::Animator> characterAnimator;
    Engine::Ref<Engine::SkinnedMeshRenderer> meshRenderer;
    // The namespace is needed because the accessor below is also called MovementSettings and would
    // otherwise clash with the type.
    Ironpact::MovementSettings movementSettings;
    Ironpact::MovementSettings movementAimingSettings;
    Engine::Ref<Engine::TwoBoneIKConstraint> leftHandRig;
    Engine::Ref<Engine::TwoBoneIKConstraint> rightHandRig;
    Engine::Vector3 leftHandExtraRotation{0.0f};
    Engine::Vector3 rightHandExtraRotation{0.0f};
    // Grunt dips this together with the two hand controllers, so the gun and the hands move as
    // one.
    Engine::Ref<Engine::Transform> weaponsTransform;
    Engine::Ref<Engine::Transform> minigunHolderTransform;
    Engine::Ref<Engine::Transform> shootGunHolderTransform;
    Engine::Ref<Engine::Transform> rocketHolderTransform;
    Engine::Ref<Engine::Transform> teslaHolderTransform;
    Engine::Ref<Engine::Transform> mypistolHolderTransform;
    // Its weight runs from 0, hands free, to 1, hands held to their targets.
    Engine::Ref<Engine::Rig> mainRig;
    Engine::Ref<Engine::Transform> leftHandController;
    Engine::Ref<Engine::Transform> rightHandController;

    BaseCharacterGraphics();
    ~BaseCharacterGraphics() override;

    // An override should call this version too, or the ragdoll, handler, override controller and
    // layer index are never set up.
    virtual void Initialise(CharacterBehaviour* owner);
    virtual void OnMovingStarted() = 0;
    virtual void OnMovingStoped() = 0;
    virtual void OnMoving(float speedPercent, const Engine::Vector3& direction, bool isTargetFound) = 0;
    // The one event with an empty default; a subclass overrides it only if it has something to do
    // on death.
    virtual void OnDeath() {}
    virtual void CustomFixedUpdate() = 0;
    virtual void Unload() = 0;
    virtual void Reload() = 0;
    virtual void Disable() = 0;
    virtual void Activate() = 0;

    // Each gun brings its own shot clip (by clip name of the model).
    void SetShootingAnimation(const std::string& clipName);
    void OnShoot();
    void PlayHitAnimation();
    // Hands off the gun while jumping in, until the jump's end event.
    void Jump();
    // Fades the hands back onto the gun, the counterpart of Jump.
    void EnableRig();
    // The recoil of a newly taken weapon; restarting it never drifts the hands or the gun.
    void Grunt();
    void PlayBounceAnimation();
    void PlayUpgradeParticle();
    // Hides the owner's gun and turns the animator off; DisableRagdoll undoes both, so the two
    // calls belong in pairs.
    void EnableRagdoll();
    void DisableRagdoll();

    Engine::SkinnedMeshRenderer* MeshRenderer() const { return meshRenderer.Get(); }
    Engine::Animator* CharacterAnimator() const { return characterAnimator.Get(); }
    const Ironpact::MovementSettings& MovementSettings() const { return movementSettings; }
    const Ironpact::MovementSettings& MovementAimingSettings() const { return movementAimingSettings; }
    Engine::TwoBoneIKConstraint* LeftHandRig() const { return leftHandRig.Get(); }
    Engine::TwoBoneIKConstraint* RightHandRig() const { return rightHandRig.Get(); }
    const Engine::Vector3& LeftHandExtraRotation() const { return leftHandExtraRotation; }
    const Engine::Vector3& RightHandExtraRotation() const { return rightHandExtraRotation; }
    Engine::Transform* WeaponsTransform() const { return weaponsTransform.Get(); }
    Engine::Transform* MinigunHolderTransform() const { return minigunHolderTransform.Get(); }
    Engine::Transform* ShootGunHolderTransform() const { return shootGunHolderTransform.Get(); }
    Engine::Transform* RocketHolderTransform() const { return rocketHolderTransform.Get(); }
    Engine::Transform* TeslaHolderTransform() const { return teslaHolderTransform.Get(); }
    Engine::Transform* MypistolHolderTransform() const { return mypistolHolderTransform.Get(); }
    // Null until Initialise finds a skinned mesh. The pointer comes from the mesh's shared
    // material and isn't owned here.
    Engine::Material* CharacterMaterial() const { return characterMaterial; }
    // Gives 0 when there is no rig, the same as a rig that is switched off.
    float RigWeight() const;
    RagdollBehavior* Ragdoll() const { return ragdoll.get(); }
    CharacterBehaviour* Character() const { return characterBehaviour.Get(); }
    int AnimatorShootingLayerIndex() const { return animatorShootingLayerIndex; }

    std::string MissingReference() const override;

protected:
    // For subclasses. It doesn't stop a running fade, which would overwrite the value on its next
    // update, so stop the fade first as Jump does.
    void SetRigWeight(float weight);

    Engine::Ref<CharacterBehaviour> characterBehaviour;

private:
    // The recoil state of one moved part. The saved position is its rest position in the parent's
    // space, and is meaningful only once a grunt has started.
    struct GruntPart {
        Engine::Ref<Engine::Transform> transform;
        TweenCaseHandle tweenCase;
        Engine::Vector3 savedLocalPosition{0.0f};
    };
    void GruntOne(GruntPart& part);

    Engine::Ref<CharacterAnimationHandler> animationHandler;
    Engine::Material* characterMaterial = nullptr;
    // Stays -1 until Initialise asks the animator for the layer named by SHOOTING_LAYER.
    int animatorShootingLayerIndex = -1;
    // Shared with the animator, so a clip set through this pointer changes the controller the
    // animator was given.
    std::shared_ptr<Engine::AnimatorOverrideController> animatorOverrideController;
    TweenCaseHandle rigWeightCase;
    TweenCaseHandle bounceCase;
    std::shared_ptr<RagdollBehavior> ragdoll;
    // One state per part, so each can be interrupted and restored on its own. The tween callbacks
    // keep pointers to these members, so they must stay at a fixed address.
    GruntPart weaponsTransformCase;
    GruntPart leftHandCase;
    GruntPart rightHandCase;
};
// Lists the public scene references and settings; handles, caches and the ragdoll are left out
// because they're rebuilt at run time.
IRONPACT_REFLECT(BaseCharacterGraphics, characterAnimator, meshRenderer, movementSettings,
                 movementAimingSettings, leftHandRig, rightHandRig, leftHandExtraRotation,
                 rightHandExtraRotation, weaponsTransform, minigunHolderTransform, shootGunHolderTransform,
                 rocketHolderTransform, teslaHolderTransform, mypistolHolderTransform, mainRig,
                 leftHandController, rightHandController)

}  // namespace Lumaris::Ironpact
