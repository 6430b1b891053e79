#pragma once

#include <cstdint>
#include <utility>

#include "core/tween/Ease.h"
#include "core/tween/Tween.h"
#include "core/tween/TweenHandle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"

namespace Lumaris {

enum class LoopType { Repeat = 0, Yoyo = 1, Increment = 2 };
enum class TweenTargetType { From = 0, To = 1 };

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

    void Awake() override { initialValue = TargetValue(); }

    void OnEnable() override {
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

protected:
    virtual T TargetValue() = 0;
    virtual void SetTargetValue(const T& value) = 0;
    // Starts this behaviour's tween from the current value to `endValue` over `duration`.
    virtual TweenCaseHandle CreateTween() = 0;

    virtual void StartLoop(float loopDelay) {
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

}  // namespace Lumaris
