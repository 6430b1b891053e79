#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/callbacks/SimpleCallbacks.h"
#include "core/tween/CallbackData.h"
#include "core/tween/Ease.h"
#include "core/tween/IEasingFunction.h"
#include "core/tween/UpdateMethod.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Lumaris {

class TweensHolder;

// Base of every tween case: a duration, an optional delay, an easing and completion callbacks; the
// subclass decides what is changed. Cases live in shared ownership (std::make_shared) so that callers
// may keep a handle to a case long after the engine dropped it. Setters return the case for chaining.
class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    virtual ~TweenCase() = default;
    TweenCase(const TweenCase&) = delete;
    TweenCase& operator=(const TweenCase&) = delete;

    int ActiveID() const { return activeID; }
    bool IsActive() const { return isActive; }
    float CurrentDelay() const { return currentDelay; }
    float Delay() const { return delay; }
    float State() const { return state; }
    int UpdateMethodIndex() const { return updateMethodIndex; }
    Lumaris::UpdateMethod UpdateMethod() const {
        return static_cast<Lumaris::UpdateMethod>(updateMethodIndex);
    }
    float Duration() const { return duration; }
    bool IsPaused() const { return isPaused; }
    bool IsUnscaled() const { return isUnscaled; }
    bool IsCompleted() const { return isCompleted; }
    bool IsKilling() const { return isKilling; }
    Engine::GameObject* ParentObject() const { return parentObject.Get(); }

    // Adds the case to the holder of its update method. A case runs in one holder at a time: starting
    // a case that is already running does nothing.
    virtual TweenCase& StartTween();
    // False once the target is gone; the case then dies silently.
    virtual bool Validate() = 0;
    // Applies the value for the current state.
    virtual void Invoke(float deltaTime) = 0;
    // Applies the exact end value.
    virtual void DefaultComplete() = 0;

    TweenCase& SetDelay(float value);
    TweenCase& SetDuration(float value);
    TweenCase& SetUnscaledMode(bool unscaled);
    // Only before the case is started.
    TweenCase& SetUpdateMethod(Lumaris::UpdateMethod method);
    TweenCase& SetEasing(Ease::Type type);
    TweenCase& SetCurveEasing(const Engine::AnimationCurve& curve);
    TweenCase& SetCustomEasing(std::shared_ptr<const IEasingFunction> function);
    TweenCase& OnComplete(std::function<void()> callback);
    // Bound to an object: skipped once the object is destroyed.
    template <typename T>
    TweenCase& OnComplete(T* target, void (T::*method)()) {
        tweenCompleted.Add(target, method);
        return *this;
    }
    TweenCase& OnTimeReached(float t, std::function<void()> callback);

    // Stops the case where it is, with no callback; it leaves its holder at the end of the pass.
    TweenCase& Kill();
    // Marks the case complete; its end value and callbacks come in its holder's next advancing step.
    TweenCase& Complete();
    TweenCase& Pause();
    TweenCase& Resume();
    TweenCase& Reset();

    float Interpolate(float p) const { return easeFunction->Interpolate(p); }
    void InvokeCompleteEvent();
    void UpdateState(float deltaTime);
    void UpdateDelay(float deltaTime) { currentDelay += deltaTime; }

protected:
    TweenCase();

    // The eased state: what Invoke interpolates with.
    float EasedState() const { return Interpolate(state); }
    // Drops every callback once the case has ended or was killed, so a callback that holds its own case
    // (or an object that holds the case) frees with it. Cases with callbacks of their own add them.
    virtual void ReleaseCallbacks();
    // The usual validity test: the target's scene object still exists.
    bool ParentExists() const { return parentObject.IsAlive(); }

    float currentDelay = 0.0f;
    float delay = 0.0f;
    float state = 0.0f;
    int updateMethodIndex = 0;
    float duration = 0.0f;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isCompleted = false;
    bool isKilling = false;
    std::shared_ptr<const IEasingFunction> easeFunction;
    SimpleCallback tweenCompleted;
    Engine::Ref<Engine::GameObject> parentObject;
    std::vector<CallbackData> callbackData;

private:
    friend class TweensHolder;
    void RunTimeReachedCallbacks();

    int activeID = -1;
    bool isActive = false;
    TweensHolder* holder = nullptr;
};

}  // namespace Lumaris
