/*
 * Moves, turns and scales transforms over time. A creation operation finds the component's
 * transform, builds a case through Start, which sets the timing and hands it to the tween engine,
 * and returns a handle that is empty when the component or a needed target is null. Constructors
 * that need a starting value read it right then, before any delay has run. Afterwards Invoke
 * places the transform for the current step, and DefaultComplete writes the final state. Both
 * fetch the transform anew through Target() and do nothing when it is gone.
 */
#include "core/tween/TransformTweenCases.h"

#include <cmath>
#include <limits>

#include "core/tween/Tween.h"
#include "engine/math/Bezier.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/Time.h"

namespace Lumaris {
namespace {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

// Lets the operations accept a null component and test just the transform that comes back.
Transform* TransformOf(Engine::Component* component) {
    return component ? component->transform() : nullptr;
}

// The common tail of every operation: the case's timing, then start it. A missing component gives an
// empty handle.
template <typename TCase, typename... Args>
TweenHandle<TCase> Start(Engine::Component* component, float time, float delay, bool unscaledTime,
                         UpdateMethod tweenType, Args&&... args) {
    // Tested before the case is built, so a constructor called from here gets a transform that is
    // not null.
    Transform* transform = TransformOf(component);
    if (!transform) {
        return {};
    }
    // The remaining arguments go to the case's constructor after the transform, in the order they
    // were given. The constructor also reads the starting values here, so a transform that moves
    // during the delay still starts from where it was at creation.
    auto tweenCase = std::make_shared<TCase>(transform, std::forward<Args>(args)...);
    // Set before StartTween, so the engine receives the case with its delay, duration, update
    // method and time mode in place.
    tweenCase->SetDelay(delay).SetDuration(time).SetUpdateMethod(tweenType).SetUnscaledMode(unscaledTime);
    // The local pointer is given up here; the caller keeps track of the case through the handle.
    return Tween::StartTween(std::move(tweenCase));
}

// Not clamped: an e of 1.1 goes a tenth of the way past b. The Back and Elastic easings need this
// to overshoot.
Vector3 Lerp(const Vector3& a, const Vector3& b, float e) {
    return a + (b - a) * e;
}

// Halfway along start -> end, moved up along world up, right across the way and forward along it.
Vector3 OffsetControlPoint(const Vector3& start, const Vector3& end, float upOffset, float rightOffset,
                           float forwardOffset) {
    // The unnormalized way carries the distance, which the half step below needs; only the forward
    // offset uses the unit direction.
    const Vector3 way = end - start;
    // Turns the world's right by the rotation that takes forward onto the way, so rightOffset is
    // meant sideways to the movement and not along a world axis.
    const Vector3 right =
        Engine::Quaternions::FromToRotation(Engine::Vectors::forward, way) * Engine::Vectors::right;
    const Vector3 along = Engine::Vectors::Normalized(way);
    // For a way of 10 units along forward with offsets up 2, right 3 and forward 1, the point lies
    // 5 + 1 = 6 units along, 3 to the right and 2 up from the start.
    return start + way * 0.5f + Engine::Vectors::up * upOffset + right * rightOffset + along * forwardOffset;
}

}  // namespace

// PositionXZ

TransformTweenCases::PositionXZ::PositionXZ(Transform* transform, float x, float z)
    : TweenCaseFunction(transform, Engine::Vector2(x, z)), resultValueX(x), resultValueZ(z) {
    // Only x and z are remembered; y stays out of the tween.
    if (transform) {
        startValueX = transform->position().x;
        startValueZ = transform->position().z;
    }
}

// Blends x and z with one eased state, so both axes keep in step. From x 0 to 10 and z 0 to 4, a
// state of 0.5 gives 5 and 2.
void TransformTweenCases::PositionXZ::Invoke(float) {
    if (Transform* transform = Target()) {
        intepolatedState = EasedState();
        // Takes y from the transform in each step, so another tween or a jump can change the
        // height at the same time. A stored y would undo that.
        transform->SetPosition(Vector3(startValueX + (resultValueX - startValueX) * intepolatedState,
                                       transform->position().y,
                                       startValueZ + (resultValueZ - startValueZ) * intepolatedState));
    }
}

// Sets x and z to the exact results and again leaves the current height alone.
void TransformTweenCases::PositionXZ::DefaultComplete() {
    if (Transform* transform = Target()) {
        transform->SetPosition(Vector3(resultValueX, transform->position().y, resultValueZ));
    }
}

// RotateConstant

TransformTweenCases::RotateConstant::RotateConstant(Transform* transform, const Vector3& rotationVector)
    : TweenCaseFunction(transform, rotationVector) {}

// Here resultValue is a speed and not a destination. Each step adds to the rotation the transform
// has at that moment, and neither the state nor the easing plays a part: a y of 90 with a frame
// time of 0.02 adds 1.8.
void TransformTweenCases::RotateConstant::Invoke(float) {
    // The frame's scaled time whatever the pass or mode, as the rotation speed is given per second of it.
    if (Transform* transform = Target()) {
        transform->Rotate(resultValue * Engine::Time::deltaTime, true);
    }
}

// PushScale

TransformTweenCases::PushScale::PushScale(Transform* transform, const Vector3& first, const Vector3& second,
                                          float firstScaleTime, float secondScaleTime, Ease::Type firstEasing,
                                          Ease::Type secondEasing)
    : TweenCaseFunction(transform, second),
      firstScaleValue(first),
      secondScaleValue(second),
      firstTime(firstScaleTime),
      secondTime(secondScaleTime),
      firstScaleEasing(firstEasing),
      secondScaleEasing(secondEasing) {
    // The scale at creation is where the first phase begins.
    if (transform) {
        startValue = transform->localScale();
    }
}

// Runs two scalings one after the other, each with its own easing. With times 0.2 and 0.3 the
// duration is 0.5: a state of 0.2 is 0.1 into the first phase, so t = 0.5, and a state of 0.7 is
// 0.35, which is 0.15 into the second phase, so again t = 0.5.
void TransformTweenCases::PushScale::Invoke(float) {
    Transform* transform = Target();
    if (!transform) {
        return;
    }
    // Uses the plain state and not the eased one, because the phases are separated in time and
    // eased by themselves. Easing the whole as well would shift the point of change.
    relativeState = duration * state;
    if (relativeState <= firstTime) {
        // The test avoids dividing by zero when the first phase has no length. Clamping applies to
        // the time only, so the easing can still overshoot the scale.
        const float t = firstTime != 0.0f ? Engine::Mathf::Clamp01(relativeState / firstTime) : 0.0f;
        transform->SetLocalScale(Lerp(startValue, firstScaleValue, Ease::Interpolate(t, firstScaleEasing)));
        return;
    }
    // The second phase lasts for whatever the duration leaves after the first, so it ends together
    // with the case even if the duration is set to something other than the sum of the two times.
    const float rest = duration - firstTime;
    const float t = rest != 0.0f ? Engine::Mathf::Clamp01((relativeState - firstTime) / rest) : 0.0f;
    // Starts from firstScaleValue, the end of the first phase, so the two phases join without a
    // jump when the first easing ends on 1.
    transform->SetLocalScale(
        Lerp(firstScaleValue, secondScaleValue, Ease::Interpolate(t, secondScaleEasing)));
}

// Writes the second scale itself, since that is where the two phases lead.
void TransformTweenCases::PushScale::DefaultComplete() {
    if (Transform* transform = Target()) {
        transform->SetLocalScale(secondScaleValue);
    }
}

// PingPongScale

TransformTweenCases::PingPongScale::PingPongScale(Transform* transform, float min, float max, float time,
                                                  Ease::Type positiveEasing, Ease::Type negativeEasing)
    : TweenCaseFunction(transform, min),
      minValue(min),
      maxValue(max),
      halfTime(time * 0.5f),
      negativeEaseFunction(Ease::GetFunction(negativeEasing)) {
    // halfTime comes from the same time, so the duration has to stay equal to it for the way back
    // to end with the case. Start sets the duration once more, and DOPingPongScale passes it the
    // same value.
    duration = time;
    // The way up uses the case's own easing, which Interpolate applies; the way down uses the
    // separately stored function.
    SetEasing(positiveEasing);
}

void TransformTweenCases::PingPongScale::Invoke(float deltaTime) {
    Transform* transform = Target();
    if (!transform) {
        return;
    }
    // Keeps its own clock from the step lengths instead of using the state, so progress follows
    // the deltaTime that is passed in.
    totalTime += deltaTime;
    // True on the way up. The exact middle still belongs to it, where it reaches max if the easing
    // ends on 1.
    direction = totalTime <= halfTime;
    if (direction) {
        tempScaleValue = minValue + (maxValue - minValue) * Interpolate(totalTime / halfTime);
    } else {
        // Runs from max towards min, with the time since the middle stretched to 0 to 1. Eased
        // progress still rises here; the swapped ends make the scale fall.
        tempScaleValue = maxValue + (minValue - maxValue) *
                                        negativeEaseFunction->Interpolate((totalTime - halfTime) / halfTime);
    }
    transform->SetLocalScale(Vector3(tempScaleValue));
}

// Ends on the exact minimum, since the summed step lengths need not land precisely on the full
// time.
void TransformTweenCases::PingPongScale::DefaultComplete() {
    if (Transform* transform = Target()) {
        transform->SetLocalScale(Vector3(minValue));
    }
}

// BezierPosition

TransformTweenCases::BezierPosition::BezierPosition(Transform* transform, const Vector3& result,
                                                    const Vector3& control1)
    : TweenCaseFunction(transform, result), controlPoint1(control1), isQuadratic(true) {
    // This constructor leaves controlPoint2 alone; with isQuadratic true Invoke does not read it.
    if (transform) {
        startValue = transform->position();
    }
}

TransformTweenCases::BezierPosition::BezierPosition(Transform* transform, const Vector3& result,
                                                    const Vector3& control1, const Vector3& control2)
    : TweenCaseFunction(transform, result),
      controlPoint1(control1),
      controlPoint2(control2),
      isQuadratic(false) {
    // The start is the world position at creation, as in the constructor with one control point.
    if (transform) {
        startValue = transform->position();
    }
}

// Places the transform on the curve from the start to resultValue. The easing changes how fast the
// curve is travelled and the control points change its shape, so either can be altered without the
// other.
void TransformTweenCases::BezierPosition::Invoke(float) {
    if (Transform* transform = Target()) {
        const float e = EasedState();
        transform->SetPosition(
            isQuadratic
                ? Engine::Bezier::EvaluateQuadratic(startValue, controlPoint1, resultValue, e)
                : Engine::Bezier::EvaluateCubic(startValue, controlPoint1, controlPoint2, resultValue, e));
    }
}

// Puts the transform on the curve's end point directly, whichever kind of curve it followed.
void TransformTweenCases::BezierPosition::DefaultComplete() {
    if (Transform* transform = Target()) {
        transform->SetPosition(resultValue);
    }
}

// BezierFollow

TransformTweenCases::BezierFollow::BezierFollow(Transform* transform, Transform* target, float up,
                                                float right, float forward)
    : TweenCaseFunction(transform, target ? target->position() : Vector3(0.0f)),
      startPosition(transform ? transform->position() : Vector3(0.0f)),
      toTransform(target),
      keyPoint1(OffsetControlPoint(startPosition, resultValue, up, right, forward)),
      upOffset(up),
      rightOffset(right),
      forwardOffset(forward) {}

// Both ends must exist: the moving transform, checked by the base class, and the target, whose
// position is read in each step.
bool TransformTweenCases::BezierFollow::Validate() {
    return TweenCaseFunction::Validate() && toTransform.IsAlive();
}

// The end of the curve is the target's position now, while the start and the control point stay as
// they were at creation. The path therefore bends after a moving target and still arrives at it
// when the eased state is 1.
void TransformTweenCases::BezierFollow::Invoke(float) {
    Transform* transform = Target();
    // Fetched in each step and tested, as the target can disappear while the tween runs.
    const Transform* target = toTransform.Get();
    if (transform && target) {
        transform->SetPosition(
            Engine::Bezier::EvaluateQuadratic(startPosition, keyPoint1, target->position(), EasedState()));
    }
}

// Lands on the target's latest position and not on the one known at creation.
void TransformTweenCases::BezierFollow::DefaultComplete() {
    Transform* transform = Target();
    const Transform* target = toTransform.Get();
    if (transform && target) {
        transform->SetPosition(target->position());
    }
}

// Follow

TransformTweenCases::Follow::Follow(Transform* transform, Transform* followed, float followSpeed,
                                    float minimumDistance)
    : TweenCaseFunction(transform, Vector3(0.0f)),
      target(followed),
      minimumDistanceSqr(minimumDistance * minimumDistance),
      speed(followSpeed) {}

// The followed transform must be alive as well, so the case becomes invalid when either of the two
// is gone.
bool TransformTweenCases::Follow::Validate() {
    return TweenCaseFunction::Validate() && target.IsAlive();
}

// Moves by speed times the step length, so state and easing do not matter: a speed of 5 with a
// step of 0.02 covers at most 0.1 units. The case ends by distance and not by time.
void TransformTweenCases::Follow::Invoke(float deltaTime) {
    Transform* transform = Target();
    const Transform* followed = target.Get();
    if (!transform || !followed) {
        return;
    }
    const Vector3 goal = followed->position();
    // MoveTowards stops at the goal, so a long step does not carry the transform past it.
    transform->SetPosition(Engine::Vectors::MoveTowards(transform->position(), goal, speed * deltaTime));
    // Measured after the move, so the step that comes within reach also completes. Squares are
    // compared to save a root: a minimum distance of 0.5 is stored as 0.25.
    if (Engine::Vectors::SqrMagnitude(goal - transform->position()) <= minimumDistanceSqr) {
        Complete();
    }
}

// Closes the remaining gap by placing the transform right on the followed one, even when the
// minimum distance is greater than zero.
void TransformTweenCases::Follow::DefaultComplete() {
    Transform* transform = Target();
    const Transform* followed = target.Get();
    if (transform && followed) {
        transform->SetPosition(followed->position());
    }
}

// LookAt

TransformTweenCases::LookAt::LookAt(Transform* transform, const Vector3& point)
    : TweenCaseFunction(transform, point),
      startRotation(transform ? transform->rotation() : Engine::kIdentityRotation) {
    if (transform) {
        // Here startValue is a position, used just to find the viewing direction; the rotation to
        // start from is kept in startRotation.
        startValue = transform->position();
    }
    // Worked out once, so moving the transform later does not change the rotation the steps turn
    // towards.
    lookRotation = Engine::Quaternions::LookRotation(resultValue - startValue);
}

// Slerp turns along the arc between the two stored rotations, so the case overwrites any rotation
// that other code sets between steps.
void TransformTweenCases::LookAt::Invoke(float) {
    if (Transform* transform = Target()) {
        transform->SetRotation(Engine::Quaternions::Slerp(startRotation, lookRotation, EasedState()));
    }
}

// Aims at the point itself instead of writing lookRotation, which belongs to the position at
// creation.
void TransformTweenCases::LookAt::DefaultComplete() {
    if (Transform* transform = Target()) {
        transform->LookAt(resultValue);
    }
}

// LookAt2D

TransformTweenCases::LookAt2D::LookAt2D(Transform* transform, const Vector3& point, LookAtType lookType)
    : TweenCaseFunction(transform, point), type(lookType) {
    // Stays zero without a transform, and atan2(0, 0) gives 0, so the angle is still defined.
    Vector3 direction(0.0f);
    if (transform) {
        startValue = transform->eulerAngles();
        startZ = startValue.z;
        direction = Engine::Vectors::Normalized(point - transform->position());
    }
    // atan2 gives radians from -pi to pi, and the factor 180 / pi turns them into degrees. Only x
    // and y count: a direction along +x gives 0 and one along +y gives 90.
    rotationZ = std::atan2(direction.y, direction.x) * 57.29578f;
    // For Up the angle is measured from +y instead of +x, so a point straight above needs 90 - 90
    // = 0 degrees and one along +x needs -90.
    if (type == LookAtType::Up) {
        rotationZ -= 90.0f;
    }
}

// Blends the z angle as a plain number and writes x and y as 0, so any tilt around those axes is
// dropped from the first step on. From 0 to 90, a state of 0.5 gives 45.
void TransformTweenCases::LookAt2D::Invoke(float) {
    if (Transform* transform = Target()) {
        transform->SetRotation(
            Engine::Quaternions::Euler(0.0f, 0.0f, startZ + (rotationZ - startZ) * EasedState()));
    }
}

void TransformTweenCases::LookAt2D::DefaultComplete() {
    if (Transform* transform = Target()) {
        transform->LookAt(resultValue);
    }
}

// Shake

TransformTweenCases::Shake::Shake(Transform* transform, float shakeMagnitude)
    : TweenCaseFunction(transform, transform ? transform->position() : Vector3(0.0f)),
      magnitude(shakeMagnitude) {
    // Start and result are the same point, as a shake ends where it began.
    startValue = resultValue;
}

// Jumps to a random point around the start in each step. The distance is the magnitude times the
// eased state: a magnitude of 0.5 at state 0.4 gives 0.2, so with linear easing the shake grows
// towards the end.
void TransformTweenCases::Shake::Invoke(float) {
    if (Transform* transform = Target()) {
        // Added to the stored start and not to the current position, since otherwise the random
        // offsets would add up and the transform would drift away.
        transform->SetPosition(startValue + Engine::Random::onUnitSphere() * magnitude * EasedState());
    }
}

// Takes away the last random offset, which is at its largest near the end with a rising easing.
void TransformTweenCases::Shake::DefaultComplete() {
    if (Transform* transform = Target()) {
        transform->SetPosition(startValue);
    }
}

// Creation operations

TweenHandle<TransformTweenCases::RotateAngle> TransformTweenCases::DORotate(Engine::Component* component,
                                                                            const Vector3& eulerDegrees,
                                                                            float time, float delay,
                                                                            bool unscaledTime,
                                                                            UpdateMethod tweenType) {
    // The type of the rotation argument picks the overload: a Vector3 of degrees makes this case,
    // a Quaternion the one below.
    return Start<RotateAngle>(component, time, delay, unscaledTime, tweenType, eulerDegrees);
}

TweenHandle<TransformTweenCases::RotateQuaternion> TransformTweenCases::DORotate(Engine::Component* component,
                                                                                 const Quaternion& rotation,
                                                                                 float time, float delay,
                                                                                 bool unscaledTime,
                                                                                 UpdateMethod tweenType) {
    return Start<RotateQuaternion>(component, time, delay, unscaledTime, tweenType, rotation);
}

TweenHandle<TransformTweenCases::LocalRotate> TransformTweenCases::DOLocalRotate(Engine::Component* component,
                                                                                 const Quaternion& rotation,
                                                                                 float time, float delay,
                                                                                 bool unscaledTime,
                                                                                 UpdateMethod tweenType) {
    return Start<LocalRotate>(component, time, delay, unscaledTime, tweenType, rotation);
}

TweenHandle<TransformTweenCases::RotateAngle> TransformTweenCases::DOLocalRotate(Engine::Component* component,
                                                                                 const Vector3& eulerDegrees,
                                                                                 float time, float delay,
                                                                                 bool unscaledTime,
                                                                                 UpdateMethod tweenType) {
    return DORotate(component, eulerDegrees, time, delay, unscaledTime, tweenType);
}

// The time only limits how long the turning lasts; how fast it turns comes from rotationVector.
TweenHandle<TransformTweenCases::RotateConstant> TransformTweenCases::DORotateConstant(
    Engine::Component* component, const Vector3& rotationVector, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    return Start<RotateConstant>(component, time, delay, unscaledTime, tweenType, rotationVector);
}

TweenHandle<TransformTweenCases::Position> TransformTweenCases::DOMove(Engine::Component* component,
                                                                       const Vector3& resultValue, float time,
                                                                       float delay, bool unscaledTime,
                                                                       UpdateMethod tweenType) {
    return Start<Position>(component, time, delay, unscaledTime, tweenType, resultValue);
}

// Reads the target's position once, now. A target that moves later is not followed; DoFollow and
// DOBezierFollow do that.
TweenHandle<TransformTweenCases::Position> TransformTweenCases::DOMove(Engine::Component* component,
                                                                       const Transform* target, float time,
                                                                       float delay, bool unscaledTime,
                                                                       UpdateMethod tweenType) {
    // Needed before position() is called on the target; the component is tested later, in Start.
    if (!target) {
        return {};
    }
    return DOMove(component, target->position(), time, delay, unscaledTime, tweenType);
}

TweenHandle<TransformTweenCases::PositionX> TransformTweenCases::DOMoveX(Engine::Component* component,
                                                                         float resultValue, float time,
                                                                         float delay, bool unscaledTime,
                                                                         UpdateMethod tweenType) {
    return Start<PositionX>(component, time, delay, unscaledTime, tweenType, resultValue);
}

TweenHandle<TransformTweenCases::PositionY> TransformTweenCases::DOMoveY(Engine::Component* component,
                                                                         float resultValue, float time,
                                                                         float delay, bool unscaledTime,
                                                                         UpdateMethod tweenType) {
    return Start<PositionY>(component, time, delay, unscaledTime, tweenType, resultValue);
}

TweenHandle<TransformTweenCases::PositionZ> TransformTweenCases::DOMoveZ(Engine::Component* component,
                                                                         float resultValue, float time,
                                                                         float delay, bool unscaledTime,
                                                                         UpdateMethod tweenType) {
    return Start<PositionZ>(component, time, delay, unscaledTime, tweenType, resultValue);
}

// One case for both axes, so a single handle controls them and y stays free for another tween.
TweenHandle<TransformTweenCases::PositionXZ> TransformTweenCases::DOMoveXZ(Engine::Component* component,
                                                                           float x, float z, float time,
                                                                           float delay, bool unscaledTime,
                                                                           UpdateMethod tweenType) {
    return Start<PositionXZ>(component, time, delay, unscaledTime, tweenType, x, z);
}

TweenHandle<TransformTweenCases::LocalMove> TransformTweenCases::DOLocalMove(Engine::Component* component,
                                                                             const Vector3& resultValue,
                                                                             float time, float delay,
                                                                             bool unscaledTime,
                                                                             UpdateMethod tweenType) {
    return Start<LocalMove>(component, time, delay, unscaledTime, tweenType, resultValue);
}

TweenHandle<TransformTweenCases::LocalPositionX> TransformTweenCases::DOLocalMoveX(
    Engine::Component* component, float resultValue, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    return Start<LocalPositionX>(component, time, delay, unscaledTime, tweenType, resultValue);
}

TweenHandle<TransformTweenCases::LocalPositionY> TransformTweenCases::DOLocalMoveY(
    Engine::Component* component, float resultValue, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    return Start<LocalPositionY>(component, time, delay, unscaledTime, tweenType, resultValue);
}

TweenHandle<TransformTweenCases::LocalPositionZ> TransformTweenCases::DOLocalMoveZ(
    Engine::Component* component, float resultValue, float time, float delay, bool unscaledTime,
    UpdateMethod tweenType) {
    return Start<LocalPositionZ>(component, time, delay, unscaledTime, tweenType, resultValue);
}

TweenHandle<TransformTweenCases::Scale> TransformTweenCases::DOScale(Engine::Component* component,
                                                                     const Vector3& resultValue, float time,
                                                                     float delay, bool unscaledTime,
                                                                     UpdateMethod tweenType) {
    return Start<Scale>(component, time, delay, unscaledTime, tweenType, resultValue);
}

// Short form for one number, which becomes a Vector3 and takes the same path as the full version.
TweenHandle<TransformTweenCases::Scale> TransformTweenCases::DOScale(Engine::Component* component,
                                                                     float resultValue, float time,
                                                                     float delay, bool unscaledTime,
                                                                     UpdateMethod tweenType) {
    return DOScale(component, Vector3(resultValue), time, delay, unscaledTime, tweenType);
}

TweenHandle<TransformTweenCases::ScaleX> TransformTweenCases::DOScaleX(Engine::Component* component,
                                                                       float resultValue, float time,
                                                                       float delay, bool unscaledTime,
                                                                       UpdateMethod tweenType) {
    return Start<ScaleX>(component, time, delay, unscaledTime, tweenType, resultValue);
}

TweenHandle<TransformTweenCases::ScaleY> TransformTweenCases::DOScaleY(Engine::Component* component,
                                                                       float resultValue, float time,
                                                                       float delay, bool unscaledTime,
                                                                       UpdateMethod tweenType) {
    return Start<ScaleY>(component, time, delay, unscaledTime, tweenType, resultValue);
}

TweenHandle<TransformTweenCases::ScaleZ> TransformTweenCases::DOScaleZ(Engine::Component* component,
                                                                       float resultValue, float time,
                                                                       float delay, bool unscaledTime,
                                                                       UpdateMethod tweenType) {
    return Start<ScaleZ>(component, time, delay, unscaledTime, tweenType, resultValue);
}

// There is no single time argument: the duration is the sum, so 0.1 and 0.2 give 0.3. The two
// times are passed on as well, because Invoke needs to know where the first phase ends.
TweenHandle<TransformTweenCases::PushScale> TransformTweenCases::DOPushScale(
    Engine::Component* component, const Vector3& firstScale, const Vector3& secondScale, float firstScaleTime,
    float secondScaleTime, Ease::Type firstScaleEasing, Ease::Type secondScaleEasing, float delay,
    bool unscaledTime, UpdateMethod tweenType) {
    return Start<PushScale>(component, firstScaleTime + secondScaleTime, delay, unscaledTime, tweenType,
                            firstScale, secondScale, firstScaleTime, secondScaleTime, firstScaleEasing,
                            secondScaleEasing);
}

TweenHandle<TransformTweenCases::PushScale> TransformTweenCases::DOPushScale(
    Engine::Component* component, float firstScale, float secondScale, float firstScaleTime,
    float secondScaleTime, Ease::Type firstScaleEasing, Ease::Type secondScaleEasing, float delay,
    bool unscaledTime, UpdateMethod tweenType) {
    return DOPushScale(component, Vector3(firstScale), Vector3(secondScale), firstScaleTime, secondScaleTime,
                       firstScaleEasing, secondScaleEasing, delay, unscaledTime, tweenType);
}

// The time covers the whole way up and back, so each direction gets half. It goes in twice, as the
// case's duration and as the source of halfTime, and the two must agree. There is no choice of
// update method; the case runs per frame.
TweenHandle<TransformTweenCases::PingPongScale> TransformTweenCases::DOPingPongScale(
    Engine::Component* component, float minValue, float maxValue, float time, Ease::Type positiveScaleEasing,
    Ease::Type negativeScaleEasing, float delay, bool unscaledTime) {
    return Start<PingPongScale>(component, time, delay, unscaledTime, UpdateMethod::PerFrame, minValue,
                                maxValue, time, positiveScaleEasing, negativeScaleEasing);
}

// Builds the control point from offsets to the middle of the straight way. A quadratic curve does
// not pass through its control point but gets halfway to it, so an upOffset of 2 lifts the middle
// of the path by 1.
TweenHandle<TransformTweenCases::BezierPosition> TransformTweenCases::DOBezierMove(
    Engine::Component* component, const Vector3& resultValue, float upOffset, float rightOffset,
    float forwardOffset, float time, float delay, bool unscaledTime, UpdateMethod tweenType) {
    const Transform* transform = TransformOf(component);
    // Tested here as well as in Start, since the position is needed before Start is reached.
    if (!transform) {
        return {};
    }
    // Read in the same call in which the case stores its start, so the control point and the curve
    // begin from the same position.
    const Vector3 controlPoint =
        OffsetControlPoint(transform->position(), resultValue, upOffset, rightOffset, forwardOffset);
    return DOBezierMove(component, resultValue, controlPoint, time, delay, unscaledTime, tweenType);
}

// One control point gives a quadratic curve; the overload with two gives a cubic one, which can
// bend in two directions.
TweenHandle<TransformTweenCases::BezierPosition> TransformTweenCases::DOBezierMove(
    Engine::Component* component, const Vector3& resultValue, const Vector3& controlPoint1, float time,
    float delay, bool unscaledTime, UpdateMethod tweenType) {
    return Start<BezierPosition>(component, time, delay, unscaledTime, tweenType, resultValue, controlPoint1);
}

TweenHandle<TransformTweenCases::BezierPosition> TransformTweenCases::DOBezierMove(
    Engine::Component* component, const Vector3& resultValue, const Vector3& controlPoint1,
    const Vector3& controlPoint2, float time, float delay, bool unscaledTime, UpdateMethod tweenType) {
    return Start<BezierPosition>(component, time, delay, unscaledTime, tweenType, resultValue, controlPoint1,
                                 controlPoint2);
}

TweenHandle<TransformTweenCases::BezierFollow> TransformTweenCases::DOBezierFollow(
    Engine::Component* component, Transform* target, float upOffset, float rightOffset, float forwardOffset,
    float time, float delay, bool unscaledTime, UpdateMethod tweenType) {
    // Without a target there is no end point to aim at, so no case is created.
    if (!target) {
        return {};
    }
    return Start<BezierFollow>(component, time, delay, unscaledTime, tweenType, target, upOffset, rightOffset,
                               forwardOffset);
}

// Takes a speed where the others take a time.
TweenHandle<TransformTweenCases::Follow> TransformTweenCases::DoFollow(Engine::Component* component,
                                                                       Transform* target, float speed,
                                                                       float minimumDistance, float delay,
                                                                       bool unscaledTime,
                                                                       UpdateMethod tweenType) {
    if (!target) {
        return {};
    }
    // The largest float serves as a duration that is not reached in practice, so the case ends by
    // coming close enough, or through its handle or a lost transform.
    return Start<Follow>(component, std::numeric_limits<float>::max(), delay, unscaledTime, tweenType, target,
                         speed, minimumDistance);
}

// The point is fixed at creation; an object that moves afterwards is not tracked.
TweenHandle<TransformTweenCases::LookAt> TransformTweenCases::DOLookAt(Engine::Component* component,
                                                                       const Vector3& point, float time,
                                                                       float delay, bool unscaledTime,
                                                                       UpdateMethod tweenType) {
    return Start<LookAt>(component, time, delay, unscaledTime, tweenType, point);
}

// The type decides which axis is aimed at the point: with Up, the angle is reduced by 90 degrees.
TweenHandle<TransformTweenCases::LookAt2D> TransformTweenCases::DOLookAt2D(Engine::Component* component,
                                                                           const Vector3& point,
                                                                           LookAtType type, float time,
                                                                           float delay, bool unscaledTime,
                                                                           UpdateMethod tweenType) {
    return Start<LookAt2D>(component, time, delay, unscaledTime, tweenType, point, type);
}

// The magnitude is the greatest distance from the start for an easing that stays within 0 to 1;
// one that overshoots shakes further.
TweenHandle<TransformTweenCases::Shake> TransformTweenCases::DOShake(Engine::Component* component,
                                                                     float magnitude, float time, float delay,
                                                                     bool unscaledTime,
                                                                     UpdateMethod tweenType) {
    return Start<Shake>(component, time, delay, unscaledTime, tweenType, magnitude);
}

}  // namespace Lumaris
