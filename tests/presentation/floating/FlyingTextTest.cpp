/*
 * Follows one flying text from its fade-in through its pulsing to its flight towards a target, in
 * steps of 0.1 s.
 */
#include <gtest/gtest.h>

#include "core/tween/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransform.h"
#include "presentation/floating/FlyingTextBehavior.h"

namespace Lumaris {
namespace {

TEST(FlyingTextTest, ItRisesInPulsesAndFliesAwayFading) {
    Engine::TestWorld world{0.1f};
    Engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(100, 10, 10);
    Engine::RectTransform* panel = Engine::RectTransform::Create("Panel");
    Engine::RectTransform* rect = Engine::RectTransform::Create("Flying Text");
    auto* group = rect->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* label = Engine::RectTransform::Create("Label", rect)->gameObject()->AddComponent<Engine::Text>();
    auto* flying = rect->gameObject()->AddComponent<FlyingTextBehavior>();
    // The references are wired by hand before Init, which already moves the rect and sets the
    // group's alpha.
    flying->rectTransform = rect;
    flying->canvasGroup = group;
    flying->text = label;

    flying->Init(panel, nullptr, {100.0f, 200.0f});
    EXPECT_EQ(rect->transform()->parent(), panel->transform());
    EXPECT_EQ(group->alpha(), 0.0f);
    // The text starts 50 units below the requested position, at y = 150, and has risen to 200
    // after 0.6 s.
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(100.0f, 150.0f));
    flying->UpdateText(5);
    EXPECT_EQ(label->text(), "+5");
    EXPECT_EQ(flying->Amount(), 5);
    world.Step(6);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(100.0f, 200.0f));
    // The pulse is checked as a range, since the exact scale depends on the moment within the
    // pulse.
    EXPECT_GE(rect->transform()->localScale().x, FlyingTextBehavior::minScale);
    EXPECT_LE(rect->transform()->localScale().x, FlyingTextBehavior::maxScale + FlyingTextBehavior::maxValue);

    bool arrived = false;
    flying->Fly({0.0f, 0.0f}, [&] { arrived = true; });
    // The text counts as no longer alive as soon as the flight begins, not when it arrives.
    EXPECT_FALSE(flying->IsAlive());
    world.Step(7);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(rect->anchoredPosition(), Engine::Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_NEAR(rect->transform()->localScale().x, 0.5f, 1e-5f);
    Tween::UnloadStatic();
}

}  // namespace
}  // namespace Lumaris
