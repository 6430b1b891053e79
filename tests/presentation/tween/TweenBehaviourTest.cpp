/*
 * Checks scale tweens against values worked out frame by frame, in a world that steps a quarter of
 * a second at a time. The ScaleTweenBehavior tests build an inactive object, fill in its fields,
 * activate it and compare the scale after a counted number of steps. The bounce and
 * UIScaleAnimation tests drive plain objects by direct calls, with callbacks that count or flag
 * their runs. Time moves on through Step, so a value read straight after a call is what that call
 * set by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "TweenWorld.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "presentation/tween/JuicyBounce.h"
#include "presentation/tween/ScaleTweenBehavior.h"
#include "presentation/tween/SimpleBounce.h"
#include "presentation/tween/UIScaleAnimation.h"

namespace Lumaris {
namespace {

using Engine::GameObject;
using Engine::Vector3;

using TweenBehaviourTest = TweenWorld;

// A scale behaviour on an object whose scale at creation is `initial`; one loop takes 4 frames.
ScaleTweenBehavior* ScaleBehaviour(float initial, float target, LoopType loopType, int loopAmount) {
    // The object is inactive while the component is added and its fields are set, so the tween
    // starts when a test activates it. Until then a test may still change duration, type or delay
    // on the returned behaviour.
    GameObject* object = GameObject::Create("Scaled");
    object->SetActive(false);
    object->transform()->SetLocalScale(Vector3(initial));
    auto* behaviour = object->AddComponent<ScaleTweenBehavior>();
    behaviour->target = Vector3(target);
    behaviour->loopType = loopType;
    behaviour->loopAmount = loopAmount;
    return behaviour;
}

float ScaleX(const ScaleTweenBehavior* behaviour) {
    return behaviour->transform()->localScale().x;
}

TEST_F(TweenBehaviourTest, YoyoSwingsBackAndForthAndStopsAtTheLastEnd) {
    ScaleTweenBehavior* behaviour = ScaleBehaviour(1.0f, 2.0f, LoopType::Yoyo, 3);
    behaviour->gameObject()->SetActive(true);
    // A loop's successor starts in the same pass, so loops end in frames 4, 7 and 10.
    Step(3);
    EXPECT_FLOAT_EQ(ScaleX(behaviour), 1.75f);
    // Frame 4 ends the first loop at 2 and already takes the second one step down to 1.75, so
    // frame 6 reads 1.25. Frame 7 turns at 1 and climbs to 1.25 again, which puts frame 9 at 1.75.
    Step(3);
    EXPECT_FLOAT_EQ(ScaleX(behaviour), 1.25f);
    Step(3);
    EXPECT_FLOAT_EQ(ScaleX(behaviour), 1.75f);
    Step(1);
    EXPECT_FLOAT_EQ(ScaleX(behaviour), 2.0f);
    EXPECT_FALSE(behaviour->ActiveTween().ExistsAndActive());
    // Spare frames show that no fourth loop follows.
    Step(8);
    EXPECT_FLOAT_EQ(ScaleX(behaviour), 2.0f);
}

TEST_F(TweenBehaviourTest, LoopsNoLongerThanAFrameStartOncePerPass) {
    for (const float duration : {0.0f, kFrame}) {
        ScaleTweenBehavior* behaviour = ScaleBehaviour(0.0f, 1.0f, LoopType::Increment, 5);
        behaviour->duration = duration;
        behaviour->gameObject()->SetActive(true);
        Step();
        const float afterFirstPass = ScaleX(behaviour);
        // The first pass may finish one loop or two. From then on a pass must add exactly one,
        // even when the duration is zero and a loop is over as soon as it starts.
        ASSERT_LE(afterFirstPass, 2.0f) << duration;
        Step();
        EXPECT_FLOAT_EQ(ScaleX(behaviour), afterFirstPass + 1.0f) << duration;
        Step(10);
        EXPECT_FLOAT_EQ(ScaleX(behaviour), 5.0f) << duration;
    }
    ScaleTweenBehavior* endless = ScaleBehaviour(0.0f, 1.0f, LoopType::Increment, 0);
    endless->duration = 0.0f;
    endless->gameObject()->SetActive(true);
    Step();
    const float afterFirstPass = ScaleX(endless);
    Step(3);  // returns: before the mend this pass never ended
    EXPECT_FLOAT_EQ(ScaleX(endless), afterFirstPass + 3.0f);
}

TEST_F(TweenBehaviourTest, IncrementMovesOnByTheSameStepEachLoop) {
    // The loops run 0 -> 10, 10 -> 20 and 20 -> 30, so the end is three times the target and the
    // spare frames after it add nothing.
    ScaleTweenBehavior* behaviour = ScaleBehaviour(0.0f, 10.0f, LoopType::Increment, 3);
    behaviour->gameObject()->SetActive(true);
    Step(6);
    EXPECT_FLOAT_EQ(ScaleX(behaviour), 17.5f);  // second loop, 10 -> 20, three quarters in
    Step(20);
    EXPECT_FLOAT_EQ(ScaleX(behaviour), 30.0f);
}

TEST_F(TweenBehaviourTest, FromStartsAtTheTargetAndDelayAppliesToTheFirstLoopOnly) {
    ScaleTweenBehavior* behaviour = ScaleBehaviour(1.0f, 3.0f, LoopType::Repeat, 2);
    behaviour->type = TweenTargetType::From;
    behaviour->delay = 0.5f;
    behaviour->gameObject()->SetActive(true);
    // From puts the scale at the target on activation, before the delay has run, and then goes
    // back to the creation scale, here 3 -> 1.
    EXPECT_FLOAT_EQ(ScaleX(behaviour), 3.0f);
    Step(3);  // two frames of delay, then one step
    EXPECT_FLOAT_EQ(ScaleX(behaviour), 2.5f);
    Step(3);  // first loop ends in frame 6 and the second starts at once, with no delay
    EXPECT_FLOAT_EQ(ScaleX(behaviour), 2.5f);
}

TEST_F(TweenBehaviourTest, DisablingStopsAndReenablingRestartsFromTheConfiguredEnds) {
    ScaleTweenBehavior* behaviour = ScaleBehaviour(1.0f, 2.0f, LoopType::Repeat, 0);
    behaviour->gameObject()->SetActive(true);
    Step(30);
    EXPECT_TRUE(behaviour->ActiveTween().ExistsAndActive());  // 0 loops for ever
    // Loops end in frames 4, 7 and so on up to 28, so frame 30 leaves the scale at 1.75. That
    // differs from both ends, which lets the last check tell a restart at 1 from a tween that
    // carries on.
    behaviour->SetEnabled(false);
    const float stoppedAt = ScaleX(behaviour);
    Step(2);
    EXPECT_FLOAT_EQ(ScaleX(behaviour), stoppedAt);
    behaviour->SetEnabled(true);
    EXPECT_FLOAT_EQ(ScaleX(behaviour), 1.0f);
}

// X and Z stay flat at 1 and Y rises from 1 to 2 over one second, so the bounce value equals the
// progress and shows in the Y scale alone.
JuicyBounce& MakeJuicy(JuicyBounce& bounce, GameObject* object) {
    bounce.bounceDuration = 1.0f;
    bounce.bounceScaleX = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    bounce.bounceScaleY = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
    bounce.bounceScaleZ = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    bounce.Init(object->transform());
    return bounce;
}

TEST_F(TweenBehaviourTest, JuicyBounceDeepensOnRetriggerAndRestsAfterwards) {
    GameObject* star = GameObject::Create("Star");
    JuicyBounce bounce;
    MakeJuicy(bounce, star);
    bounce.Bounce();
    Step(2);
    EXPECT_FLOAT_EQ(bounce.BounceValue(), 0.5f);
    // Retriggered, it carries on from the progress where Y is back at its current 1.5.
    bounce.Bounce();
    bounce.Bounce();
    // The first Bounce of the test ran at depth 1; the two retriggers together raise it to 1.1.
    EXPECT_FLOAT_EQ(bounce.BounceDepth(), 1.1f);
    Step();
    // The retriggered run spreads the remaining half of the progress over the full second, so one
    // quarter-second frame adds 0.125 to 0.5. The tolerance is wide because the starting progress
    // comes from a search.
    EXPECT_NEAR(bounce.BounceValue(), 0.5f + 0.5f * 0.25f, 0.01f);
    // The depth is an exponent on the curve's scale: here about 1.625 to the power 1.1.
    EXPECT_NEAR(star->transform()->localScale().y, std::pow(1.0f + bounce.BounceValue(), 1.1f), 1e-5f);
    Step(8);
    EXPECT_FLOAT_EQ(bounce.BounceDepth(), 1.0f);
    EXPECT_FLOAT_EQ(bounce.BounceValue(), 0.0f);
    EXPECT_FLOAT_EQ(star->transform()->localScale().y,
                    std::pow(2.0f, 1.1f));  // the end keeps the depth it ran with
}

TEST_F(TweenBehaviourTest, JuicyBounceDepthIsCapped) {
    JuicyBounce bounce;
    MakeJuicy(bounce, GameObject::Create("Star"));
    // No frame passes between the calls, so all but the first hit a running bounce and deepen it.
    for (int i = 0; i < 25; ++i) {
        bounce.Bounce();
    }
    EXPECT_FLOAT_EQ(bounce.BounceDepth(), 2.0f);
}

TEST_F(TweenBehaviourTest, JuicyBounceStartSearchEndsOnACurveWithAJump) {
    // An infinite tangent makes a key hold its value up to the next key, which turns the curve
    // into steps.
    constexpr float kStep = std::numeric_limits<float>::infinity();
    JuicyBounce bounce;
    MakeJuicy(bounce, GameObject::Create("Star"));
    // 3 only between 0.50005 and 0.5001, which no search step lands in.
    bounce.bounceScaleY = Engine::AnimationCurve(
        {{0.0f, 1.0f, 0.0f, kStep}, {0.50005f, 3.0f, kStep, kStep}, {0.5001f, 1.0f, kStep, 0.0f}});
    // Sets the bounce at the narrow peak. The search then looks for a matching Y scale it cannot
    // hit, and must still finish and answer with this same time.
    bounce.BounceTween(0.50005f);
    EXPECT_FLOAT_EQ(bounce.GetStartBounceTime(0.0f), 0.50005f);
}

TEST_F(TweenBehaviourTest, SimpleBounceFollowsItsCurvesAndCallsBack) {
    GameObject* object = GameObject::Create("Bouncy");
    SimpleBounce bounce;
    bounce.bounceDuration = 1.0f;
    bounce.bounceScaleX = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    bounce.bounceScaleY = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    bounce.bounceScaleZ = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    bounce.Init(object->transform());
    int calls = 0;
    // The two callbacks add 1 and 10, so the final count tells which of them ran: 11 would mean
    // that both did.
    bounce.Bounce([&calls] { ++calls; });
    Step(2);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 2.0f);
    bounce.Bounce([&calls] { calls += 10; });  // the first bounce is dropped with its callback
    Step(4);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 3.0f);
    EXPECT_EQ(calls, 10);
}

TEST_F(TweenBehaviourTest, ScaleAnimationShowImmediatelyAndMissingTarget) {
    GameObject* object = GameObject::Create("Label");
    object->transform()->SetLocalScale(Vector3(0.3f));
    UIScaleAnimation animation(object);
    int calls = 0;
    // With the immediate flag set, the scale and the callback are both done inside the call, with
    // no Step.
    animation.Show(1.1f, 0.5f, 0.0f, true, [&calls] { ++calls; });
    EXPECT_EQ(object->transform()->localScale(), Vector3(1.0f));
    EXPECT_EQ(calls, 1);

    // The cast picks the Transform constructor, as a bare nullptr would fit the GameObject one as
    // well. With no target, Hide still calls back at once, so a waiting caller is not left
    // hanging.
    UIScaleAnimation missing(static_cast<Engine::Transform*>(nullptr));
    missing.Hide(1.1f, 0.5f, 0.0f, false, [&calls] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(world.Log().Count(Engine::LogType::Error), 1);
}

TEST_F(TweenBehaviourTest, ScaleAnimationHideOfAHalfShownElementGrowsFirstThenShrinks) {
    GameObject* object = GameObject::Create("Label");
    UIScaleAnimation animation(object);
    animation.Show(1.5f, 4.0f);
    Step(4);  // one second of a four-second show
    const float halfShown = object->transform()->localScale().x;
    // The show must still be below its peak of 1.5, or the growth checked below could not be seen.
    ASSERT_LT(halfShown, 1.5f);
    bool hidden = false;
    animation.Hide(1.5f, 4.0f, 0.0f, false, [&hidden] { hidden = true; });
    float largest = halfShown;
    // Sixteen frames are the four seconds of the hide. The largest scale is sampled after each
    // one, since the peak lies somewhere inside the run.
    for (int frame = 0; frame < 16; ++frame) {
        Step();
        largest = std::max(largest, object->transform()->localScale().x);
    }
    EXPECT_NEAR(largest, 1.5f, 1e-3f);
    EXPECT_EQ(object->transform()->localScale(), Vector3(0.0f));
    EXPECT_TRUE(hidden);
}

}  // namespace
}  // namespace Lumaris
