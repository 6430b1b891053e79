/*
 * Moves, turns and scales engine transforms over time through tween cases that static functions
 * create and start. For plain values, a small accessor type says how to read and write one
 * property, and TransformValueCase does the rest: it reads the start value when constructed,
 * writes a blend of start and result in each Invoke, and writes the exact result in
 * DefaultComplete. A macro turns each accessor into a named case class, so that every handle type
 * tells which property it drives. Motions that need more state, such as curves, following, shaking
 * and two-phase scaling, are classes of their own on the same base.
 */
#pragma once

#include "core/tween/Ease.h"
#include "core/tween/TweenCaseFunction.h"
#include "core/tween/TweenHandle.h"
#include "core/tween/UpdateMethod.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Lumaris {

// How one transform value is read and written. Single-axis forms write back the current values of the
// other axes in every step, so other code may move those axes meanwhile.
namespace TransformAccess {

using Engine::Transform;
using Engine::Vector3;

// An accessor supplies three things that TransformValueCase relies on: the type Value, a static
// Get and a static Set. Value must also have a matching Lerp overload below, or the case does not
// compile.
struct WorldPosition {
    using Value = Vector3;
    static Value Get(const Transform& t) { return t.position(); }
    static void Set(Transform& t, const Value& v) { t.SetPosition(v); }
};

// Axis is used directly as a vector index, so it must be 0, 1 or 2 for x, y or z.
template <int Axis>
struct WorldPositionAxis {
    using Value = float;
    static Value Get(const Transform& t) { return t.position()[Axis]; }
    static void Set(Transform& t, Value v) {
        // The full vector is read afresh in each call because the transform is set as a whole.
        // With the position at (1, 5, 2), Axis 0 and v = 3, this writes (3, 5, 2). Keeping a
        // vector from an earlier step instead would undo what other code did to y and z.
        Vector3 position = t.position();
        position[Axis] = v;
        // The axis is a world axis: under a rotated parent, changing one world component can
        // change several local ones, so this does not mix freely with a tween of a local axis.
        t.SetPosition(position);
    }
};

// Relative to the parent, so a parent that moves during the tween carries the object along and the
// end point moves with it.
struct LocalPosition {
    using Value = Vector3;
    static Value Get(const Transform& t) { return t.localPosition(); }
    static void Set(Transform& t, const Value& v) { t.SetLocalPosition(v); }
};

// Same read, change one component, write back scheme as the world version, but the axis is the
// parent's, which points elsewhere in the world when the parent is rotated.
template <int Axis>
struct LocalPositionAxis {
    using Value = float;
    static Value Get(const Transform& t) { return t.localPosition()[Axis]; }
    static void Set(Transform& t, Value v) {
        Vector3 position = t.localPosition();
        position[Axis] = v;
        t.SetLocalPosition(position);
    }
};

// Scale is handled in local space only, so the visible size still depends on the scale of the
// parents.
struct LocalScale {
    using Value = Vector3;
    static Value Get(const Transform& t) { return t.localScale(); }
    static void Set(Transform& t, const Value& v) { t.SetLocalScale(v); }
};

// Since each write keeps the other two components, x and y can be tweened at once by two cases,
// for example to squash one while stretching the other.
template <int Axis>
struct LocalScaleAxis {
    using Value = float;
    static Value Get(const Transform& t) { return t.localScale()[Axis]; }
    static void Set(Transform& t, Value v) {
        Vector3 scale = t.localScale();
        scale[Axis] = v;
        t.SetLocalScale(scale);
    }
};

// Per component, with no wrap-around: 350 to 10 turns back through 180.
struct WorldEuler {
    using Value = Vector3;
    // The start is whatever angles the transform reports, which need not be the ones last set.
    // Because the blend is plain arithmetic, a result outside the usual range sets the direction:
    // from 350, a result of 370 covers 20 degrees forwards, while 10 covers 340 degrees backwards.
    static Value Get(const Transform& t) { return t.eulerAngles(); }
    static void Set(Transform& t, const Value& v) { t.SetEulerAngles(v); }
};

// Blends whole rotations, so the jump between 360 and 0 degrees that affects WorldEuler plays no
// part here. A quaternion can't express more than one full turn, though, so spins of several turns
// need another case.
struct WorldRotation {
    using Value = Engine::Quaternion;
    static Value Get(const Transform& t) { return t.rotation(); }
    static void Set(Transform& t, const Value& v) { t.SetRotation(v); }
};

// The rotation is relative to the parent, so a turning parent adds its own motion to the tween.
struct LocalRotation {
    using Value = Engine::Quaternion;
    static Value Get(const Transform& t) { return t.localRotation(); }
    static void Set(Transform& t, const Value& v) { t.SetLocalRotation(v); }
};

// Unclamped, so overshooting easings overshoot the value.
inline float Lerp(float a, float b, float e) {
    // With a = 2 and b = 6, e = 0.5 gives 4 and e = 1.1 gives 6.4. At e = 1 rounding can leave the
    // sum slightly off b, which is one reason completion writes the result directly.
    return a + (b - a) * e;
}
// One e serves all three components, so the value travels along the straight line through a and b.
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float e) {
    return a + (b - a) * e;
}
// Quaternions go through the engine's own function instead of the component formula above, as they
// have to stay valid rotations.
inline Engine::Quaternion Lerp(const Engine::Quaternion& a, const Engine::Quaternion& b, float e) {
    return Engine::Quaternions::LerpUnclamped(a, b, e);
}

}  // namespace TransformAccess

// A transform value eased from the value at the call (not at the end of the delay) to the result.
template <typename Access>
class TransformValueCase : public TweenCaseFunction<Engine::Transform, typename Access::Value> {
public:
    using Base = TweenCaseFunction<Engine::Transform, typename Access::Value>;

    // The start is captured here and not refreshed later. If other code moves the object from 0 to
    // 3 during a delay, a tween to 10 still begins from 0, so its first step pulls the object
    // back.
    TransformValueCase(Engine::Transform* transform, typename Access::Value result)
        : Base(transform, result) {
        // Get takes a reference, so a null transform must not reach it. In that case the start
        // value is simply not assigned here.
        if (transform) {
            this->startValue = Access::Get(*transform);
        }
    }

    // The time step is ignored: the written value depends only on the stored start, the result and
    // the eased state. Steps therefore don't accumulate errors, and the path is the same at any
    // frame rate. Whatever else writes the same property in between is overwritten.
    void Invoke(float) override {
        if (Engine::Transform* transform = this->Target()) {
            // Access::Value selects the overload of Lerp. Because the name is qualified, the
            // compiler only considers overloads declared before this template, so an overload for
            // a new value type has to go above it.
            Access::Set(*transform,
                        TransformAccess::Lerp(this->startValue, this->resultValue, this->EasedState()));
        }
    }

    // Writes the result without going through Lerp, so the final value is exact even if rounding,
    // or an easing that doesn't finish at 1, would leave the last step elsewhere. It also works
    // when called early, jumping straight to the end.
    void DefaultComplete() override {
        if (Engine::Transform* transform = this->Target()) {
            Access::Set(*transform, this->resultValue);
        }
    }
};

// Tweens of a component's transform. Every operation takes the component first, then its own values,
// then time, delay, unscaled time and the pass; it creates the case, starts it and returns its handle
// (empty for a null component).
class TransformTweenCases {
public:
    using Transform = Engine::Transform;
    using Vector3 = Engine::Vector3;
    using Quaternion = Engine::Quaternion;

    // Selects how LookAt2D orients the object. The numbers are not axis indices: Up is 0 here,
    // whereas index 0 in the accessors above means x.
    enum class LookAtType { Up = 0, Right = 1, Forward = 2 };

// Defines a real class rather than an alias, so that each name is a distinct type for TweenHandle.
// The inherited constructor takes the transform and the result. The closing semicolon comes from
// the place of use. An accessor with two template arguments would need an alias first, since the
// preprocessor splits macro arguments at a comma inside angle brackets.
#define LUMARIS_TRANSFORM_VALUE_CASE(Name, Access)            \
    class Name final : public TransformValueCase<Access> {    \
    public:                                                   \
        using TransformValueCase<Access>::TransformValueCase; \
    }
    LUMARIS_TRANSFORM_VALUE_CASE(Position, TransformAccess::WorldPosition);
    LUMARIS_TRANSFORM_VALUE_CASE(PositionX, TransformAccess::WorldPositionAxis<0>);
    LUMARIS_TRANSFORM_VALUE_CASE(PositionY, TransformAccess::WorldPositionAxis<1>);
    LUMARIS_TRANSFORM_VALUE_CASE(PositionZ, TransformAccess::WorldPositionAxis<2>);
    LUMARIS_TRANSFORM_VALUE_CASE(LocalMove, TransformAccess::LocalPosition);
    LUMARIS_TRANSFORM_VALUE_CASE(LocalPositionX, TransformAccess::LocalPositionAxis<0>);
    LUMARIS_TRANSFORM_VALUE_CASE(LocalPositionY, TransformAccess::LocalPositionAxis<1>);
    LUMARIS_TRANSFORM_VALUE_CASE(LocalPositionZ, TransformAccess::LocalPositionAxis<2>);
    // The Scale cases use the local scale although their names don't say so.
    LUMARIS_TRANSFORM_VALUE_CASE(Scale, TransformAccess::LocalScale);
    LUMARIS_TRANSFORM_VALUE_CASE(ScaleX, TransformAccess::LocalScaleAxis<0>);
    LUMARIS_TRANSFORM_VALUE_CASE(ScaleY, TransformAccess::LocalScaleAxis<1>);
    LUMARIS_TRANSFORM_VALUE_CASE(ScaleZ, TransformAccess::LocalScaleAxis<2>);
    // Takes euler angles in world space and shares WorldEuler's per-component path; the next two
    // cases blend quaternions instead.
    LUMARIS_TRANSFORM_VALUE_CASE(RotateAngle, TransformAccess::WorldEuler);
    LUMARIS_TRANSFORM_VALUE_CASE(RotateQuaternion, TransformAccess::WorldRotation);
    LUMARIS_TRANSFORM_VALUE_CASE(LocalRotate, TransformAccess::LocalRotation);
#undef LUMARIS_TRANSFORM_VALUE_CASE

    // World x and z; y stays whatever it is in each step.
    class PositionXZ final : public TweenCaseFunction<Transform, Engine::Vector2> {
    public:
        // The end values have no default initialiser, so the constructor must set both before any
        // step reads them.
        PositionXZ(Transform* transform, float x, float z);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        float resultValueX;
        float resultValueZ;
        float startValueX = 0.0f;
        float startValueZ = 0.0f;
        float intepolatedState = 0.0f;
    };

    // Rotates in local space by rotationVector degrees per second of scaled frame time; no end value.
    class RotateConstant final : public TweenCaseFunction<Transform, Vector3> {
    public:
        // A vector of (0, 90, 0) turns the object 180 degrees about its local y axis in two
        // seconds of scaled time, and half that when the time scale is 0.5.
        RotateConstant(Transform* transform, const Vector3& rotationVector);
        void Invoke(float deltaTime) override;
        // Empty because there is no end rotation to jump to: completing the tween early leaves the
        // object at the angle reached so far.
        void DefaultComplete() override {}
    };

    // A scale pop: start, then first over firstTime, then second over secondTime, each with its own
    // easing (the case's own easing has no effect).
    class PushScale final : public TweenCaseFunction<Transform, Vector3> {
    public:
        // The two times add up: with firstTime 0.1 and secondTime 0.3 the pop lasts 0.4 seconds
        // and reaches first after a quarter of it. The scale stays at second afterwards, so pass
        // the original scale there if the object should return to it.
        PushScale(Transform* transform, const Vector3& first, const Vector3& second, float firstTime,
                  float secondTime, Ease::Type firstEasing, Ease::Type secondEasing);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        Vector3 firstScaleValue;
        Vector3 secondScaleValue;
        float firstTime;
        float secondTime;
        Ease::Type firstScaleEasing;
        Ease::Type secondScaleEasing;
        float relativeState = 0.0f;
    };

    // Uniform scale from min up to max and back within `time`; ends at min.
    class PingPongScale final : public TweenCaseFunction<Transform, float> {
    public:
        // The transform's own scale is not the starting point, so an object whose scale differs
        // from minValue jumps at the start. The given time covers both halves: 0.4 means out and
        // back in 0.4 seconds, not 0.4 each way.
        PingPongScale(Transform* transform, float minValue, float maxValue, float time,
                      Ease::Type positiveEasing, Ease::Type negativeEasing);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        float minValue;
        float maxValue;
        float totalTime = 0.0f;
        float halfTime;
        float tempScaleValue = 0.0f;
        bool direction = true;
        // Shared ownership keeps the easing object alive for as long as the case holds it.
        std::shared_ptr<const IEasingFunction> negativeEaseFunction;
    };

    // World position along a quadratic (one control point) or cubic (two) curve to the result.
    class BezierPosition final : public TweenCaseFunction<Transform, Vector3> {
    public:
        // The curve is pulled towards the control point but doesn't normally pass through it.
        // Halfway, a quadratic curve weighs start, control and end by 1/4, 1/2 and 1/4, so with
        // both ends at height 0 and the control point at height 4 it peaks at 2.
        BezierPosition(Transform* transform, const Vector3& result, const Vector3& controlPoint1);
        // The first control point shapes the departure and the second the arrival, so swapping
        // them gives a different curve. Halfway, the weights are 1/8, 3/8, 3/8 and 1/8.
        BezierPosition(Transform* transform, const Vector3& result, const Vector3& controlPoint1,
                       const Vector3& controlPoint2);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        Vector3 controlPoint1;
        // Meaningful only for the cubic form. In a quadratic case the zero is a filler and must
        // not be taken for a point at the origin.
        Vector3 controlPoint2{0.0f};
        // Has no default, so each constructor has to set it.
        bool isQuadratic;
    };

    // A quadratic curve whose end point is the target's current position in every step.
    class BezierFollow final : public TweenCaseFunction<Transform, Vector3> {
    public:
        // The first argument is the transform that moves and the second the one it heads for. As
        // the end point is read again in every step, the path bends when the target moves, and the
        // object's speed changes with it.
        BezierFollow(Transform* transform, Transform* target, float upOffset, float rightOffset,
                     float forwardOffset);
        bool Validate() override;
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        Vector3 startPosition;
        Engine::Ref<Transform> toTransform;
        Vector3 keyPoint1;
        Vector3 keyPoint2{0.0f};
        float upOffset;
        float rightOffset;
        float forwardOffset;
        bool isQuadratic = true;
    };

    // Moves towards a target at a speed until within the minimum distance; runs until then.
    class Follow final : public TweenCaseFunction<Transform, Vector3> {
    public:
        // Two transforms are involved: the base class's Target() is the one being moved, while the
        // member named target is the one being followed. Keep them apart when changing this class.
        Follow(Transform* transform, Transform* target, float speed, float minimumDistance);
        bool Validate() override;
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        Engine::Ref<Transform> target;
        // The square of the constructor's minimumDistance, so 3 is held as 9. Compare it with a
        // squared length, never with a plain one.
        float minimumDistanceSqr;
        float speed;
    };

    // Turns from the rotation at the call to look at a point from the position at the call.
    class LookAt final : public TweenCaseFunction<Transform, Vector3> {
    public:
        // Both rotations are fixed from the start, so an object that moves while turning ends up
        // facing along the old line of sight and not exactly at the point.
        LookAt(Transform* transform, const Vector3& point);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        Quaternion startRotation;
        Quaternion lookRotation;
    };

    // Turns about z only, towards a point in the xy plane; ends with a full look at the point.
    class LookAt2D final : public TweenCaseFunction<Transform, Vector3> {
    public:
        // The steps change only the z angle, but the final full look can alter the other angles
        // too, so the last frame may differ visibly from the one before when the point lies off
        // the plane.
        LookAt2D(Transform* transform, const Vector3& point, LookAtType type);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        LookAtType type;
        float startZ = 0.0f;
        float rotationZ;
    };

    // Random offsets around the position at the call, scaled by the eased state; ends where it began.
    class Shake final : public TweenCaseFunction<Transform, Vector3> {
    public:
        // Since the offsets are taken from the position at the call, other code that moves the
        // object during the shake has its changes overwritten. The eased state scales the offset:
        // at 0.5, a magnitude of 2 acts as 1.
        Shake(Transform* transform, float magnitude);
        void Invoke(float deltaTime) override;
        void DefaultComplete() override;

    private:
        float magnitude;
    };

    // The argument type chooses the path as well as the form: angles are blended one by one, and
    // the quaternion overload blends the whole rotation.
    static TweenHandle<RotateAngle> DORotate(Engine::Component* component, const Vector3& eulerDegrees,
                                             float time, float delay = 0.0f, bool unscaledTime = false,
                                             UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<RotateQuaternion> DORotate(Engine::Component* component, const Quaternion& rotation,
                                                  float time, float delay = 0.0f, bool unscaledTime = false,
                                                  UpdateMethod tweenType = UpdateMethod::PerFrame);
    // This overload really is local, unlike the vector one below. Under a parent turned by 90
    // degrees, an identity quaternion ends aligned with the parent, while a zero vector ends
    // aligned with the world.
    static TweenHandle<LocalRotate> DOLocalRotate(Engine::Component* component, const Quaternion& rotation,
                                                  float time, float delay = 0.0f, bool unscaledTime = false,
                                                  UpdateMethod tweenType = UpdateMethod::PerFrame);
    // Changes the world euler angles, exactly as DORotate with a vector.
    static TweenHandle<RotateAngle> DOLocalRotate(Engine::Component* component, const Vector3& eulerDegrees,
                                                  float time, float delay = 0.0f, bool unscaledTime = false,
                                                  UpdateMethod tweenType = UpdateMethod::PerFrame);
    // The time only limits how long the turning lasts; the speed comes from the vector, so a
    // longer time means a larger total angle.
    static TweenHandle<RotateConstant> DORotateConstant(Engine::Component* component,
                                                        const Vector3& rotationVector, float time,
                                                        float delay = 0.0f, bool unscaledTime = false,
                                                        UpdateMethod tweenType = UpdateMethod::PerFrame);

    static TweenHandle<Position> DOMove(Engine::Component* component, const Vector3& resultValue, float time,
                                        float delay = 0.0f, bool unscaledTime = false,
                                        UpdateMethod tweenType = UpdateMethod::PerFrame);
    // To the other transform's position at the call.
    static TweenHandle<Position> DOMove(Engine::Component* component, const Transform* target, float time,
                                        float delay = 0.0f, bool unscaledTime = false,
                                        UpdateMethod tweenType = UpdateMethod::PerFrame);
    // The three single-axis moves can run together on one component, each with its own time and
    // delay, because each leaves the other axes alone. Two on the same axis would overwrite each
    // other.
    static TweenHandle<PositionX> DOMoveX(Engine::Component* component, float resultValue, float time,
                                          float delay = 0.0f, bool unscaledTime = false,
                                          UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<PositionY> DOMoveY(Engine::Component* component, float resultValue, float time,
                                          float delay = 0.0f, bool unscaledTime = false,
                                          UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<PositionZ> DOMoveZ(Engine::Component* component, float resultValue, float time,
                                          float delay = 0.0f, bool unscaledTime = false,
                                          UpdateMethod tweenType = UpdateMethod::PerFrame);
    // Leaves y free, so a separate DOMoveY can add a hop to a move across the ground.
    static TweenHandle<PositionXZ> DOMoveXZ(Engine::Component* component, float x, float z, float time,
                                            float delay = 0.0f, bool unscaledTime = false,
                                            UpdateMethod tweenType = UpdateMethod::PerFrame);
    // The result is in the parent's space, so the same vector means a different world position
    // under another parent.
    static TweenHandle<LocalMove> DOLocalMove(Engine::Component* component, const Vector3& resultValue,
                                              float time, float delay = 0.0f, bool unscaledTime = false,
                                              UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<LocalPositionX> DOLocalMoveX(Engine::Component* component, float resultValue,
                                                    float time, float delay = 0.0f, bool unscaledTime = false,
                                                    UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<LocalPositionY> DOLocalMoveY(Engine::Component* component, float resultValue,
                                                    float time, float delay = 0.0f, bool unscaledTime = false,
                                                    UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<LocalPositionZ> DOLocalMoveZ(Engine::Component* component, float resultValue,
                                                    float time, float delay = 0.0f, bool unscaledTime = false,
                                                    UpdateMethod tweenType = UpdateMethod::PerFrame);

    static TweenHandle<Scale> DOScale(Engine::Component* component, const Vector3& resultValue, float time,
                                      float delay = 0.0f, bool unscaledTime = false,
                                      UpdateMethod tweenType = UpdateMethod::PerFrame);
    // One factor for all three axes: 2 stands for (2, 2, 2), replacing any uneven scale the object
    // had.
    static TweenHandle<Scale> DOScale(Engine::Component* component, float resultValue, float time,
                                      float delay = 0.0f, bool unscaledTime = false,
                                      UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<ScaleX> DOScaleX(Engine::Component* component, float resultValue, float time,
                                        float delay = 0.0f, bool unscaledTime = false,
                                        UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<ScaleY> DOScaleY(Engine::Component* component, float resultValue, float time,
                                        float delay = 0.0f, bool unscaledTime = false,
                                        UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<ScaleZ> DOScaleZ(Engine::Component* component, float resultValue, float time,
                                        float delay = 0.0f, bool unscaledTime = false,
                                        UpdateMethod tweenType = UpdateMethod::PerFrame);
    // There is no single time argument, as the length follows from the two phase times. The delay
    // comes after the easings, so setting it means spelling out both easings as well.
    static TweenHandle<PushScale> DOPushScale(Engine::Component* component, const Vector3& firstScale,
                                              const Vector3& secondScale, float firstScaleTime,
                                              float secondScaleTime,
                                              Ease::Type firstScaleEasing = Ease::Type::Linear,
                                              Ease::Type secondScaleEasing = Ease::Type::Linear,
                                              float delay = 0.0f, bool unscaledTime = false,
                                              UpdateMethod tweenType = UpdateMethod::PerFrame);
    // Takes four floats in a row, scales first and then times, so the compiler won't notice if
    // they are swapped.
    static TweenHandle<PushScale> DOPushScale(Engine::Component* component, float firstScale,
                                              float secondScale, float firstScaleTime, float secondScaleTime,
                                              Ease::Type firstScaleEasing = Ease::Type::Linear,
                                              Ease::Type secondScaleEasing = Ease::Type::Linear,
                                              float delay = 0.0f, bool unscaledTime = false,
                                              UpdateMethod tweenType = UpdateMethod::PerFrame);
    // Always on the per-frame pass.
    static TweenHandle<PingPongScale> DOPingPongScale(Engine::Component* component, float minValue,
                                                      float maxValue, float time,
                                                      Ease::Type positiveScaleEasing,
                                                      Ease::Type negativeScaleEasing, float delay = 0.0f,
                                                      bool unscaledTime = false);

    // The control point sits halfway along the way, moved by the offsets (up along world up, right
    // across the way, forward along it); computed once, at the call.
    static TweenHandle<BezierPosition> DOBezierMove(Engine::Component* component, const Vector3& resultValue,
                                                    float upOffset, float rightOffset, float forwardOffset,
                                                    float time, float delay = 0.0f, bool unscaledTime = false,
                                                    UpdateMethod tweenType = UpdateMethod::PerFrame);
    // The control point is a world position, not an offset from the path. Passing three floats in
    // its place selects the offset overload above.
    static TweenHandle<BezierPosition> DOBezierMove(Engine::Component* component, const Vector3& resultValue,
                                                    const Vector3& controlPoint1, float time,
                                                    float delay = 0.0f, bool unscaledTime = false,
                                                    UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<BezierPosition> DOBezierMove(Engine::Component* component, const Vector3& resultValue,
                                                    const Vector3& controlPoint1,
                                                    const Vector3& controlPoint2, float time,
                                                    float delay = 0.0f, bool unscaledTime = false,
                                                    UpdateMethod tweenType = UpdateMethod::PerFrame);
    // Needs the target as a transform and not as a point, since its position is read throughout
    // the move.
    static TweenHandle<BezierFollow> DOBezierFollow(Engine::Component* component, Transform* target,
                                                    float upOffset, float rightOffset, float forwardOffset,
                                                    float time, float delay = 0.0f, bool unscaledTime = false,
                                                    UpdateMethod tweenType = UpdateMethod::PerFrame);
    // Has no time argument, because the distance and speed decide when it ends; a target that
    // keeps moving away at the same speed or faster is never reached. Unlike in the other
    // operations, the delay has no default and must be given.
    static TweenHandle<Follow> DoFollow(Engine::Component* component, Transform* target, float speed,
                                        float minimumDistance, float delay, bool unscaledTime = false,
                                        UpdateMethod tweenType = UpdateMethod::PerFrame);
    // The point is a plain value, so an object that moves after the call is not tracked.
    static TweenHandle<LookAt> DOLookAt(Engine::Component* component, const Vector3& point, float time,
                                        float delay = 0.0f, bool unscaledTime = false,
                                        UpdateMethod tweenType = UpdateMethod::PerFrame);
    static TweenHandle<LookAt2D> DOLookAt2D(Engine::Component* component, const Vector3& point,
                                            LookAtType type, float time, float delay = 0.0f,
                                            bool unscaledTime = false,
                                            UpdateMethod tweenType = UpdateMethod::PerFrame);
    // The magnitude is a distance in world units and comes before the time; both are floats, so
    // mind the order.
    static TweenHandle<Shake> DOShake(Engine::Component* component, float magnitude, float time,
                                      float delay = 0.0f, bool unscaledTime = false,
                                      UpdateMethod tweenType = UpdateMethod::PerFrame);
};

}  // namespace Lumaris
