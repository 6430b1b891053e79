#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/tween/Ease.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenHandle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/platform/Debug.h"
#include "engine/reflect/EnumValues.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeName.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"
#include "engine/util/Format.h"

namespace Lumaris {

enum class LoopType { Repeat = 0, Yoyo = 1, Increment = 2 };
enum class TweenTargetType { From = 0, To = 1 };
IRONPACT_ENUM(LoopType, Repeat, Yoyo, Increment)
IRONPACT_ENUM(TweenTargetType, From, To)

// A component that tweens one property of its own object whenever the object is enabled: from the
// value at creation to `target` (or back), `loopAmount` times (0 or less: for ever), repeating,
// swinging back and forth or moving on by the same step. The delay applies to the first loop only.
template <typename C, typename T>
class TweenBehavior : public Engine::Behaviour {
public:
    float duration = 1.0f;
    float delay = 0.0f;
    Ease::Type easing = Ease::Type::Linear;
    bool hasCustomCurve = false;
    Engine::AnimationCurve customCurve;
    int loopAmount = 1;
    LoopType loopType = LoopType::Repeat;
    TweenTargetType type = TweenTargetType::To;
    T target{};

    void Awake() override {
        if (TargetComponent()) {
            initialValue = TargetValue();
        }
    }

    void OnEnable() override {
        if (!HasTargetOrLog()) {
            return;
        }
        if (type == TweenTargetType::To) {
            startValue = initialValue;
            endValue = target;
        } else {
            startValue = target;
            endValue = initialValue;
        }
        loopId = 0;
        StartLoop(delay);
    }

    void OnDisable() override { tweenCase.KillActive(); }

    const TweenCaseHandle& ActiveTween() const { return tweenCase; }

    std::string MissingReference() const override {
        if (this->gameObject()->template GetComponent<C>()) {
            return {};
        }
        return Engine::Format("{0} needs a {1} on its object", ShortTypeName(typeid(*this)),
                              ShortTypeName(typeid(C)));
    }

protected:
    virtual T TargetValue() = 0;
    virtual void SetTargetValue(const T& value) = 0;
    // Starts this behaviour's tween from the current value to `endValue` over `duration`.
    virtual TweenCaseHandle CreateTween() = 0;

    virtual void StartLoop(float loopDelay) {
        if (!HasTargetOrLog()) {
            return;
        }
        loopStartFrame = Engine::Time::frameCount;
        SetTargetValue(startValue);
        tweenCase = CreateTween();
        loopId += 1;
        tweenCase.SetDelay(loopDelay);
        if (hasCustomCurve) {
            tweenCase.SetCurveEasing(customCurve);
        } else {
            tweenCase.SetEasing(easing);
        }
        if (loopId != loopAmount) {
            tweenCase.OnComplete(this, &TweenBehavior::OnComplete);
        }
    }

    virtual void OnComplete() {
        if (loopType == LoopType::Increment) {
            IncrementLoopChangeValues();
        } else if (loopType == LoopType::Yoyo) {
            std::swap(startValue, endValue);
        }
        // A loop no longer than a frame starts and ends in one pass; with a second start in the same pass
        // an endless zero-length loop would never let the frame end. The next loop waits for the next pass.
        if (loopStartFrame == Engine::Time::frameCount) {
            tweenCase = Tween::NextFrame([this] { StartLoop(0.0f); });
            return;
        }
        StartLoop(0.0f);
    }

    // The next loop starts where this one ended and goes on by the same step.
    virtual void IncrementLoopChangeValues() {
        const T step = endValue - startValue;
        startValue = endValue;
        endValue = endValue + step;
    }

    static std::string ShortTypeName(const std::type_info& type) {
        const std::string name = Engine::TypeName(type);
        return name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
    }

    // Without its target (a behaviour added from code, or a target destroyed since) it does nothing.
    bool HasTargetOrLog() {
        if (TargetComponent()) {
            return true;
        }
        Engine::Debug::LogError(Engine::Format("[TweenBehavior]: object '{0}' has no {1}: {2} does nothing",
                                               this->gameObject()->name(), ShortTypeName(typeid(C)),
                                               ShortTypeName(typeid(*this))));
        return false;
    }

    // The component of type C on this object, fetched again once the cached one is gone.
    C* TargetComponent() {
        if (!targetComponent) {
            targetComponent = this->gameObject()->template GetComponent<C>();
        }
        return targetComponent.Get();
    }

    int loopId = 0;
    std::int64_t loopStartFrame = -1;
    TweenCaseHandle tweenCase;
    T initialValue{};
    T startValue{};
    T endValue{};

private:
    Engine::Ref<C> targetComponent;
};

// The field list of every tween behaviour. In files the target type is "targetType", since "type" names
// the component there.
template <typename Behaviour>
auto TweenBehaviorFields() {
    return Engine::FieldList(
        Engine::Field("duration", &Behaviour::duration), Engine::Field("delay", &Behaviour::delay),
        Engine::Field("easing", &Behaviour::easing),
        Engine::Field("hasCustomCurve", &Behaviour::hasCustomCurve),
        Engine::Field("customCurve", &Behaviour::customCurve),
        Engine::Field("loopAmount", &Behaviour::loopAmount), Engine::Field("loopType", &Behaviour::loopType),
        Engine::Field("targetType", &Behaviour::type), Engine::Field("target", &Behaviour::target));
}

}  // namespace Lumaris
