#include "core/tween/TweenCase.h"

#include <algorithm>

#include "core/tween/AnimationCurveEasingFunction.h"
#include "core/tween/Tween.h"
#include "core/tween/TweensHolder.h"

namespace Lumaris {

TweenCase::TweenCase() : easeFunction(Ease::GetFunction(Ease::Type::Linear)) {}

TweenCase& TweenCase::StartTween() {
    Tween::AddTween(shared_from_this());
    return *this;
}

TweenCase& TweenCase::SetDelay(float value) {
    delay = value;
    currentDelay = 0.0f;
    return *this;
}

TweenCase& TweenCase::SetDuration(float value) {
    duration = value;
    return *this;
}

TweenCase& TweenCase::SetUnscaledMode(bool unscaled) {
    isUnscaled = unscaled;
    return *this;
}

TweenCase& TweenCase::SetUpdateMethod(Lumaris::UpdateMethod method) {
    // A running case stays with the holder that runs it.
    if (!holder) {
        updateMethodIndex = static_cast<int>(method);
    }
    return *this;
}

TweenCase& TweenCase::SetEasing(Ease::Type type) {
    easeFunction = Ease::GetFunction(type);
    return *this;
}

TweenCase& TweenCase::SetCurveEasing(const Engine::AnimationCurve& curve) {
    easeFunction = std::make_shared<AnimationCurveEasingFunction>(curve);
    return *this;
}

TweenCase& TweenCase::SetCustomEasing(std::shared_ptr<const IEasingFunction> function) {
    if (function) {
        easeFunction = std::move(function);
    }
    return *this;
}

TweenCase& TweenCase::OnComplete(std::function<void()> callback) {
    if (callback) {
        tweenCompleted.Add(std::move(callback));
    }
    return *this;
}

TweenCase& TweenCase::OnTimeReached(float t, std::function<void()> callback) {
    callbackData.push_back(CallbackData{t, std::move(callback)});
    return *this;
}

TweenCase& TweenCase::Kill() {
    if (!isKilling) {
        isActive = false;
        isKilling = true;
        if (holder) {
            holder->MarkForKilling(*this);  // the holder releases the callbacks when the case leaves
        } else {
            ReleaseCallbacks();  // not running, so none of its callbacks is running either
        }
    }
    return *this;
}

void TweenCase::ReleaseCallbacks() {
    tweenCompleted.Clear();
    callbackData.clear();
}

TweenCase& TweenCase::Complete() {
    isPaused = false;
    state = 1.0f;
    isCompleted = true;
    return *this;
}

TweenCase& TweenCase::Pause() {
    isPaused = true;
    return *this;
}

TweenCase& TweenCase::Resume() {
    isPaused = false;
    return *this;
}

TweenCase& TweenCase::Reset() {
    state = 0.0f;
    return *this;
}

void TweenCase::InvokeCompleteEvent() {
    if (!tweenCompleted.IsEmpty()) {
        tweenCompleted.Invoke();
    }
}

void TweenCase::UpdateState(float deltaTime) {
    // A zero (or negative) duration completes in the first step, whatever the step time.
    const float progress = duration > 0.0f ? std::min(deltaTime / duration, 1.0f) : 1.0f;
    state += progress;
    if (state >= 1.0f) {
        // The completing step interpolates at exactly 1: easings are not defined far beyond it.
        state = 1.0f;
        isCompleted = true;
        return;
    }
    RunTimeReachedCallbacks();
}

void TweenCase::RunTimeReachedCallbacks() {
    for (std::size_t index = 0; index < callbackData.size();) {
        if (state < callbackData[index].t) {
            ++index;
            continue;
        }
        // Taken out first: the callback may add thresholds of its own.
        std::function<void()> callback = std::move(callbackData[index].callback);
        callbackData.erase(callbackData.begin() + static_cast<std::ptrdiff_t>(index));
        if (callback) {
            callback();
        }
    }
}

}  // namespace Lumaris
