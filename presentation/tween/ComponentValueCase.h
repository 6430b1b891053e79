#pragma once

#include <memory>
#include <utility>

#include "core/tween/Tween.h"
#include "core/tween/TweenCaseFunction.h"
#include "core/tween/TweenHandle.h"
#include "core/tween/UpdateMethod.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Types.h"

namespace Lumaris {

// Unclamped interpolation of the value kinds the families animate, so overshooting easings overshoot.
namespace TweenLerp {

inline float Lerp(float a, float b, float e) {
    return a + (b - a) * e;
}
inline Engine::Vector2 Lerp(const Engine::Vector2& a, const Engine::Vector2& b, float e) {
    return a + (b - a) * e;
}
inline Engine::Vector3 Lerp(const Engine::Vector3& a, const Engine::Vector3& b, float e) {
    return a + (b - a) * e;
}
// Whole numbers truncate towards zero: 10 to 13 reads 10, 10, 11, 12, 13 across quarter steps.
inline int Lerp(int a, int b, float e) {
    return Engine::Mathf::TruncateToInt(static_cast<float>(a) + static_cast<float>(b - a) * e);
}
inline Engine::Color Lerp(const Engine::Color& a, const Engine::Color& b, float e) {
    return Engine::Color::LerpUnclamped(a, b, e);
}

}  // namespace TweenLerp

// One value of one component eased from the value at the call (not at the end of the delay) to the
// result. `Access` names the component (`Target`), the value type (`Value`) and how it is read and
// written; alpha accesses write only the alpha and keep the current red, green and blue.
template <typename Access>
class ComponentValueCase : public TweenCaseFunction<typename Access::Target, typename Access::Value> {
public:
    using TargetType = typename Access::Target;
    using Value = typename Access::Value;
    using Base = TweenCaseFunction<TargetType, Value>;

    ComponentValueCase(TargetType* target, Value result) : Base(target, std::move(result)) {
        if (target) {
            this->startValue = Access::Get(*target);
        }
    }

    void Invoke(float) override {
        if (TargetType* target = this->Target()) {
            Access::Set(*target, TweenLerp::Lerp(this->startValue, this->resultValue, this->EasedState()));
        }
    }

    void DefaultComplete() override {
        if (TargetType* target = this->Target()) {
            Access::Set(*target, this->resultValue);
        }
    }
};

namespace TweenCaseStart {

// The common tail of every family operation: the case's timing, then start it. A missing target gives
// an empty handle.
template <typename TCase, typename TTarget, typename... Args>
TweenHandle<TCase> Start(TTarget* target, float time, float delay, bool unscaledTime, UpdateMethod tweenType,
                         Args&&... args) {
    if (!target) {
        return {};
    }
    auto tweenCase = std::make_shared<TCase>(target, std::forward<Args>(args)...);
    tweenCase->SetDelay(delay).SetDuration(time).SetUpdateMethod(tweenType).SetUnscaledMode(unscaledTime);
    return Tween::StartTween(std::move(tweenCase));
}

}  // namespace TweenCaseStart

}  // namespace Lumaris
