#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationPose.h"
#include "engine/animation/AnimatorController.h"
#include "engine/reflect/EnumValues.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {

class AnimationClip;
class AnimatorOverrideController;
class SkinnedMeshRenderer;
class Transform;
struct AnimationEvent;

enum class AnimatorUpdateMode { Normal, UnscaledTime };
// CullUpdateTransforms skips the pose while no camera sees the object's skinned meshes; states, times
// and events go on.
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms };
IRONPACT_ENUM(AnimatorUpdateMode, Normal, UnscaledTime)
IRONPACT_ENUM(AnimatorCullingMode, AlwaysAnimate, CullUpdateTransforms)

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0.0f;  // whole loops plus the share of the current one
    float length = 0.0f;          // seconds of one loop at speed 1
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view name) const;
};

// Plays an AnimatorController on the transforms below its object: parameters, layers, states,
// transitions and clip events. The animation pass evaluates every enabled animator once a frame,
// after the routines and before LateUpdate; disabling keeps states and times for a later enable.
class Animator : public Behaviour {
public:
    Animator();
    ~Animator() override;

    static int StringToHash(std::string_view name);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Plays the override's controller with its replaced clips.
    void SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides);
    const AnimatorController* controller() const { return controller_.get(); }
    const std::shared_ptr<const AnimatorController>& sharedController() const { return controller_; }
    AnimatorOverrideController* overrideController() const { return overrides_.get(); }
    // The clips the controller's states name (a model's clips).
    void SetClips(std::vector<std::shared_ptr<AnimationClip>> clips);
    // Takes the clips of a model by its name, through the provider the model module installs (files
    // name the model, not each clip).
    using ClipProvider = std::function<std::vector<std::shared_ptr<AnimationClip>>(const std::string& model)>;
    static void SetClipProvider(ClipProvider provider);
    const std::string& model() const { return model_; }
    void SetModel(const std::string& model);

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    // A trigger stays set until a transition that tests it fires.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    float GetFloat(int hash) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    int GetInteger(int hash) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    bool GetBool(int hash) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // -1 when there is no such layer.
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Switches at once (no cross-fade). Layer -1 means the first layer that has the state.
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f) {
        Play(StringToHash(state), layer, normalizedTime);
    }
    // Cross-fades over a share of the current state's length, or over seconds.
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedOffset = 0.0f);
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float normalizedOffset = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;
    // Some layer with weight is cross-fading, loops, or plays a clip that has not reached its end.
    bool IsPlaying() const;

    // Advances every layer by `deltaTime` seconds (times the animator speed), poses the bones and
    // delivers the clip events that were passed.
    void Evaluate(float deltaTime);
    // The frame's step: scaled or unscaled frame time.
    void EvaluateFrame();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct ClipUse {
        std::shared_ptr<AnimationClip> clip;
        float threshold = 0.0f;
        const std::vector<int>* targets = nullptr;
    };
    // A transition with its destination and condition parameters looked up once.
    struct TransitionRuntime {
        const AnimatorTransition* definition = nullptr;
        int destination = -1;
        std::vector<int> parameterHashes;  // one per condition
    };
    struct StateRuntime {
        const AnimatorState* definition = nullptr;
        std::vector<TransitionRuntime> transitions;
        int hash = 0;
        std::vector<ClipUse> clips;
        int blendParameter = 0;  // hash
        int speedParameter = 0;  // hash, 0 for none
    };
    struct Playing {
        int state = -1;
        float time = 0.0f;      // normalised
        bool fromStart = true;  // events at the start time are still due
    };
    struct LayerRuntime {
        const AnimatorLayer* definition = nullptr;
        float weight = 1.0f;
        bool additive = false;
        std::vector<std::uint8_t> allowed;
        std::vector<StateRuntime> states;
        std::vector<TransitionRuntime> anyState;
        Playing current;
        Playing next;
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;
        AnimationPose pose;
        AnimationPose reference;
    };
    struct Parameter {
        std::string type;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };
    struct PendingEvent {
        const AnimationEvent* event;
        const AnimationClip* clip;
    };

    void Build();
    void EnsureBuilt();
    int BindPath(const std::string& path);
    const std::vector<int>& TargetsOf(const AnimationClip& clip);
    std::shared_ptr<AnimationClip> ResolveClip(const std::string& name) const;
    int FindState(const LayerRuntime& layer, int hash) const;
    int LayerOf(int stateHash, int layer) const;

    float StateLength(const LayerRuntime& layer, int state) const;
    float StateSpeed(const LayerRuntime& layer, int state) const;
    std::vector<float> ChildWeights(const StateRuntime& state) const;
    void AdvanceLayer(LayerRuntime& layer, float deltaTime);
    void Advance(LayerRuntime& layer, Playing& playing, float deltaTime);
    void CheckTransitions(LayerRuntime& layer, float previousTime);
    std::vector<TransitionRuntime> Compile(const LayerRuntime& layer,
                                           const std::vector<AnimatorTransition>& transitions) const;
    bool ConditionsHold(const TransitionRuntime& transition) const;
    void ConsumeTriggers(const TransitionRuntime& transition);
    void StartTransition(LayerRuntime& layer, int destination, float seconds, float offset);
    void Enter(LayerRuntime& layer, int state, float normalizedTime);
    void CollectEvents(const LayerRuntime& layer, const Playing& playing, float previousTime);

    void SampleLayer(LayerRuntime& layer);
    void SampleState(const LayerRuntime& layer, const Playing& playing, float weight, AnimationPose& pose,
                     bool atStart) const;
    // Skinned meshes below are looked up once, at the first culled evaluation after a build.
    bool AnyRendererVisible();
    void ApplyPose();
    void DeliverEvents();

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<AnimatorOverrideController> overrides_;
    std::uint64_t builtOverrideVersion_ = 0;
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    std::string model_;
    bool built_ = false;

    std::unordered_map<int, Parameter> parameters_;
    std::vector<LayerRuntime> layers_;
    std::vector<std::string> boundPaths_;
    std::vector<Ref<Transform>> targets_;
    AnimationPose rest_;
    AnimationPose result_;
    std::unordered_map<const AnimationClip*, std::vector<int>> clipTargets_;
    std::vector<Ref<SkinnedMeshRenderer>> renderers_;
    bool renderersFound_ = false;
    std::vector<PendingEvent> pending_;
    std::vector<std::string> warnedEvents_;
};

}  // namespace Engine
