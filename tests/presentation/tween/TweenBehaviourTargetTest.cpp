#include <gtest/gtest.h>

#include "TweenWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "presentation/tween/AnchoredPositionTweenBehavior.h"
#include "presentation/tween/ColorTweenBehavior.h"
#include "presentation/tween/FadeTweenBehavior.h"

namespace {

using Lumaris::TweenWorld;

using TweenBehaviourTargetTest = TweenWorld;

// Added from code to an object without its target, each behaviour says which object lacks what, and
// then does nothing: enabling, disabling and frames passing never touch the missing component.
template <typename Behaviour>
void ExpectHarmlessWithoutTarget(Engine::TestWorld& world, const char* missing) {
    Engine::GameObject* object = Engine::GameObject::Create("Lonely Badge");
    auto* behaviour = object->AddComponent<Behaviour>();
    behaviour->duration = 0.5f;
    world.Step(3);
    behaviour->SetEnabled(false);
    behaviour->SetEnabled(true);
    world.Step(3);
    EXPECT_FALSE(behaviour->ActiveTween().ExistsAndActive());
    EXPECT_TRUE(world.Log().Contains(std::string("[TweenBehavior]: object 'Lonely Badge' has no ") + missing))
        << missing;
    EXPECT_EQ(world.Log().CountContaining("Lonely Badge"), 2) << "once per enable, for " << missing;
    world.Log().Clear();
}

TEST_F(TweenBehaviourTargetTest, WithoutTheirTargetTheyLogAndDoNothing) {
    ExpectHarmlessWithoutTarget<Lumaris::ColorTweenBehavior>(world, "Graphic");
    ExpectHarmlessWithoutTarget<Lumaris::FadeTweenBehavior>(world, "CanvasGroup");
    ExpectHarmlessWithoutTarget<Lumaris::AnchoredPositionTweenBehavior>(world, "RectTransform");
}

// A target destroyed while its endless loops run: they end, and nothing touches it again.
TEST_F(TweenBehaviourTargetTest, ATargetDestroyedMidwayEndsTheLoops) {
    Engine::GameObject* object = Engine::GameObject::Create("Badge");
    auto* image = object->AddComponent<Engine::Image>();
    auto* behaviour = object->AddComponent<Lumaris::ColorTweenBehavior>();
    behaviour->duration = 0.5f;
    behaviour->loopAmount = 0;
    Step();
    Engine::DestroyImmediate(image);
    Step(8);
    EXPECT_FALSE(behaviour->ActiveTween().ExistsAndActive());
}

}  // namespace
