/*
 * Runs the transform tweens on a small scene and compares positions, scales and angles after whole
 * frames. A table drives the plain cases through one loop that resets the object, starts the tween
 * and reads it halfway and at the end. The remaining tests cover what a table row cannot show:
 * values changed by other code during a tween, moving targets, open-ended follows and destroyed
 * objects. The object hangs under a shifted parent, so world and local results differ.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TweenFixture.h"
#include "core/tween/TransformTweenCases.h"
#include "engine/math/Quaternions.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Lumaris {
namespace {

using Engine::Transform;
using Engine::Vector3;
using T = TransformTweenCases;
namespace Quaternions = Engine::Quaternions;

// Two frames, and four for the full time, so the middle of a tween falls exactly on a frame.
constexpr float kHalfTime = 2 * TweenFixture::kFrame;
constexpr float kTime = 2 * kHalfTime;

class TransformTweenTest : public TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        parent = Engine::GameObject::Create("Parent")->transform();
        parent->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
        object = Engine::GameObject::Create("Object")->transform();
        // false keeps the local values, so the object sits at local zero and world (10, 0, 0). A
        // tween that mixed up the two spaces would be off by 10 in x.
        object->SetParent(parent, false);
        other = Engine::GameObject::Create("Other")->transform();
    }

    Transform* parent = nullptr;
    Transform* object = nullptr;
    Transform* other = nullptr;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// One value case over kTime with linear easing: the value halfway and at the end.
struct ValueCase {
    const char* name;
    // Only cases that aim at a transform use other; the rest leave the parameter unnamed.
    std::function<void(Transform* object, Transform* other)> start;
    // Chosen per case, since some tweens are checked in a different space from the one their name
    // suggests.
    std::function<Vector3(const Transform&)> read;
    Vector3 half;
    Vector3 end;
};

Vector3 World(const Transform& t) {
    return t.position();
}
Vector3 Local(const Transform& t) {
    return t.localPosition();
}
Vector3 Scale(const Transform& t) {
    return t.localScale();
}
// Degrees read back from 0 up to 360, so a turn to -45 is expected as 315.
Vector3 Euler(const Transform& t) {
    return t.eulerAngles();
}
Vector3 LocalEuler(const Transform& t) {
    return t.localEulerAngles();
}

// Most halfway values are plain midpoints; the curved and 2D cases are not. The offset bezier
// bends through its midpoint plus the offsets, (12, 2, 3), so halfway is a quarter of each end
// plus half of that: (11, 1, 2.5). DOLookAt2D turns about z on the way, by 90 degrees for the
// first case, hence 45 at half, but finishes facing the point in three dimensions, which is a
// pitch of 315.
const ValueCase kValueCases[] = {
    {"DOMove", [](auto* o, auto*) { T::DOMove(o, Vector3(14, 8, 0), kTime); }, World, {12, 4, 0}, {14, 8, 0}},
    {"DOMove to a transform",
     [](auto* o, auto* other) {
         // Halfway to z = 4 is 2. If the tween read the target again after it moves away, both
         // expected values would fail.
         other->SetPosition(Vector3(10, 0, 4));
         T::DOMove(o, other, kTime);
         other->SetPosition(Vector3(0, 0, 0));  // the end is where it stood at the call
     },
     World,
     {10, 0, 2},
     {10, 0, 4}},
    {"DOMoveX", [](auto* o, auto*) { T::DOMoveX(o, 14, kTime); }, World, {12, 0, 0}, {14, 0, 0}},
    {"DOMoveY", [](auto* o, auto*) { T::DOMoveY(o, 4, kTime); }, World, {10, 2, 0}, {10, 4, 0}},
    {"DOMoveZ", [](auto* o, auto*) { T::DOMoveZ(o, -4, kTime); }, World, {10, 0, -2}, {10, 0, -4}},
    {"DOMoveXZ", [](auto* o, auto*) { T::DOMoveXZ(o, 14, 8, kTime); }, World, {12, 0, 4}, {14, 0, 8}},
    {"DOLocalMove",
     [](auto* o, auto*) { T::DOLocalMove(o, Vector3(4, 2, 0), kTime); },
     Local,
     {2, 1, 0},
     {4, 2, 0}},
    {"DOLocalMoveX", [](auto* o, auto*) { T::DOLocalMoveX(o, 4, kTime); }, Local, {2, 0, 0}, {4, 0, 0}},
    {"DOLocalMoveY", [](auto* o, auto*) { T::DOLocalMoveY(o, 4, kTime); }, Local, {0, 2, 0}, {0, 4, 0}},
    {"DOLocalMoveZ", [](auto* o, auto*) { T::DOLocalMoveZ(o, 4, kTime); }, Local, {0, 0, 2}, {0, 0, 4}},
    {"DOScale vector",
     [](auto* o, auto*) { T::DOScale(o, Vector3(3, 5, 1), kTime); },
     Scale,
     {2, 3, 1},
     {3, 5, 1}},
    {"DOScale float", [](auto* o, auto*) { T::DOScale(o, 3.0f, kTime); }, Scale, {2, 2, 2}, {3, 3, 3}},
    {"DOScaleX", [](auto* o, auto*) { T::DOScaleX(o, 3, kTime); }, Scale, {2, 1, 1}, {3, 1, 1}},
    {"DOScaleY", [](auto* o, auto*) { T::DOScaleY(o, 3, kTime); }, Scale, {1, 2, 1}, {1, 3, 1}},
    {"DOScaleZ", [](auto* o, auto*) { T::DOScaleZ(o, 3, kTime); }, Scale, {1, 1, 2}, {1, 1, 3}},
    {"DORotate euler",
     [](auto* o, auto*) { T::DORotate(o, Vector3(0, 90, 0), kTime); },
     Euler,
     {0, 45, 0},
     {0, 90, 0}},
    {"DOLocalRotate euler changes world angles",
     [](auto* o, auto*) {
         // With the parent at 30 the object starts at world 30, and halfway to 90 is 60. The end
         // is a world angle of 90; a local one would read 120.
         o->parent()->SetEulerAngles(Vector3(0, 30, 0));
         T::DOLocalRotate(o, Vector3(0, 90, 0), kTime);
     },
     Euler,
     {0, 60, 0},
     {0, 90, 0}},
    {"DORotate quaternion",
     [](auto* o, auto*) { T::DORotate(o, Quaternions::Euler(0, 90, 0), kTime); },
     Euler,
     {0, 45, 0},
     {0, 90, 0}},
    {"DOLocalRotate quaternion",
     [](auto* o, auto*) {
         // The same turned parent, but the quaternion form works on the local rotation, so the
         // parent's 30 degrees do not enter the result.
         o->parent()->SetEulerAngles(Vector3(0, 30, 0));
         T::DOLocalRotate(o, Quaternions::Euler(0, 90, 0), kTime);
     },
     LocalEuler,
     {0, 45, 0},
     {0, 90, 0}},
    {"DOBezierMove with offsets: up, right across the way, forward along it",
     [](auto* o, auto*) { T::DOBezierMove(o, Vector3(10, 0, 4), 2, 2, 1, kTime); },
     World,
     {11, 1, 2.5f},
     {10, 0, 4}},
    {"DOBezierMove quadratic",
     [](auto* o, auto*) { T::DOBezierMove(o, Vector3(14, 0, 0), Vector3(12, 4, 0), kTime); },
     World,
     {12, 2, 0},
     {14, 0, 0}},
    {"DOBezierMove cubic",
     [](auto* o, auto*) {
         // The weights halfway are 1/8, 3/8, 3/8 and 1/8: x is 1.25 + 3.75 + 5.25 + 1.75 = 12 and
         // y is 1.5 + 1.5 = 3.
         T::DOBezierMove(o, Vector3(14, 0, 0), Vector3(10, 4, 0), Vector3(14, 4, 0), kTime);
     },
     World,
     {12, 3, 0},
     {14, 0, 0}},
    {"DOLookAt2D right",
     [](auto* o, auto*) { T::DOLookAt2D(o, Vector3(10, 5, 5), T::LookAtType::Right, kTime); },
     Euler,
     {0, 0, 45},
     {315, 0, 0}},
    {"DOLookAt2D up turns 90 degrees less, then looks at the point in full",
     [](auto* o, auto*) { T::DOLookAt2D(o, Vector3(15, 0, 0), T::LookAtType::Up, kTime); },
     Euler,
     {0, 0, 315},
     {0, 90, 0}},
    {"DOLookAt",
     [](auto* o, auto*) { T::DOLookAt(o, Vector3(15, 0, 0), kTime); },
     Euler,
     {0, 45, 0},
     {0, 90, 0}},
};

TEST_F(TransformTweenTest, ValueCasesEaseFromTheCallToTheirEnd) {
    for (const ValueCase& test : kValueCases) {
        SCOPED_TRACE(test.name);
        // A tween left over from the previous row would keep moving the same object, so it is
        // removed before the reset.
        Tween::RemoveAll();
        Step();
        // Some rows turn the parent, so it is put back along with the object.
        parent->SetPositionAndRotation(Vector3(10, 0, 0), Engine::kIdentityRotation);
        object->SetLocalPosition(Vector3(0.0f));
        object->SetLocalRotation(Engine::kIdentityRotation);
        object->SetLocalScale(Vector3(1.0f));
        test.start(object, other);
        Step(2);
        ExpectNear(test.read(*object), test.half);
        Step(2);
        ExpectNear(test.read(*object), test.end);
        // A finished tween has left its holder by the frame that shows the end value.
        EXPECT_EQ(Tween::Holder(UpdateMethod::PerFrame)->TweensCount(), 0);
    }
}

// Other code moves x and z after the first frame. A tween that wrote the whole vector would pull x
// back to 10, but only y and the x scale belong to these two.
TEST_F(TransformTweenTest, SingleAxisMovesLeaveTheOtherAxesFree) {
    T::DOMoveY(object, 4, kTime);
    T::DOScaleX(object, 3, kTime);
    Step();
    // The current y is passed back in, so the running move is not disturbed.
    object->SetPosition(Vector3(20, object->position().y, 5));
    object->SetLocalScale(Vector3(object->localScale().x, 7, 7));
    Step(3);
    ExpectNear(object->position(), Vector3(20, 4, 5));
    ExpectNear(object->localScale(), Vector3(3, 7, 7));
}

TEST_F(TransformTweenTest, DelayedScaleStartsFromTheValueAtTheCall) {
    std::vector<float> seen;
    // The last argument is a delay of four frames, during which the tween writes nothing and 9
    // stays. It then eases from the 1 it had at the call, giving 1.5 first; starting from 9 would
    // give 7.5.
    T::DOScale(object, 3.0f, kTime, kTime);
    object->SetLocalScale(Vector3(9.0f));  // changed by other code during the delay
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        seen.push_back(object->localScale().x);
    }
    EXPECT_EQ(seen, (std::vector<float>{9, 9, 9, 9, 1.5f, 2, 2.5f, 3}));
}

// With equal halves the scale goes 1 to 3 in two frames and 3 to 2 in two more. With no first time
// all four frames go to the way down, a quarter each.
TEST_F(TransformTweenTest, PushScaleGoesToTheFirstValueThenTheSecond) {
    struct Case {
        float firstTime;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {kHalfTime, {2, 3, 2.5f, 2}},
        {0.0f, {2.75f, 2.5f, 2.25f, 2}},  // jumps to the first value and eases on
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.firstTime);
        object->SetLocalScale(Vector3(1.0f));
        // The easing set on the returned handle does not bend these steps: QuadIn would make the
        // first frame 1 + 2 * 0.25 = 1.5, not 2.
        T::DOPushScale(object, 3.0f, 2.0f, test.firstTime, kTime - test.firstTime)
            .SetEasing(Ease::Type::QuadIn);
        std::vector<float> seen;
        for (int frame = 0; frame < 4; ++frame) {
            Step();
            seen.push_back(object->localScale().x);
        }
        EXPECT_EQ(seen, test.expected);
    }
}

// Growing and shrinking take half of the time each, so the maximum falls on the second frame.
TEST_F(TransformTweenTest, PingPongScaleGrowsThenShrinksToItsMinimum) {
    T::DOPingPongScale(object, 1.0f, 3.0f, kTime, Ease::Type::Linear, Ease::Type::Linear, 0.0f, false);
    std::vector<float> seen;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        seen.push_back(object->localScale().y);
    }
    EXPECT_EQ(seen, (std::vector<float>{2, 3, 2, 1}));
}

TEST_F(TransformTweenTest, BezierFollowEndsOnTheMovingTarget) {
    other->SetPosition(Vector3(14, 0, 0));
    T::DOBezierFollow(object, other, 0, 0, 0, kTime);
    Step(2);
    // Only the end point follows the target. The control point stays at 12, the middle at the
    // call; a new middle of 14 would put the object at 16 instead of 15.25.
    other->SetPosition(Vector3(18, 0, 0));
    Step();
    // Quadratic of (10, 12, 18) at 0.75: the end point is the target's current position.
    EXPECT_NEAR(object->position().x, 0.0625f * 10 + 0.375f * 12 + 0.5625f * 18, 1e-4f);
    Step();
    ExpectNear(object->position(), Vector3(18, 0, 0));
}

TEST_F(TransformTweenTest, FollowCompletesOnlyWithinTheMinimumDistance) {
    other->SetPosition(Vector3(20, 0, 0));
    bool done = false;
    T::DoFollow(object, other, 8.0f, 1.0f, 0.0f).OnComplete([&done] { done = true; });
    // At speed 8 a frame of an eighth of a second covers one unit, so eight frames lead from 10 to
    // 18. The two units left exceed the minimum distance of 1.
    Step(8);
    ExpectNear(object->position(), Vector3(18, 0, 0));
    EXPECT_FALSE(done);
    // One more unit brings the object within the distance. It completes and is placed on the
    // target rather than left at 19.
    Step();
    EXPECT_TRUE(done);
    ExpectNear(object->position(), Vector3(20, 0, 0));

    // A follow has no duration: 60 frames cover about 60 of 980 units, and it is still active.
    auto endless = T::DoFollow(object, other, 8.0f, 1.0f, 0.0f);
    other->SetPosition(Vector3(1000, 0, 0));
    Step(60);
    EXPECT_TRUE(endless.ExistsAndActive());
}

// Eight frames make the one second, so four give 45 degrees and eight give 90. The last four must
// add nothing.
TEST_F(TransformTweenTest, RotateConstantTurnsByFrameTimeUntilItsTimeRunsOut) {
    T::DORotateConstant(object, Vector3(0, 90, 0), 1.0f);
    Step(4);
    EXPECT_NEAR(object->eulerAngles().y, 45.0f, 1e-3f);
    Step(4);
    EXPECT_NEAR(object->eulerAngles().y, 90.0f, 1e-3f);
    Step(4);
    EXPECT_NEAR(object->eulerAngles().y, 90.0f, 1e-3f);
}

// The distance from the start grows evenly, 0.5, 1 and 1.5, whichever way the shake points. The
// last frame does not reach 2 but returns to the start.
TEST_F(TransformTweenTest, ShakeStaysWithinTheEasedMagnitudeAndEndsWhereItBegan) {
    const Vector3 start = object->position();
    T::DOShake(object, 2.0f, kTime);
    for (int frame = 1; frame <= 3; ++frame) {
        Step();
        EXPECT_NEAR(Engine::Vectors::Distance(object->position(), start), 2.0f * frame / 4.0f, 1e-4f);
    }
    Step();
    ExpectNear(object->position(), start);
}

// Losing the target counts as removal, not completion: OnComplete stays silent and the handle goes
// inactive.
TEST_F(TransformTweenTest, DestroyedTargetEndsTheCaseSilently) {
    bool done = false;
    auto handle = T::DOMove(object, Vector3(0, 5, 0), kTime).OnComplete([&done] { done = true; });
    Step();
    Engine::DestroyImmediate(object->gameObject());
    // Six frames run past the planned end, so a late completion would be noticed.
    Step(6);
    EXPECT_FALSE(done);
    EXPECT_FALSE(handle.ExistsAndActive());
    EXPECT_EQ(Tween::Holder(UpdateMethod::PerFrame)->TweensCount(), 0);
    // A null target is accepted and yields an empty handle.
    EXPECT_TRUE(T::DOMove(nullptr, Vector3(0.0f), kTime).IsEmpty());
}

}  // namespace
}  // namespace Lumaris
