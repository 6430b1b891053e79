/*
 * Checks the Animator by feeding it small JSON controllers and reading the x position of a bone,
 * which tells the state, the blend weight or the clip time. Most tests call Evaluate with a chosen
 * time step, and Evaluate(0) applies a change without moving the clock; one test goes through the
 * world's frame pass instead. Clip events are collected by EventLog, and warnings are counted in
 * the world's log.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/scene/Time.h"
#include "tests/engine/animation/AnimatorFixture.h"

namespace Engine {
namespace {

// Duration is in seconds unless hasFixedDuration is false, when it is a fraction of the source
// clip: Run to Idle takes 0.4 of 1 s. Exit times are fractions too, so Hit leaves at 0.5 of its
// 0.4 s clip. The any-state entry reaches Hit from whichever state is playing, but not from Hit
// itself.
constexpr const char* kLocomotion = R"({
  "name": "Locomotion",
  "parameters": [
    {"name": "IsRunning", "type": "Bool"}, {"name": "Hit", "type": "Trigger"},
    {"name": "Index", "type": "Int"}, {"name": "Speed", "type": "Float", "defaultFloat": 1}
  ],
  "layers": [{
    "name": "Base", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "clip": "IdleClip", "transitions": [
        {"destination": "Run", "conditions": [{"parameter": "IsRunning", "mode": "If"}], "duration": 0.2},
        {"destination": "Shot", "conditions": [{"parameter": "Index", "mode": "Equals", "threshold": 2}],
         "duration": 0}]},
      {"name": "Run", "clip": "RunClip", "speedParameter": "Speed", "transitions": [
        {"destination": "Idle", "conditions": [{"parameter": "IsRunning", "mode": "IfNot"}],
         "duration": 0.4, "hasFixedDuration": false}]},
      {"name": "Shot", "clip": "ShotClip", "transitions": [
        {"destination": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0}]},
      {"name": "Hit", "clip": "HitClip", "transitions": [
        {"destination": "Idle", "hasExitTime": true, "exitTime": 0.5, "duration": 0.1}]}
    ],
    "anyStateTransitions": [
      {"destination": "Hit", "conditions": [{"parameter": "Hit", "mode": "If"}], "duration": 0,
       "canTransitionToSelf": false}]
  }]
})";

// Each clip holds its own constant x (0, 1, 2, 3), so a pure state is known by its x and a
// cross-fade by the value between.
std::vector<std::shared_ptr<AnimationClip>> LocomotionClips() {
    return {AnimatorFixture::MoveClip("IdleClip", 0, 0, 1, true),
            AnimatorFixture::MoveClip("RunClip", 1, 1, 1, true),
            AnimatorFixture::MoveClip("ShotClip", 2, 2, 0.5f, false),
            AnimatorFixture::MoveClip("HitClip", 3, 3, 0.4f, false)};
}

class AnimatorTest : public ::testing::Test, protected AnimatorFixture {};

TEST_F(AnimatorTest, TimelineOfConditionsExitTimesCrossFadesAndTriggers) {
    Animator* animator = MakeAnimator(kLocomotion, LocomotionClips());
    // One frame of 0.1 s: the action sets parameters, then the values after Evaluate are compared.
    // Rows depend on those before them, so one cannot be moved or removed alone.
    struct Row {
        std::function<void(Animator&)> action;
        const char* state;
        bool inTransition;
        float boneX;
        float normalizedTime;  // of the current state; negative: not checked
    };
    const auto none = [](Animator&) {};
    // A fade starts at weight 0 in the frame its condition becomes true, hence x 0 and then 0.5
    // for the 0.2 s fade. The target's clock starts with it, so Run stands at 0.2 when the fade
    // ends. A zero duration enters the new state in the same frame, at time 0. Index goes back to
    // 0 while Shot plays, or Idle would lead straight to Shot again.
    const Row rows[] = {
        {none, "Idle", false, 0.0f, 0.1f},
        // The bool starts a fixed 0.2 s cross-fade; it is half done one frame later, whole the next.
        {[](Animator& a) { a.SetBool("IsRunning", true); }, "Idle", true, 0.0f, 0.2f},
        {none, "Idle", true, 0.5f, -1},
        {none, "Run", false, 1.0f, 0.2f},
        // The speed parameter scales the state's clock.
        {[](Animator& a) { a.SetFloat("Speed", 3.0f); }, "Run", false, 1.0f, 0.5f},
        // Back to idle over 0.4 of the run's 1 s length.
        {[](Animator& a) { a.SetBool("IsRunning", false); }, "Run", true, 1.0f, -1},
        {none, "Run", true, 0.75f, -1},
        {none, "Run", true, 0.5f, -1},
        {none, "Run", true, 0.25f, -1},
        {none, "Idle", false, 0.0f, -1},
        // An int condition; the one-shot leaves at its exit time (0.5 s = five frames).
        {[](Animator& a) { a.SetInteger("Index", 2); }, "Shot", false, 2.0f, 0.0f},
        {[](Animator& a) { a.SetInteger("Index", 0); }, "Shot", false, 2.0f, 0.2f},
        {none, "Shot", false, 2.0f, 0.4f},
        {none, "Shot", false, 2.0f, 0.6f},
        {none, "Shot", false, 2.0f, 0.8f},
        {none, "Idle", false, 0.0f, 0.0f},
        // The trigger fires the any-state transition once and is spent.
        {[](Animator& a) { a.SetTrigger("Hit"); }, "Hit", false, 3.0f, 0.0f},
        {none, "Hit", false, 3.0f, 0.25f},
        {none, "Hit", true, 3.0f, 0.5f},
        {none, "Idle", false, 0.0f, -1},
        {none, "Idle", false, 0.0f, -1},
    };
    int frame = 0;
    for (const Row& row : rows) {
        row.action(*animator);
        animator->Evaluate(0.1f);
        const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        SCOPED_TRACE("frame " + std::to_string(frame++));
        // During a fade the current state is still the one being left, even when the new one has
        // most of the weight.
        EXPECT_TRUE(info.IsName(row.state));
        EXPECT_EQ(animator->IsInTransition(0), row.inTransition);
        EXPECT_NEAR(bone->localPosition().x, row.boneX, 1e-4f);
        if (row.normalizedTime >= 0.0f) {
            EXPECT_NEAR(info.normalizedTime, row.normalizedTime, 1e-4f);
        }
    }
    // Taking the transition has reset the trigger; left set, it would fire Hit again from Idle.
    EXPECT_FALSE(animator->GetBool("Hit"));
}

TEST_F(AnimatorTest, PlayAndCrossFadeByHashAndTheOverrideClip) {
    Animator* animator = MakeAnimator(kLocomotion, LocomotionClips());
    animator->Play(Animator::StringToHash("Shot"), 0, 0.5f);
    animator->Evaluate(0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Shot"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(bone->localPosition().x, 2.0f);

    // Called between two evaluations, so the next 0.1 s already counts: 0.1 / 0.4 gives Run a
    // weight of 0.25 and x = 1.75.
    animator->CrossFadeInFixedTime(Animator::StringToHash("Run"), 0.4f);
    animator->Evaluate(0.1f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Run"));
    EXPECT_NEAR(bone->localPosition().x, 2.0f * 0.75f + 1.0f * 0.25f, 1e-4f);

    // A gun's own shooting clip, under the name of the clip it replaces; the state keeps playing.
    auto overrides = std::make_shared<AnimatorOverrideController>(animator->sharedController());
    animator->SetOverrideController(overrides);
    // Set after the override controller is attached, so the animator has to notice later changes.
    // Length and time follow the new clip: 0.1 s of 0.25 s is 0.4, where the 0.5 s original would
    // give 0.2.
    overrides->SetClip("ShotClip", MoveClip("PistolShot", 5, 5, 0.25f, false));
    animator->Play("Shot", 0, 0.0f);
    animator->Evaluate(0.1f);
    EXPECT_FLOAT_EQ(bone->localPosition().x, 5.0f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.25f);
}

TEST_F(AnimatorTest, BlendTreeMixesItsNeighbouringClips) {
    Animator* animator = MakeAnimator(R"({
      "parameters": [{"name": "Speed", "type": "Float"}],
      "layers": [{"name": "Base", "states": [{"name": "Move", "blendTree": {"parameter": "Speed",
        "children": [{"clip": "Fast", "threshold": 1}, {"clip": "Still", "threshold": 0}]}}]}]
    })",
                                      {MoveClip("Still", 0, 0, 1, true), MoveClip("Fast", 4, 4, 2, true)});
    // The children are listed with the higher threshold first, so their order must not matter.
    // Speed 0.25 gives 0.25 * 4 = 1, and 7 is held at the last threshold.
    for (const auto& [speed, x] :
         std::vector<std::pair<float, float>>{{0.0f, 0.0f}, {0.25f, 1.0f}, {1.0f, 4.0f}, {7.0f, 4.0f}}) {
        animator->SetFloat("Speed", speed);
        animator->Evaluate(0.0f);
        EXPECT_NEAR(bone->localPosition().x, x, 1e-4f) << "speed " << speed;
    }
    // The length is blended as well, 0.5 * 1 + 0.5 * 2 = 1.5, and follows the parameter without an
    // Evaluate in between.
    animator->SetFloat("Speed", 0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.5f);
}

TEST_F(AnimatorTest, LayerWeightMaskAndAdditiveBlending) {
    Animator* animator = MakeAnimator(R"({
      "layers": [
        {"name": "Base", "states": [{"name": "Pose", "clip": "Base"}]},
        {"name": "Upper", "weight": 0, "mask": ["Bone/Child"], "states": [{"name": "Aim", "clip": "Upper"}]},
        {"name": "Breath", "blending": "Additive", "weight": 0, "states": [{"name": "In", "clip": "Breath"}]}
      ]
    })",
                                      {MoveClip("Base", 1, 1, 1, true), MoveClip("Upper", 9, 9, 1, true),
                                       MoveClip("Breath", 0, 2, 1, true, "Bone/Child")});
    // These clips replace the first set and also move the child, so that the masked layer has
    // something to override. The clip named x only lends its channel.
    auto baseClip = MoveClip("Base", 1, 1, 1, true);
    baseClip->channels.push_back(MoveClip("x", 1, 1, 1, true, "Bone/Child")->channels[0]);
    auto upperClip = MoveClip("Upper", 9, 9, 1, true);
    upperClip->channels.push_back(MoveClip("x", 3, 3, 1, true, "Bone/Child")->channels[0]);
    animator->SetClips({baseClip, upperClip, MoveClip("Breath", 0, 2, 1, true, "Bone/Child")});

    animator->Evaluate(0.5f);
    EXPECT_FLOAT_EQ(bone->localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(child->localPosition().x, 1.0f);
    EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
    // Half of Upper over Base on the child: 1 + (3 - 1) * 0.5 = 2. The bone would read 5 without
    // the mask.
    animator->SetLayerWeight(animator->GetLayerIndex("Upper"), 0.5f);
    animator->Evaluate(0.0f);
    EXPECT_FLOAT_EQ(bone->localPosition().x, 1.0f);  // outside the mask
    EXPECT_FLOAT_EQ(child->localPosition().x, 2.0f);
    animator->SetLayerWeight(1, 0.0f);
    // The layer's clock ran while its weight was 0, so it stands at 0.5 s: Breath has gone from 0
    // to 1, added to the base's 1.
    animator->SetLayerWeight(2, 1.0f);
    animator->Evaluate(0.0f);  // the additive clip has moved 1 from its first frame
    EXPECT_NEAR(child->localPosition().x, 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
}

struct EventLog : AnimationEventReceiver {
    EventLog() {
        // Names outside this list have no receiver, which the warning test uses.
        for (const char* name : {"Start", "Mid", "JumpEnding"}) {
            BindEvent(name, [this](const AnimationEvent& event) { names.push_back(event.functionName); });
        }
    }
    std::vector<std::string> names;
};

TEST_F(AnimatorTest, ClipEventsOnShortAndLongFramesAndAcrossLoops) {
    struct Case {
        float frame;
        int frames;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> twoLoops = {"Start", "Mid", "Start", "Mid", "Start"};
    // The events sit at 0 and 0.5 s of a 1 s loop, so a little over 2 s meets five of them, once
    // each and in time order however the time is cut up. The last row ends exactly on Mid, which
    // still counts, and Start fires although the clock begins on it.
    const Case cases[] = {
        {0.05f, 41, twoLoops},  // 2.05 s in short frames
        {0.75f, 3, twoLoops},   // 2.25 s in frames longer than half a loop
        {2.05f, 1, twoLoops},   // one frame over two loops
        {0.5f, 1, {"Start", "Mid"}},
    };
    for (const Case& each : cases) {
        // A new object for each case, so the log and the clock start from nothing.
        GameObject* object = GameObject::Create("Walker");
        auto* log = object->AddComponent<EventLog>();
        auto* animator = object->AddComponent<Animator>();
        animator->SetController(
            Controller(R"({"layers": [{"name": "Base", "states": [{"name": "Walk", "clip": "Walk"}]}]})"));
        // The empty path moves the animator's own object, since Walker has no bones.
        auto clip = MoveClip("Walk", 0, 1, 1, true, "");
        clip->events = {{0.0f, "Start", "", 0, 0}, {0.5f, "Mid", "", 0, 0}};
        animator->SetClips({clip});
        for (int i = 0; i < each.frames; ++i) {
            animator->Evaluate(each.frame);
        }
        EXPECT_EQ(log->names, each.expected) << "frames of " << each.frame;
    }
}

TEST_F(AnimatorTest, OneShotEndEventFiresOnceAndUnknownEventsWarnOnce) {
    auto* log = root->AddComponent<EventLog>();
    Animator* animator =
        MakeAnimator(R"({"layers": [{"name": "Base", "states": [{"name": "Jump", "clip": "Jump"}]}]})", {});
    auto clip = MoveClip("Jump", 0, 1, 0.8f, false);
    // The later event is listed first, and 30 frames run 3 s over a 0.8 s clip: staying at the end
    // must not fire JumpEnding again.
    clip->events = {{0.8f, "JumpEnding", "", 0, 0}, {0.1f, "Nobody", "", 0, 0}};
    animator->SetClips({clip});
    for (int i = 0; i < 30; ++i) {
        animator->Evaluate(0.1f);
    }
    EXPECT_EQ(log->names, std::vector<std::string>{"JumpEnding"});
    EXPECT_EQ(world.Log().CountContaining("found no receiver"), 1);
    // Restarting the state makes its end event due once more.
    animator->Play("Jump", 0, 0.0f);
    animator->Evaluate(5.0f);  // one long frame over the end
    EXPECT_EQ(log->names, (std::vector<std::string>{"JumpEnding", "JumpEnding"}));
}

TEST_F(AnimatorTest, CulledAnimatorKeepsTimeAndEventsButSkipsThePose) {
    auto* log = root->AddComponent<EventLog>();
    Animator* animator =
        MakeAnimator(R"({"layers": [{"name": "Base", "states": [{"name": "Walk", "clip": "Walk"}]}]})", {});
    auto clip = MoveClip("Walk", 0, 1, 1, true);
    clip->events = {{0.5f, "Mid", "", 0, 0}};
    animator->SetClips({clip});
    child->gameObject()->AddComponent<SkinnedMeshRenderer>();  // never drawn: no camera
    animator->cullingMode = AnimatorCullingMode::CullUpdateTransforms;
    // The clock moves and Mid is passed, but x stays at 0 instead of 0.75.
    animator->Evaluate(0.75f);
    EXPECT_FLOAT_EQ(bone->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    EXPECT_EQ(log->names, std::vector<std::string>{"Mid"});
    animator->cullingMode = AnimatorCullingMode::AlwaysAnimate;
    // No time passes, so this samples the pose at the 0.75 s kept while culled.
    animator->Evaluate(0.0f);
    EXPECT_FLOAT_EQ(bone->localPosition().x, 0.75f);
}

// Records the bone's x in LateUpdate, to see that the pose of the frame is already there.
struct LateReader : Behaviour {
    // Must be set before the first step, as LateUpdate reads through it.
    Transform* bone = nullptr;
    std::vector<float> seen;
    void LateUpdate() override { seen.push_back(bone->localPosition().x); }
};

TEST_F(AnimatorTest, FramePassSamplesBeforeLateUpdateInScaledOrUnscaledTime) {
    Animator* animator =
        MakeAnimator(R"({"layers": [{"name": "Base", "states": [{"name": "Walk", "clip": "Walk"}]}]})",
                     {MoveClip("Walk", 0, 1, 1, false)});
    auto* reader = root->AddComponent<LateReader>();
    reader->bone = bone;
    // The clip moves x by 1 per second, so x equals the clip time: three frames of 1/60 s give
    // 3/60.
    world.Step(3);
    ASSERT_EQ(reader->seen.size(), 3u);
    EXPECT_NEAR(reader->seen[2], 3.0f / 60.0f, 1e-4f);

    Time::timeScale = 0.0f;
    world.Step(1);
    EXPECT_NEAR(reader->seen.back(), 3.0f / 60.0f, 1e-4f);  // scaled time stands still
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    animator->speed = 2.0f;
    // Unscaled time ignores the zero scale, and speed 2 adds 2/60 to the 3/60 already there.
    world.Step(1);
    EXPECT_NEAR(reader->seen.back(), 5.0f / 60.0f, 1e-4f);
    Time::timeScale = 1.0f;
    animator->SetEnabled(false);
    // The reader still records while the animator is off. Once back on, one frame adds 2/60 to
    // 5/60; the time spent disabled is not caught up.
    world.Step(1);
    EXPECT_NEAR(reader->seen.back(), 5.0f / 60.0f, 1e-4f);
    animator->SetEnabled(true);  // state and time were kept
    world.Step(1);
    EXPECT_NEAR(reader->seen.back(), 7.0f / 60.0f, 1e-4f);
}

TEST_F(AnimatorTest, BadControllersAreRefusedWithTheirFault) {
    Animator* animator = root->AddComponent<Animator>();
    // The transition names a state that does not exist; the second controller has an unknown
    // parameter type. Parsing and SetController both sit inside the check, so either may throw.
    EXPECT_THROW(animator->SetController(Controller(R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "transitions": [{"destination": "B"}]}]}]})")),
                 std::invalid_argument);
    EXPECT_THROW(animator->SetController(Controller(R"({"parameters": [{"name": "X", "type": "Double"}],
        "layers": [{"name": "Base", "states": [{"name": "A"}]}]})")),
                 std::invalid_argument);
    // An unknown state name is logged, not thrown.
    animator->Play("Missing");
    EXPECT_EQ(world.Log().CountContaining("no state"), 1);
}

}  // namespace
}  // namespace Engine
