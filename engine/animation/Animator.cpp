/*
 * Runs layered animation state machines and writes the blended result to the transforms that the
 * clips name. Build turns the controller, clips and overrides into runtime layers, with names
 * hashed and channel paths resolved to indices shared by boundPaths_, targets_, rest_ and the
 * layer poses. Evaluate then advances the layers, which queues clip events and may start
 * transitions, samples and blends them into result_, and finally delivers the queued events.
 * Parameters are the link to game code: setters write them, while transition conditions, blend
 * trees and state speeds read them. Anything that changes clips or the controller has to go
 * through Build, since the runtime layers keep pointers into both.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationPass.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/platform/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/util/StringHash.h"

namespace Engine {

namespace {

// A state without a clip still runs through a one-second loop, so exit times work on it.
constexpr float kEmptyStateLength = 1.0f;
// A long frame over a very short looping clip delivers at most this many loops of events.
constexpr int kMaxEventLoops = 64;

std::uint8_t PropertyBit(ClipProperty property) {
    switch (property) {
        case ClipProperty::Position:
            return AnimationPose::kPosition;
        case ClipProperty::Rotation:
            return AnimationPose::kRotation;
        case ClipProperty::Scale:
            return AnimationPose::kScale;
    }
    return 0;
}

float ClipTime(const AnimationClip& clip, float normalizedTime) {
    if (clip.loop) {
        return (normalizedTime - std::floor(normalizedTime)) * clip.length;
    }
    return std::clamp(normalizedTime, 0.0f, 1.0f) * clip.length;
}

// The slash test keeps siblings with a common prefix apart: "Spine/Arm" is under "Spine", but
// "Spine2" is not.
bool IsUnder(const std::string& path, const std::string& maskPath) {
    return path == maskPath ||
           (path.size() > maskPath.size() && path.compare(0, maskPath.size(), maskPath) == 0 &&
            path[maskPath.size()] == '/');
}

}  // namespace

// Compares hashes, not text, because the info carries no name.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    return Animator::StringToHash(name) == shortNameHash;
}

Animator::Animator() = default;

// Leaves the pass here too, so that destruction does not depend on OnDisable having run first.
Animator::~Animator() {
    AnimationPass::Leave(this);
}

int Animator::StringToHash(std::string_view name) {
    return StringHash::Of(name);
}

void Animator::OnEnable() {
    AnimationPass::Join(this);
}

void Animator::OnDisable() {
    AnimationPass::Leave(this);
}

// Check runs before any member changes, so an exception from it would leave the current controller
// in place. Overrides belong to the previous setup and are dropped.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (controller) {
        controller->Check();
    }
    controller_ = std::move(controller);
    overrides_.reset();
    Build();
}

void Animator::SetOverrideController(std::shared_ptr<AnimatorOverrideController> overrides) {
    std::shared_ptr<const AnimatorController> base =
        overrides ? overrides->runtimeAnimatorController() : nullptr;
    // A new override of the playing controller keeps states, times and parameters.
    const bool sameController = base == controller_ && built_;
    // SetController clears overrides_, so it has to run before the new overrides are stored. The
    // Build below then resolves the clips again through them, and its carry-over keeps the states
    // that the first Build entered.
    if (!sameController) {
        SetController(std::move(base));
    }
    overrides_ = std::move(overrides);
    Build();
}

void Animator::SetClips(std::vector<std::shared_ptr<AnimationClip>> clips) {
    clips_ = std::move(clips);
    Build();
}

namespace {

// A function-local static, so it is constructed on first use and is ready even when a provider is
// registered during static initialisation. It is shared by all animators.
Animator::ClipProvider& Provider() {
    static Animator::ClipProvider provider;
    return provider;
}

}  // namespace

void Animator::SetClipProvider(ClipProvider provider) {
    Provider() = std::move(provider);
}

void Animator::SetModel(const std::string& model) {
    if (!Provider()) {
        throw std::runtime_error("animator clips cannot come from model \"" + model + "\": no model module");
    }
    model_ = model;
    SetClips(Provider()(model));
}

// Overrides win over the animator's own clips, and among clips of the same name the first one
// wins. Null is a normal result: the state then plays without a clip, at kEmptyStateLength.
std::shared_ptr<AnimationClip> Animator::ResolveClip(const std::string& name) const {
    if (name.empty()) {
        return nullptr;
    }
    if (overrides_) {
        if (auto replaced = overrides_->GetClip(name)) {
            return replaced;
        }
    }
    for (const auto& clip : clips_) {
        if (clip->name == name) {
            return clip;
        }
    }
    return nullptr;
}

// Returns the index shared by boundPaths_, targets_ and rest_, adding the path on first use. The
// rest pose is read from the transform at that moment and not again on later builds, when the
// transform may already hold an animated pose.
int Animator::BindPath(const std::string& path) {
    const auto found = std::find(boundPaths_.begin(), boundPaths_.end(), path);
    if (found != boundPaths_.end()) {
        return static_cast<int>(found - boundPaths_.begin());
    }
    Transform* target = path.empty() ? transform() : transform()->Find(path);
    if (!target) {
        // A path that is not found is not remembered, so the next Build looks for it again.
        // SampleState skips channels whose target is -1.
        return -1;
    }
    boundPaths_.push_back(path);
    targets_.emplace_back(target);
    const std::size_t index = boundPaths_.size() - 1;
    AnimationPose grown = rest_;
    grown.positions.push_back(target->localPosition());
    grown.rotations.push_back(target->localRotation());
    grown.scales.push_back(target->localScale());
    rest_ = std::move(grown);
    return static_cast<int>(index);
}

// Gives one target index per channel, in channel order. The list is cached by clip address, so
// states that share a clip bind it once. Build stores pointers to these lists in ClipUse, which is
// why it clears the cache and the layers together.
const std::vector<int>& Animator::TargetsOf(const AnimationClip& clip) {
    auto [entry, added] = clipTargets_.try_emplace(&clip);
    if (added) {
        for (const ClipChannel& channel : clip.channels) {
            entry->second.push_back(BindPath(channel.path));
        }
    }
    return entry->second;
}

// Rebuilds the runtime data from the controller and can be called again while playing. Parameter
// values survive by name, and playback positions survive for layers whose definition is the same
// object. Without a controller the layers are left empty, and Evaluate then does nothing.
void Animator::Build() {
    const std::vector<LayerRuntime> previous = std::move(layers_);
    layers_.clear();
    clipTargets_.clear();
    if (!controller_) {
        built_ = true;
        return;
    }
    std::unordered_map<int, Parameter> parameters;
    for (const AnimatorParameter& definition : controller_->parameters) {
        Parameter parameter{definition.type, definition.defaultFloat, definition.defaultInt,
                            definition.defaultBool};
        // A value set earlier wins over the default, so swapping clips does not reset what game
        // code has set.
        if (auto kept = parameters_.find(StringToHash(definition.name)); kept != parameters_.end()) {
            parameter = kept->second;
        }
        parameters[StringToHash(definition.name)] = parameter;
    }
    parameters_ = std::move(parameters);
    for (const AnimatorLayer& definition : controller_->layers) {
        LayerRuntime layer;
        layer.definition = &definition;
        layer.weight = definition.weight;
        layer.additive = definition.blending == "Additive";
        for (const AnimatorState& stateDefinition : definition.states) {
            StateRuntime state;
            state.definition = &stateDefinition;
            state.hash = StringToHash(stateDefinition.name);
            state.speedParameter =
                stateDefinition.speedParameter.empty() ? 0 : StringToHash(stateDefinition.speedParameter);
            if (stateDefinition.blendTree) {
                state.blendParameter = StringToHash(stateDefinition.blendTree->parameter);
                // Sorts a copy, because the definition is const and ChildWeights needs ascending
                // thresholds. The sort is stable, so children with equal thresholds keep their
                // authored order.
                std::vector<BlendTreeChild> children = stateDefinition.blendTree->children;
                std::stable_sort(children.begin(), children.end(),
                                 [](const BlendTreeChild& a, const BlendTreeChild& b) {
                                     return a.threshold < b.threshold;
                                 });
                for (const BlendTreeChild& child : children) {
                    state.clips.push_back({ResolveClip(child.clip), child.threshold, nullptr});
                }
            } else {
                state.clips.push_back({ResolveClip(stateDefinition.clip), 0.0f, nullptr});
            }
            for (ClipUse& use : state.clips) {
                use.targets = use.clip ? &TargetsOf(*use.clip) : nullptr;
            }
            layer.states.push_back(std::move(state));
        }
        // Transitions are compiled after all states of the layer have been added, because Compile
        // turns destination names into indices in layer.states.
        for (StateRuntime& state : layer.states) {
            state.transitions = Compile(layer, state.definition->transitions);
        }
        layer.anyState = Compile(layer, definition.anyStateTransitions);
        layers_.push_back(std::move(layer));
    }
    // Keep what was playing when only the clips changed (an override swapped in).
    for (std::size_t i = 0; i < layers_.size() && i < previous.size(); ++i) {
        // Comparing definition addresses shows that the layer comes from the same controller
        // object, so the old state indices still fit the new state list.
        if (previous[i].definition == layers_[i].definition) {
            layers_[i].weight = previous[i].weight;
            layers_[i].current = previous[i].current;
            layers_[i].next = previous[i].next;
            layers_[i].transitionElapsed = previous[i].transitionElapsed;
            layers_[i].transitionDuration = previous[i].transitionDuration;
        }
    }
    for (LayerRuntime& layer : layers_) {
        if (layer.current.state < 0) {
            const std::string& name = layer.definition->defaultState;
            // An empty default name starts the layer's first state.
            Enter(layer, name.empty() ? 0 : FindState(layer, StringToHash(name)), 0.0f);
        }
        // Sizing waits until all layers have bound their clips, since TargetsOf can add to
        // targets_ while any layer is being built.
        layer.pose.Resize(targets_.size());
        layer.reference.Resize(targets_.size());
        layer.allowed.assign(targets_.size(), 0);
        for (std::size_t t = 0; t < targets_.size(); ++t) {
            const auto& mask = layer.definition->mask;
            const bool allowed =
                mask.empty() || std::any_of(mask.begin(), mask.end(), [&](const std::string& path) {
                    return IsUnder(boundPaths_[t], path);
                });
            // All three property bits or none: a mask lets through whole transforms, not single
            // properties.
            layer.allowed[t] = allowed ? 0x7 : 0;
        }
    }
    result_.Resize(targets_.size());
    renderers_.clear();
    // Makes the next visibility test search for renderers again.
    renderersFound_ = false;
    builtOverrideVersion_ = overrides_ ? overrides_->version() : 0;
    built_ = true;
}

// Builds on first use, and again when the override controller's version has moved on since the
// last Build, so that edits to an override take effect without a call to the animator.
void Animator::EnsureBuilt() {
    if (!built_ || (overrides_ && overrides_->version() != builtOverrideVersion_)) {
        Build();
    }
}

void Animator::SetFloat(int hash, float value) {
    // Parameters exist only after Build has read the controller, so without this a value set
    // before the first evaluation would find no entry and be lost. Unknown hashes are ignored.
    EnsureBuilt();
    if (auto found = parameters_.find(hash); found != parameters_.end()) {
        found->second.floatValue = value;
    }
}

void Animator::SetInteger(int hash, int value) {
    EnsureBuilt();
    if (auto found = parameters_.find(hash); found != parameters_.end()) {
        found->second.intValue = value;
    }
}

void Animator::SetBool(int hash, bool value) {
    EnsureBuilt();
    if (auto found = parameters_.find(hash); found != parameters_.end()) {
        found->second.boolValue = value;
    }
}

// A trigger is stored as a bool that stays set until a transition using it starts, or until
// ResetTrigger clears it.
void Animator::SetTrigger(int hash) {
    SetBool(hash, true);
}

void Animator::ResetTrigger(int hash) {
    SetBool(hash, false);
}

// Unlike the setters, the getters are const and do not build first. An unknown hash reads as zero
// or false.
float Animator::GetFloat(int hash) const {
    const auto found = parameters_.find(hash);
    return found == parameters_.end() ? 0.0f : found->second.floatValue;
}

int Animator::GetInteger(int hash) const {
    const auto found = parameters_.find(hash);
    return found == parameters_.end() ? 0 : found->second.intValue;
}

bool Animator::GetBool(int hash) const {
    const auto found = parameters_.find(hash);
    return found != parameters_.end() && found->second.boolValue;
}

int Animator::GetLayerIndex(std::string_view name) const {
    if (!controller_) {
        return -1;
    }
    for (std::size_t i = 0; i < controller_->layers.size(); ++i) {
        if (controller_->layers[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer == 0) {
        return 1.0f;  // the base layer always counts whole
    }
    if (layer < 0 || layer >= layerCount()) {
        return 0.0f;
    }
    return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureBuilt();
    // Layer 0 is excluded because it is blended at full weight whatever is stored.
    if (layer > 0 && layer < layerCount()) {
        layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
    }
}

int Animator::FindState(const LayerRuntime& layer, int hash) const {
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Finds the layer that holds the state. A negative `layer` searches all layers in order and takes
// the first match; otherwise just the given layer is tested. The result is -1 when the state is
// not there.
int Animator::LayerOf(int stateHash, int layer) const {
    if (layer >= 0) {
        return layer < layerCount() && FindState(layers_[static_cast<std::size_t>(layer)], stateHash) >= 0
                   ? layer
                   : -1;
    }
    for (int i = 0; i < layerCount(); ++i) {
        if (FindState(layers_[static_cast<std::size_t>(i)], stateHash) >= 0) {
            return i;
        }
    }
    return -1;
}

bool Animator::HasState(int layer, int stateHash) const {
    return layer >= 0 && layer < layerCount() &&
           FindState(layers_[static_cast<std::size_t>(layer)], stateHash) >= 0;
}

// Jumps straight to a state and drops any running cross-fade. The `true` marks a fresh start,
// which lets CollectEvents include an event placed exactly at the entry time.
void Animator::Enter(LayerRuntime& layer, int state, float normalizedTime) {
    layer.current = {state, normalizedTime, true};
    layer.next = {};
    layer.transitionElapsed = 0.0f;
    layer.transitionDuration = 0.0f;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    EnsureBuilt();
    const int index = LayerOf(stateHash, layer);
    if (index < 0) {
        Debug::LogWarning("Animator on \"" + gameObject()->name() + "\": no state with hash " +
                          std::to_string(stateHash) + " to play");
        return;
    }
    LayerRuntime& target = layers_[static_cast<std::size_t>(index)];
    // Infinity or NaN would spoil the floor and loop arithmetic on state times, so such a value
    // starts the state at 0.
    Enter(target, FindState(target, stateHash), std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float normalizedOffset) {
    EnsureBuilt();
    const int index = LayerOf(stateHash, layer);
    if (index < 0) {
        Debug::LogWarning("Animator on \"" + gameObject()->name() + "\": no state with hash " +
                          std::to_string(stateHash) + " to cross-fade to");
        return;
    }
    LayerRuntime& target = layers_[static_cast<std::size_t>(index)];
    StartTransition(target, FindState(target, stateHash), seconds, normalizedOffset);
}

// The duration is a fraction of the layer's current state: 0.25 of a state lasting 2 seconds fades
// over 0.5 seconds.
void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedOffset) {
    EnsureBuilt();
    const int index = LayerOf(stateHash, layer);
    if (index < 0) {
        // Nothing is faded here; the call fails the same lookup and logs the warning.
        CrossFadeInFixedTime(stateHash, 0.0f, layer, normalizedOffset);
        return;
    }
    const LayerRuntime& target = layers_[static_cast<std::size_t>(index)];
    const float length = target.current.state >= 0 ? StateLength(target, target.current.state) : 0.0f;
    CrossFadeInFixedTime(stateHash, normalizedDuration * length, index, normalizedOffset);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount()) {
        return info;
    }
    const LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
    if (runtime.current.state < 0) {
        return info;
    }
    const StateRuntime& state = runtime.states[static_cast<std::size_t>(runtime.current.state)];
    info.shortNameHash = state.hash;
    // Not wrapped for looping states: 2.25 means two full loops and a quarter of the third.
    info.normalizedTime = runtime.current.time;
    info.length = StateLength(runtime, runtime.current.state);
    info.speed = StateSpeed(runtime, runtime.current.state);
    // A blend tree reports the loop flag of its first child, the one with the lowest threshold.
    info.loop = !state.clips.empty() && state.clips.front().clip && state.clips.front().clip->loop;
    return info;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!IsInTransition(layer)) {
        return info;
    }
    const LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
    const StateRuntime& state = runtime.states[static_cast<std::size_t>(runtime.next.state)];
    info.shortNameHash = state.hash;
    info.normalizedTime = runtime.next.time;
    info.length = StateLength(runtime, runtime.next.state);
    info.speed = StateSpeed(runtime, runtime.next.state);
    info.loop = !state.clips.empty() && state.clips.front().clip && state.clips.front().clip->loop;
    return info;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<std::size_t>(layer)].next.state >= 0;
}

// A layer counts as playing while it cross-fades, loops or has not yet reached normalized time 1.
// Layers at zero weight are ignored, as they do not show in the pose.
bool Animator::IsPlaying() const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    for (int i = 0; i < layerCount(); ++i) {
        const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(i);
        if (GetLayerWeight(i) <= 0.0f) {
            continue;
        }
        if (IsInTransition(i) || (info.shortNameHash != 0 && (info.loop || info.normalizedTime < 1.0f))) {
            return true;
        }
    }
    return false;
}

std::vector<float> Animator::ChildWeights(const StateRuntime& state) const {
    std::vector<float> weights(state.clips.size(), 0.0f);
    if (state.clips.size() <= 1 || !state.definition->blendTree) {
        if (!weights.empty()) {
            weights[0] = 1.0f;
        }
        return weights;
    }
    const float value = GetFloat(state.blendParameter);
    if (value <= state.clips.front().threshold) {
        weights.front() = 1.0f;
        return weights;
    }
    if (value >= state.clips.back().threshold) {
        weights.back() = 1.0f;
        return weights;
    }
    for (std::size_t i = 0; i + 1 < state.clips.size(); ++i) {
        const float low = state.clips[i].threshold;
        const float high = state.clips[i + 1].threshold;
        if (value >= low && value <= high) {
            // The test prevents a division by zero between children with equal thresholds.
            const float t = high > low ? (value - low) / (high - low) : 0.0f;
            weights[i] = 1.0f - t;
            weights[i + 1] = t;
            break;
        }
    }
    return weights;
}

// The weighted average length of the clips that exist and have a length. Children of 2 and 4
// seconds at weights 0.75 and 0.25 make the state last 2.5 seconds; as all children share one
// normalized time, they stay in step. The result is always above zero, which Advance relies on
// when it divides by it.
float Animator::StateLength(const LayerRuntime& layer, int state) const {
    const StateRuntime& runtime = layer.states[static_cast<std::size_t>(state)];
    const std::vector<float> weights = ChildWeights(runtime);
    float length = 0.0f;
    float weightSum = 0.0f;
    for (std::size_t i = 0; i < runtime.clips.size(); ++i) {
        if (runtime.clips[i].clip && runtime.clips[i].clip->length > 0.0f) {
            length += weights[i] * runtime.clips[i].clip->length;
            weightSum += weights[i];
        }
    }
    return weightSum > 0.0f ? length / weightSum : kEmptyStateLength;
}

float Animator::StateSpeed(const LayerRuntime& layer, int state) const {
    const StateRuntime& runtime = layer.states[static_cast<std::size_t>(state)];
    // Hash 0 is what Build stores when the state has no speed parameter.
    const float multiplier = runtime.speedParameter != 0 ? GetFloat(runtime.speedParameter) : 1.0f;
    return runtime.definition->speed * multiplier;
}

std::vector<Animator::TransitionRuntime> Animator::Compile(
    const LayerRuntime& layer, const std::vector<AnimatorTransition>& transitions) const {
    std::vector<TransitionRuntime> compiled;
    for (const AnimatorTransition& transition : transitions) {
        // Names are resolved once here, so that checking transitions each frame needs no string
        // hashing. parameterHashes runs parallel to the definition's conditions, and
        // ConditionsHold indexes both with the same i.
        TransitionRuntime runtime{&transition, FindState(layer, StringToHash(transition.destination)), {}};
        for (const AnimatorCondition& condition : transition.conditions) {
            runtime.parameterHashes.push_back(StringToHash(condition.parameter));
        }
        compiled.push_back(std::move(runtime));
    }
    return compiled;
}

// All conditions must hold, and an empty list counts as holding. A missing parameter or an unknown
// mode makes the transition fail instead of being skipped.
bool Animator::ConditionsHold(const TransitionRuntime& transition) const {
    const auto& conditions = transition.definition->conditions;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const AnimatorCondition& condition = conditions[i];
        const auto found = parameters_.find(transition.parameterHashes[i]);
        if (found == parameters_.end()) {
            return false;
        }
        const Parameter& parameter = found->second;
        // Integers are compared as floats because thresholds are floats.
        const float number =
            parameter.type == "Int" ? static_cast<float>(parameter.intValue) : parameter.floatValue;
        bool holds = false;
        if (condition.mode == "If") {
            holds = parameter.boolValue;
        } else if (condition.mode == "IfNot") {
            holds = !parameter.boolValue;
        } else if (condition.mode == "Greater") {
            holds = number > condition.threshold;
        } else if (condition.mode == "Less") {
            holds = number < condition.threshold;
        } else if (condition.mode == "Equals") {
            holds = number == condition.threshold;
        } else if (condition.mode == "NotEqual") {
            holds = number != condition.threshold;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

void Animator::ConsumeTriggers(const TransitionRuntime& transition) {
    for (const int hash : transition.parameterHashes) {
        const auto found = parameters_.find(hash);
        if (found != parameters_.end() && found->second.type == "Trigger") {
            found->second.boolValue = false;
        }
    }
}

// Starts a fade from whatever the layer is playing. With no duration, or nothing to fade from, it
// enters the destination at once.
void Animator::StartTransition(LayerRuntime& layer, int destination, float seconds, float offset) {
    if (layer.next.state >= 0) {
        // The state that was fading in takes over at its current time, and the old outgoing state
        // is dropped. A layer therefore never blends more than two states.
        layer.current = layer.next;  // a new cross-fade finishes the running one
        layer.next = {};
    }
    if (seconds <= 0.0f || layer.current.state < 0) {
        Enter(layer, destination, offset);
        return;
    }
    layer.next = {destination, offset, true};
    layer.transitionElapsed = 0.0f;
    layer.transitionDuration = seconds;
}

// Starts at most one transition. Any-state transitions are tried before those of the current
// state, and within each list the first one that fires wins, so list order is priority.
void Animator::CheckTransitions(LayerRuntime& layer, float previousTime) {
    if (layer.next.state >= 0 || layer.current.state < 0) {
        return;
    }
    const float now = layer.current.time;
    const auto exitReached = [&](const AnimatorTransition& transition) {
        if (!transition.hasExitTime) {
            return true;
        }
        const float exit = transition.exitTime;
        // An exit time of 1 or more is an absolute point: 2.5 is reached halfway through the third
        // loop and stays reached.
        if (exit >= 1.0f) {
            return now >= exit;
        }
        // A smaller exit time comes round in every loop. The second test catches a step that jumps
        // over it: with an exit at 0.9, moving from 0.85 to 1.05 leaves a fraction of just 0.05,
        // but the loop count rose, so the exit was passed.
        return now - std::floor(now) >= exit || std::floor(now) > std::floor(previousTime);
    };
    // Neither conditions nor an exit time would leave at once, every time: never meant, so never taken.
    const auto fires = [&](const TransitionRuntime& transition) {
        const AnimatorTransition& definition = *transition.definition;
        return (!definition.conditions.empty() || definition.hasExitTime) && exitReached(definition) &&
               ConditionsHold(transition);
    };
    const auto start = [&](const TransitionRuntime& transition) {
        const AnimatorTransition& definition = *transition.definition;
        // A relative duration is measured against the state being left, so it is worked out before
        // StartTransition can replace layer.current.
        const float seconds = definition.hasFixedDuration
                                  ? definition.duration
                                  : definition.duration * StateLength(layer, layer.current.state);
        ConsumeTriggers(transition);
        StartTransition(layer, transition.destination, seconds, definition.offset);
    };
    for (const TransitionRuntime& transition : layer.anyState) {
        // Without this, an any-state transition whose condition stays true would restart its own
        // destination again and again.
        if (transition.destination == layer.current.state && !transition.definition->canTransitionToSelf) {
            continue;
        }
        if (fires(transition)) {
            start(transition);
            return;
        }
    }
    for (const TransitionRuntime& transition :
         layer.states[static_cast<std::size_t>(layer.current.state)].transitions) {
        if (fires(transition)) {
            start(transition);
            return;
        }
    }
}

// Queues the events passed in this step. In a blend tree just the heaviest clip reports, and the
// first one on a tie, so blended clips with matching events do not fire them twice. Stepping
// backwards queues nothing.
void Animator::CollectEvents(const LayerRuntime& layer, const Playing& playing, float previousTime) {
    const StateRuntime& state = layer.states[static_cast<std::size_t>(playing.state)];
    const std::vector<float> weights = ChildWeights(state);
    const auto heaviest = std::max_element(weights.begin(), weights.end());
    if (heaviest == weights.end()) {
        return;
    }
    const AnimationClip* clip = state.clips[static_cast<std::size_t>(heaviest - weights.begin())].clip.get();
    if (!clip || clip->events.empty() || playing.time < previousTime) {
        return;
    }
    const float length = clip->length > 0.0f ? clip->length : kEmptyStateLength;
    // Both ends are measured in seconds from the start of the first loop, using the clip's own
    // length rather than the blended state length, to match the position that ClipTime samples.
    const double from = static_cast<double>(previousTime) * length;
    const double to = static_cast<double>(playing.time) * length;
    // The interval excludes its start and includes its end, so an event lying on the border
    // between two steps fires once. A fresh start has no earlier step to cover its first instant,
    // so there the start is included.
    const auto due = [&](double at) { return (at > from || (playing.fromStart && at == from)) && at <= to; };
    const int firstLoop = clip->loop ? static_cast<int>(std::floor(from / length)) : 0;
    const int lastLoop =
        clip->loop ? std::min(static_cast<int>(std::floor(to / length)), firstLoop + kMaxEventLoops) : 0;
    // For a looping clip of 2 seconds, a step from 0.9 to 1.1 covers 1.8 to 2.2 seconds, in loops
    // 0 and 1. An event at 0.1 lies at 0.1 and 2.1, and just the second is due.
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const AnimationEvent& event : clip->events) {
            if (due(static_cast<double>(loop) * length + event.time)) {
                pending_.push_back({&event, clip});
            }
        }
    }
}

void Animator::Advance(LayerRuntime& layer, Playing& playing, float deltaTime) {
    const float previous = playing.time;
    const float length = StateLength(layer, playing.state);
    // Normalized time moves by seconds over length: 0.5 seconds at speed 1 in a state lasting 2
    // seconds adds 0.25.
    playing.time += deltaTime * StateSpeed(layer, playing.state) / length;
    CollectEvents(layer, playing, previous);
    playing.fromStart = false;
}

void Animator::AdvanceLayer(LayerRuntime& layer, float deltaTime) {
    // Taken before the advance, because CheckTransitions needs the old time to notice that a loop
    // boundary was crossed.
    const float previous = layer.current.time;
    Advance(layer, layer.current, deltaTime);
    if (layer.next.state >= 0) {
        // Both states keep running during a cross-fade, so both can queue events.
        Advance(layer, layer.next, deltaTime);
        layer.transitionElapsed += deltaTime;
        if (layer.transitionElapsed >= layer.transitionDuration) {
            layer.current = layer.next;
            layer.next = {};
        }
        // While a cross-fade runs, and in the step that ends it, conditions are not tested.
        // Triggers set meanwhile stay set until the next check.
        return;
    }
    CheckTransitions(layer, previous);
}

// Adds the state's clips to `pose`, each scaled by `weight` times its blend tree share. It must be
// called between BeginAccumulate and EndAccumulate. With `atStart` the clips are sampled at time
// 0, which gives the reference pose for additive layers.
void Animator::SampleState(const LayerRuntime& layer, const Playing& playing, float weight,
                           AnimationPose& pose, bool atStart) const {
    const StateRuntime& state = layer.states[static_cast<std::size_t>(playing.state)];
    const std::vector<float> weights = ChildWeights(state);
    for (std::size_t c = 0; c < state.clips.size(); ++c) {
        const ClipUse& use = state.clips[c];
        if (!use.clip || !use.targets || weights[c] <= 0.0f) {
            continue;
        }
        const float time = atStart ? 0.0f : ClipTime(*use.clip, playing.time);
        for (std::size_t k = 0; k < use.clip->channels.size(); ++k) {
            const int target = (*use.targets)[k];
            if (target >= 0) {
                const ClipChannel& channel = use.clip->channels[k];
                pose.Accumulate(static_cast<std::size_t>(target), PropertyBit(channel.property),
                                channel.Sample(time), weight * weights[c]);
            }
        }
    }
}

void Animator::SampleLayer(LayerRuntime& layer) {
    // The share of the incoming state: 0.1 seconds into a 0.4 second fade gives 0.25, leaving 0.75
    // for the outgoing one.
    const float blend = layer.next.state >= 0 && layer.transitionDuration > 0.0f
                            ? std::clamp(layer.transitionElapsed / layer.transitionDuration, 0.0f, 1.0f)
                            : 0.0f;
    layer.pose.BeginAccumulate();
    SampleState(layer, layer.current, 1.0f - blend, layer.pose, false);
    if (layer.next.state >= 0) {
        SampleState(layer, layer.next, blend, layer.pose, false);
    }
    layer.pose.EndAccumulate(rest_);
    if (layer.additive) {
        // The reference uses the same states and weights as the pose, so the rest values filled in
        // on both sides cancel out. With a rest position of 10 and a state at weight 0.25 moving
        // from 1 to 5, the pose is 8.75 and the reference 7.75; the difference of 1 is a quarter
        // of the movement.
        layer.reference.BeginAccumulate();
        SampleState(layer, layer.current, 1.0f - blend, layer.reference, true);
        if (layer.next.state >= 0) {
            SampleState(layer, layer.next, blend, layer.reference, true);
        }
        layer.reference.EndAccumulate(rest_);
    }
}

// The renderer list is gathered once and reused until Build resets it. Destroyed renderers are
// skipped, and an animator that found none counts as visible, so that culling does not stop
// objects without a skinned mesh.
bool Animator::AnyRendererVisible() {
    if (!renderersFound_) {
        renderersFound_ = true;
        for (SkinnedMeshRenderer* renderer :
             gameObject()->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
            renderers_.emplace_back(renderer);
        }
    }
    for (const Ref<SkinnedMeshRenderer>& renderer : renderers_) {
        if (const SkinnedMeshRenderer* alive = renderer.Get(); alive && alive->isVisible()) {
            return true;
        }
    }
    return renderers_.empty();
}

void Animator::ApplyPose() {
    result_ = rest_;
    // Order matters: each layer blends over the result of the ones before it, so a later override
    // layer at full weight replaces what it animates.
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        LayerRuntime& layer = layers_[i];
        const float weight = i == 0 ? 1.0f : layer.weight;
        if (weight <= 0.0f) {
            continue;
        }
        SampleLayer(layer);
        if (layer.additive) {
            result_.BlendAdditive(layer.pose, layer.reference, weight, layer.allowed);
        } else {
            result_.BlendOverride(layer.pose, weight, layer.allowed);
        }
    }
    for (std::size_t t = 0; t < targets_.size(); ++t) {
        // A bound transform may have been destroyed since Build; its slot stays, so that the other
        // indices remain valid.
        if (Transform* target = targets_[t].Get()) {
            target->SetLocalPosition(result_.positions[t]);
            target->SetLocalRotation(result_.rotations[t]);
            target->SetLocalScale(result_.scales[t]);
        }
    }
}

void Animator::DeliverEvents() {
    if (pending_.empty()) {
        return;
    }
    // The queue is moved out first, so events queued while receivers run go into a fresh list and
    // not into the one being walked.
    const std::vector<PendingEvent> events = std::move(pending_);
    pending_.clear();
    const std::vector<AnimationEventReceiver*> receivers =
        gameObject()->GetComponents<AnimationEventReceiver>();
    for (const PendingEvent& pending : events) {
        bool taken = false;
        for (AnimationEventReceiver* receiver : receivers) {
            // The call stands before `|| taken` on purpose: the other way round, short-circuiting
            // would skip the remaining receivers after the first one that takes the event.
            taken = receiver->ReceiveAnimationEvent(*pending.event) || taken;
        }
        // Warns once per function name, as a looping clip would otherwise repeat the message on
        // each pass.
        if (!taken && std::find(warnedEvents_.begin(), warnedEvents_.end(), pending.event->functionName) ==
                          warnedEvents_.end()) {
            warnedEvents_.push_back(pending.event->functionName);
            Debug::LogWarning("Animation event \"" + pending.event->functionName + "\" of clip \"" +
                              pending.clip->name + "\" found no receiver on \"" + gameObject()->name() +
                              "\"");
        }
    }
}

// Advances by `deltaTime` times the animator's speed, which scales cross-fades as well as clips.
// Events go out last, so when the pose is applied, receivers see the transforms already at this
// step's pose.
void Animator::Evaluate(float deltaTime) {
    EnsureBuilt();
    if (layers_.empty()) {
        return;
    }
    const float step = deltaTime * speed;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        AdvanceLayer(layers_[i], step);
    }
    // Culling saves just the sampling and the transform writes. States, transitions and events
    // have already advanced, so the pose is at the right time when a renderer becomes visible
    // again.
    if (cullingMode == AnimatorCullingMode::AlwaysAnimate || AnyRendererVisible()) {
        ApplyPose();
    }
    DeliverEvents();
}

void Animator::EvaluateFrame() {
    Evaluate(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

}  // namespace Engine
