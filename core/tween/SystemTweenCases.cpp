/*
 * Carries out the steps and the endings of the targetless cases, with every callback tested first
 * because it can be empty.
 */
#include "core/tween/SystemTweenCases.h"

namespace Lumaris {

void SystemTweenCases::Condition::Invoke(float) {
    if (callback) {
        callback(*this);
    }
}

void SystemTweenCases::NextFrame::Invoke(float) {
    --framesOffset;
    // Counted down before the test, so a count of 1, 0 or less completes in the first step.
    if (framesOffset <= 0) {
        Complete();
    }
}

void SystemTweenCases::NextFrame::DefaultComplete() {
    if (callback) {
        callback();
    }
}

void SystemTweenCases::Float::Invoke(float) {
    if (callback) {
        callback(startValue + (resultValue - startValue) * EasedState());
    }
}

void SystemTweenCases::Float::DefaultComplete() {
    if (callback) {
        // Passes the exact result, free of rounding and of the easing's end value.
        callback(resultValue);
    }
}

void SystemTweenCases::ColorCase::Invoke(float) {
    if (callback) {
        callback(Engine::Color::LerpUnclamped(startValue, resultValue, EasedState()));
    }
}

void SystemTweenCases::ColorCase::DefaultComplete() {
    if (callback) {
        callback(resultValue);
    }
}

void SystemTweenCases::AsyncOperationTweenCase::Invoke(float) {
    if (Progress() >= 1.0f) {
        Complete();
    }
}

}  // namespace Lumaris
