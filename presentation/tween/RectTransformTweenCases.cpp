/*
 * Starts tweens of a UI rectangle's anchored position and size, and implements the two cases whose
 * motion is more than a straight blend: one bends y with a curve, the other shakes around a
 * centre. The overloads taking a graphic resolve its rect transform with RectOf and forward to the
 * overload taking the rect. Both cases sample their start position in the constructor and ask
 * Target() for the rect again on each step, so a step with no target does nothing.
 */
#include "presentation/tween/RectTransformTweenCases.h"

#include "engine/math/Random.h"

namespace Lumaris {

using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;
using TweenCaseStart::Start;

namespace {

// Turns a null graphic into a null rect, so the graphic overloads need no check of their own and
// share the null handling of the rect overloads.
RectTransform* RectOf(Engine::Graphic* graphic) {
    return graphic ? graphic->rectTransform() : nullptr;
}

}  // namespace

RectTransformTweenCases::AnchoredPositionWithVerticalOffset::AnchoredPositionWithVerticalOffset(
    RectTransform* rect, const Vector2& result, Engine::AnimationCurve curve)
    : TweenCaseFunction(rect, result), verticalOffset(std::move(curve)) {
    // The position is read here, at the call, so a delay does not postpone the sampling.
    if (rect) {
        startValue = rect->anchoredPosition();
    }
}

void RectTransformTweenCases::AnchoredPositionWithVerticalOffset::Invoke(float) {
    if (RectTransform* rect = Target()) {
        // The curve is read at the raw state while the blend uses the eased one, so easing changes
        // how far y has travelled but not which curve point applies. With start (0, 0), result
        // (200, 100), raw state 0.5, a curve value of 1.5 and an eased state of 0.5, x is 200 *
        // 0.5 = 100 and y is (100 * 1.5 - 0) * 0.5 = 75.
        const float offset = verticalOffset.Evaluate(state);
        const float e = EasedState();
        rect->SetAnchoredPosition(Vector2(startValue.x + (resultValue.x - startValue.x) * e,
                                          startValue.y + (resultValue.y * offset - startValue.y) * e));
    }
}

void RectTransformTweenCases::AnchoredPositionWithVerticalOffset::DefaultComplete() {
    if (RectTransform* rect = Target()) {
        // Sets the plain result without the curve, so the final y is the requested one even when
        // the curve does not end at 1.
        rect->SetAnchoredPosition(resultValue);
    }
}

// The zero passed to the base is no destination: the motion is centred on startValue, taken from
// the rect here.
RectTransformTweenCases::Shake::Shake(RectTransform* rect, float shakeMagnitude)
    : TweenCaseFunction(rect, Vector2(0.0f)), magnitude(shakeMagnitude) {
    if (rect) {
        startValue = rect->anchoredPosition();
    }
}

void RectTransformTweenCases::Shake::Invoke(float) {
    if (RectTransform* rect = Target()) {
        // Each step offsets the stored start rather than the current position, so the random
        // offsets do not add up to a drift. The reach follows the eased state: for a magnitude of
        // 10 and an eased state of 0.5, the rect lies at most 5 units from its start.
        rect->SetAnchoredPosition(startValue + Engine::Random::insideUnitCircle() * magnitude * EasedState());
    }
}

void RectTransformTweenCases::Shake::DefaultComplete() {
    if (RectTransform* rect = Target()) {
        // Removes the last random offset; without this the rect would stay wherever the final step
        // put it.
        rect->SetAnchoredPosition(startValue);
    }
}

TweenHandle<RectTransformTweenCases::AnchoredPosition> RectTransformTweenCases::DOAnchoredPosition(
    RectTransform* rect, const Vector2& resultValue, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    return Start<AnchoredPosition>(rect, time, delay, unscaledTime, tweenType, resultValue);
}

TweenHandle<RectTransformTweenCases::AnchoredPosition> RectTransformTweenCases::DOAnchoredPosition(
    Engine::Graphic* graphic, const Vector2& resultValue, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    return DOAnchoredPosition(RectOf(graphic), resultValue, time, delay, unscaledTime, tweenType);
}

// Chosen by the Vector3 result; it runs a different case, which writes the 3D anchored position
// and so has its own handle type.
TweenHandle<RectTransformTweenCases::AnchoredPosition3D> RectTransformTweenCases::DOAnchoredPosition(
    RectTransform* rect, const Vector3& resultValue, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    return Start<AnchoredPosition3D>(rect, time, delay, unscaledTime, tweenType, resultValue);
}

TweenHandle<RectTransformTweenCases::AnchoredPosition3D> RectTransformTweenCases::DOAnchoredPosition(
    Engine::Graphic* graphic, const Vector3& resultValue, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    return DOAnchoredPosition(RectOf(graphic), resultValue, time, delay, unscaledTime, tweenType);
}

TweenHandle<RectTransformTweenCases::AnchoredPositionWithVerticalOffset>
RectTransformTweenCases::DOAnchoredPositionWithVerticalOffset(RectTransform* rect, const Vector2& resultValue,
                                                              const Engine::AnimationCurve& verticalOffset,
                                                              float time, float delay, bool unscaledTime,
                                                              UpdateMethod tweenType) {
    return Start<AnchoredPositionWithVerticalOffset>(rect, time, delay, unscaledTime, tweenType, resultValue,
                                                     verticalOffset);
}

TweenHandle<RectTransformTweenCases::AnchoredPositionWithVerticalOffset>
RectTransformTweenCases::DOAnchoredPositionWithVerticalOffset(Engine::Graphic* graphic,
                                                              const Vector2& resultValue,
                                                              const Engine::AnimationCurve& verticalOffset,
                                                              float time, float delay, bool unscaledTime,
                                                              UpdateMethod tweenType) {
    return DOAnchoredPositionWithVerticalOffset(RectOf(graphic), resultValue, verticalOffset, time, delay,
                                                unscaledTime, tweenType);
}

TweenHandle<RectTransformTweenCases::Shake> RectTransformTweenCases::DOAnchoredPositionShake(
    RectTransform* rect, float magnitude, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    return Start<Shake>(rect, time, delay, unscaledTime, tweenType, magnitude);
}

TweenHandle<RectTransformTweenCases::Shake> RectTransformTweenCases::DOAnchoredPositionShake(
    Engine::Graphic* graphic, float magnitude, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    return DOAnchoredPositionShake(RectOf(graphic), magnitude, time, delay, unscaledTime, tweenType);
}

TweenHandle<RectTransformTweenCases::SizeScale> RectTransformTweenCases::DOSizeScale(RectTransform* rect,
                                                                                     float multiplier,
                                                                                     float time, float delay,
                                                                                     bool unscaledTime,
                                                                                     UpdateMethod tweenType) {
    // Needed here because sizeDelta() is read from the rect before Start is even called.
    if (!rect) {
        return {};
    }
    // The factor becomes an absolute size once, at the call: a size delta of (100, 40) with a
    // multiplier of 1.5 gives (150, 60). A second call made halfway scales the size reached by
    // then, not the original one.
    return Start<SizeScale>(rect, time, delay, unscaledTime, tweenType, rect->sizeDelta() * multiplier);
}

TweenHandle<RectTransformTweenCases::SizeScale> RectTransformTweenCases::DOSizeScale(Engine::Graphic* graphic,
                                                                                     float multiplier,
                                                                                     float time, float delay,
                                                                                     bool unscaledTime,
                                                                                     UpdateMethod tweenType) {
    return DOSizeScale(RectOf(graphic), multiplier, time, delay, unscaledTime, tweenType);
}

TweenHandle<RectTransformTweenCases::SizeScale> RectTransformTweenCases::DOSize(RectTransform* rect,
                                                                                const Vector2& resultValue,
                                                                                float time, float delay,
                                                                                bool unscaledTime,
                                                                                UpdateMethod tweenType) {
    // Shares the SizeScale case with DOSizeScale; the two differ in how the target size is
    // obtained.
    return Start<SizeScale>(rect, time, delay, unscaledTime, tweenType, resultValue);
}

TweenHandle<RectTransformTweenCases::SizeScale> RectTransformTweenCases::DOSize(Engine::Graphic* graphic,
                                                                                const Vector2& resultValue,
                                                                                float time, float delay,
                                                                                bool unscaledTime,
                                                                                UpdateMethod tweenType) {
    return DOSize(RectOf(graphic), resultValue, time, delay, unscaledTime, tweenType);
}

}  // namespace Lumaris
