/*
 * Defines the tween cases for UI rectangles and the functions that start them. Three small
 * accessor structs name a target type, a value type and a static getter and setter; passing one to
 * ComponentValueCase gives a case for that property. The two cases with motion of their own derive
 * from TweenCaseFunction instead and override Invoke and DefaultComplete. The static functions
 * come in pairs, one for a rect transform and one for a graphic, and return a handle typed to the
 * case they start.
 */
#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "presentation/tween/ComponentValueCase.h"

namespace Lumaris {

// Tweens of UI rectangles. Every operation exists on a rect transform and on a graphic (then on the
// graphic's rect), and takes every argument explicitly.
class RectTransformTweenCases {
public:
    using RectTransform = Engine::RectTransform;
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

    // The functions are static, so no instance is needed. To tween another rect property, add a
    // struct of the same shape and derive a case from ComponentValueCase with it.
    struct AnchoredPositionAccess {
        using Target = RectTransform;
        using Value = Vector2;
        static Value Get(const Target& rect) { return rect.anchoredPosition(); }
        static void Set(Target& rect, const Value& value) { rect.SetAnchoredPosition(value); }
    };
    // Separate from the 2D accessor because the value type is fixed per struct; this one carries z
    // as well.
    struct AnchoredPosition3DAccess {
        using Target = RectTransform;
        using Value = Vector3;
        static Value Get(const Target& rect) { return rect.anchoredPosition3D(); }
        static void Set(Target& rect, const Value& value) { rect.SetAnchoredPosition3D(value); }
    };
    struct SizeDeltaAccess {
        using Target = RectTransform;
        using Value = Vector2;
        static Value Get(const Target& rect) { return rect.sizeDelta(); }
        static void Set(Target& rect, const Value& value) { rect.SetSizeDelta(value); }
    };

    // The using line inherits the base constructors; without it the class could not be built from
    // the arguments that Start passes on.
    class AnchoredPosition final : public ComponentValueCase<AnchoredPositionAccess> {
    public:
        using ComponentValueCase::ComponentValueCase;
    };
    class AnchoredPosition3D final : public ComponentValueCase<AnchoredPosition3DAccess> {
    public:
        using ComponentValueCase::ComponentValueCase;
    };
    // Works on absolute sizes: the multiplier of DOSizeScale is already applied when the case is
    // built, which lets DOSize use the same case.
    class SizeScale final : public ComponentValueCase<SizeDeltaAccess> {
    public:
        using ComponentValueCase::ComponentValueCase;
    };

    // x eases to the result; y eases to the result's y times the curve at the raw (uneased) state.
    class AnchoredPositionWithVerticalOffset final : public TweenCaseFunction<RectTransform, Vector2> {
    public:
        // Takes the curve by value and moves it into the member. A null rect is accepted, and then
        // no start position is read.
        AnchoredPositionWithVerticalOffset(RectTransform* rect, const Vector2& result,
                                           Engine::AnimationCurve verticalOffset);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        // Held by value, so the case does not depend on the caller's curve object outliving the
        // call.
        Engine::AnimationCurve verticalOffset;
    };

    // Random points inside the unit circle around the position at the call; ends where it began.
    class Shake final : public TweenCaseFunction<RectTransform, Vector2> {
    public:
        Shake(RectTransform* rect, float magnitude);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        // Radius of the shake, in anchored position units, at an eased state of 1; smaller states
        // shrink it in proportion.
        float magnitude;
    };

    // The type of `resultValue` selects the 2D or 3D case and the first argument selects rect or
    // graphic, so a literal nullptr as first argument is ambiguous and needs a typed pointer.
    static TweenHandle<AnchoredPosition> DOAnchoredPosition(RectTransform* rect, const Vector2& resultValue,
                                                            float time, float delay, bool unscaledTime,
                                                            UpdateMethod tweenType);
    static TweenHandle<AnchoredPosition> DOAnchoredPosition(Engine::Graphic* graphic,
                                                            const Vector2& resultValue, float time,
                                                            float delay, bool unscaledTime,
                                                            UpdateMethod tweenType);
    static TweenHandle<AnchoredPosition3D> DOAnchoredPosition(RectTransform* rect, const Vector3& resultValue,
                                                              float time, float delay, bool unscaledTime,
                                                              UpdateMethod tweenType);
    static TweenHandle<AnchoredPosition3D> DOAnchoredPosition(Engine::Graphic* graphic,
                                                              const Vector3& resultValue, float time,
                                                              float delay, bool unscaledTime,
                                                              UpdateMethod tweenType);
    static TweenHandle<AnchoredPositionWithVerticalOffset> DOAnchoredPositionWithVerticalOffset(
        RectTransform* rect, const Vector2& resultValue, const Engine::AnimationCurve& verticalOffset,
        float time, float delay, bool unscaledTime, UpdateMethod tweenType);
    static TweenHandle<AnchoredPositionWithVerticalOffset> DOAnchoredPositionWithVerticalOffset(
        Engine::Graphic* graphic, const Vector2& resultValue, const Engine::AnimationCurve& verticalOffset,
        float time, float delay, bool unscaledTime, UpdateMethod tweenType);
    // The start position is put back by DefaultComplete, not by Invoke, so the rect returns to it
    // only when completion runs.
    static TweenHandle<Shake> DOAnchoredPositionShake(RectTransform* rect, float magnitude, float time,
                                                      float delay, bool unscaledTime, UpdateMethod tweenType);
    static TweenHandle<Shake> DOAnchoredPositionShake(Engine::Graphic* graphic, float magnitude, float time,
                                                      float delay, bool unscaledTime, UpdateMethod tweenType);
    // To the size delta at the call times `multiplier`.
    static TweenHandle<SizeScale> DOSizeScale(RectTransform* rect, float multiplier, float time, float delay,
                                              bool unscaledTime, UpdateMethod tweenType);
    static TweenHandle<SizeScale> DOSizeScale(Engine::Graphic* graphic, float multiplier, float time,
                                              float delay, bool unscaledTime, UpdateMethod tweenType);
    // `resultValue` is the size delta to reach, not a factor.
    static TweenHandle<SizeScale> DOSize(RectTransform* rect, const Vector2& resultValue, float time,
                                         float delay, bool unscaledTime, UpdateMethod tweenType);
    static TweenHandle<SizeScale> DOSize(Engine::Graphic* graphic, const Vector2& resultValue, float time,
                                         float delay, bool unscaledTime, UpdateMethod tweenType);
};

}  // namespace Lumaris
