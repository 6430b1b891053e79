/*
 * Tests tween cases that act on an animator, and a rig whose weight is driven by a plain float
 * tween. The fixture builds a tween engine and a character with a two-layer controller, then each
 * test starts a tween, steps the world's clock and reads the result on the animator, rig or arm.
 * Nothing advances between steps, so the step lengths are chosen to land just before or just after
 * a tween or clip ends.
 */
#include <gtest/gtest.h>

#include "core/tween/Tween.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/TwoBoneIKConstraint.h"
#include "engine/reflect/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "presentation/animation/AnimationTweenCases.h"

namespace Lumaris {
namespace {

// Keys run from 0 to x = 1 over `length` seconds on a channel with an empty path. The clip's
// length is recalculated after the channel is added, because it depends on the keys.
std::shared_ptr<Engine::AnimationClip> Clip(const std::string& name, float length, bool loop) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = name;
    clip->loop = loop;
    Engine::ClipChannel channel;
    channel.path = "";
    channel.times = {0.0f, length};
    channel.values = {Engine::Vector4(0.0f), Engine::Vector4(1.0f, 0.0f, 0.0f, 0.0f)};
    clip->channels.push_back(channel);
    clip->RecalculateLength();
    return clip;
}

class AnimationTweenCasesTest : public ::testing::Test {
protected:
    AnimationTweenCasesTest() {
        // The tween engine has to exist before a test starts its first tween.
        Engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(16, 4, 4);
        animator = Engine::GameObject::Create("Character")->AddComponent<Engine::Animator>();
        auto controller = std::make_shared<Engine::AnimatorController>();
        // Shot comes first in the base layer and is the state the wait test finds running without
        // a Play call. Shooting is layer 1 and starts at weight 0.
        Engine::FromJsonStrict(R"({"layers": [
            {"name": "Base", "states": [{"name": "Shot", "clip": "Shot"}, {"name": "Idle", "clip": "Idle"}]},
            {"name": "Shooting", "weight": 0, "states": [{"name": "Aim", "clip": "Idle"}]}]})",
                               *controller);
        animator->SetController(controller);
        // The clip names must match the "clip" entries in the JSON above.
        animator->SetClips({Clip("Shot", 0.5f, false), Clip("Idle", 1.0f, true)});
    }
    ~AnimationTweenCasesTest() override { Tween::UnloadStatic(); }

    // Members are built before the constructor body, so the world is there when the body creates
    // objects, and it outlives the destructor body that unloads the tweens.
    Engine::TestWorld world{0.05f};
    Engine::Animator* animator;
};

TEST_F(AnimationTweenCasesTest, LayerWeightByIndexOrByName) {
    AnimationTweenCases::DOLayerWeight(animator, "Shooting", 1.0f, 1.0f);
    world.StepSeconds(0.5);
    // Halfway through a 1 s climb the weight is near 0.5; the 0.06 tolerance is slightly more than
    // the weight gained in 0.05 s.
    EXPECT_NEAR(animator->GetLayerWeight(1), 0.5f, 0.06f);
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    auto down = AnimationTweenCases::DOLayerWeight(animator, 1, 0.25f, 0.2f);
    EXPECT_EQ(down->layerID, 1);
    // The start value is the layer's weight at the call, here the 1.0 left by the first tween.
    EXPECT_FLOAT_EQ(down->StartValue(), 1.0f);
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.25f);
    EXPECT_FALSE(AnimationTweenCases::DOLayerWeight(nullptr, 1, 1.0f, 1.0f));
}

TEST_F(AnimationTweenCasesTest, WaitForEndCompletesWhenTheOneShotIsOver) {
    bool ended = false;
    // Shot lasts 0.5 s, so the wait is still open at 0.4 s and over at 0.6 s.
    AnimationTweenCases::WaitForEnd(animator)->OnComplete([&] { ended = true; });
    world.StepSeconds(0.4);
    EXPECT_FALSE(ended);
    world.StepSeconds(0.2);
    EXPECT_TRUE(ended);

    // A looping state plays on; a destroyed animator ends the wait.
    animator->Play("Idle");
    bool destroyedEnded = false;
    AnimationTweenCases::WaitForEnd(animator)->OnComplete([&] { destroyedEnded = true; });
    world.StepSeconds(2.0);
    EXPECT_FALSE(destroyedEnded);
    Engine::Destroy(animator->gameObject());
    world.Step(2);
    EXPECT_TRUE(destroyedEnded);
}

// The arm hangs straight down from the origin with two bones of length 1, which puts the hand at
// (0, -2, 0). The target at (1, -1, 0) is about 1.41 from both shoulder and hand, so it is within
// the reach of 2 but clearly missed at weight 0.
TEST_F(AnimationTweenCasesTest, RigWeightFadesInByTweenAndTheHandFollows) {
    auto* rig = Engine::GameObject::Create("Rig")->AddComponent<Engine::Rig>();
    Engine::Transform* shoulder = Engine::GameObject::Create("Shoulder")->transform();
    Engine::Transform* elbow = Engine::GameObject::Create("Elbow")->transform();
    elbow->SetParent(shoulder, false);
    elbow->SetLocalPosition({0, -1, 0});
    Engine::Transform* hand = Engine::GameObject::Create("Hand")->transform();
    hand->SetParent(elbow, false);
    hand->SetLocalPosition({0, -1, 0});
    Engine::Transform* target = Engine::GameObject::Create("Target")->transform();
    target->SetPosition({1, -1, 0});
    auto* ik = Engine::GameObject::Create("IK")->AddComponent<Engine::TwoBoneIKConstraint>();
    // The constraint sits under the rig so that the rig's weight governs it.
    ik->transform()->SetParent(rig->transform(), false);
    ik->root = shoulder;
    ik->mid = elbow;
    ik->tip = hand;
    ik->target = target;
    rig->weight = 0.0f;
    world.Step();
    EXPECT_GT(glm::distance(hand->position(), target->position()), 0.5f);
    Tween::DoFloat(0.0f, 1.0f, 0.2f, [rig](float value) { rig->weight = value; });
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(rig->weight, 1.0f);
    // The constraint solves from the pose it finds each frame; here nothing re-poses the arm, so the
    // hand is on the target once the weight is whole.
    EXPECT_NEAR(glm::distance(hand->position(), target->position()), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace Lumaris
