/*
 * Checks UI helpers one by one in the shared UI world: the shape and size of the screen, pointer
 * events added at run time, and a graphic that is invisible but takes touches. The helpers for
 * shape and size read a camera's aspect or the static screen, so the tests set those first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UIWorld.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "presentation/ui/RaycastGraphics.h"
#include "presentation/ui/UIExtensions.h"
#include "presentation/ui/UIUtils.h"

namespace Lumaris {
namespace {

using UIUtilsTest = UIWorld;

TEST_F(UIUtilsTest, WideScreenAndMatchFollowTheTabletRule) {
    camera->SetAspect(0.5625f);
    EXPECT_FALSE(UIUtils::IsWideScreen(*camera));
    camera->SetAspect(0.6f);
    EXPECT_TRUE(UIUtils::IsWideScreen(*camera));

    Engine::Screen::SetSize(720, 1280);
    UIUtils::MatchSize(*scaler);
    EXPECT_EQ(scaler->matchWidthOrHeight, 0.0f);
    // 1536 / 2048 is 0.75, above the limit of 0.5625, while the 720 x 1280 screen before it lies
    // exactly on the limit.
    Engine::Screen::SetSize(1536, 2048);
    UIUtils::MatchSize(*scaler);
    EXPECT_EQ(scaler->matchWidthOrHeight, 1.0f);
}

TEST_F(UIUtilsTest, DiagonalInInchesUsesTheDisplaysDotsPerInch) {
    // The sides make a 3:4:5 triangle, so the diagonal is exactly 1600 pixels; the density is read
    // from the screen and not assumed.
    Engine::Screen::SetSize(960, 1280);
    const float dpi = Engine::Screen::dpi();
    EXPECT_NEAR(UIUtils::GetDeviceDiagonalSizeInInches(), 1600.0f / dpi, 1e-3f);
}

TEST_F(UIUtilsTest, AddedPointerEventsReachTheActionAndSelectIsRefused) {
    Engine::GameObject* target = Engine::RectTransform::Create("Target", root)->gameObject();
    int clicks = 0;
    UIExtensions::AddEvent(target, Engine::EventTriggerType::PointerClick,
                           [&clicks](Engine::PointerEventData& data) { clicks += data.clickCount; });
    // Refusing means one logged error and no trigger entry, so the counts below stay at 1.
    UIExtensions::AddEvent(target, Engine::EventTriggerType::Select, [](Engine::PointerEventData&) {});
    Engine::PointerEventData data;
    data.clickCount = 2;
    Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(
        target, data, &Engine::IPointerClickHandler::OnPointerClick);
    // One click event gives 2 because the action adds clickCount, which shows that the event's
    // data reaches it.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(target->GetComponent<Engine::EventTrigger>()->triggers().size(), 1u);
    EXPECT_EQ(world.Log().Count(Engine::LogType::Error), 1);
}

TEST_F(UIUtilsTest, RaycastGraphicsDrawsNothingButCatchesTouches) {
    Engine::RectTransform* rect = Engine::RectTransform::Create("Catcher", root);
    rect->SetSizeDelta(Engine::Vector2(100.0f));
    auto* catcher = rect->gameObject()->AddComponent<RaycastGraphics>();
    catcher->SetVerticesDirty();
    EXPECT_TRUE(catcher->mesh().empty());
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(catcher->Raycast(Engine::Vector2(360.0f, 640.0f), nullptr));  // the screen centre
    EXPECT_FALSE(catcher->Raycast(Engine::Vector2(10.0f, 10.0f), nullptr));
}

}  // namespace
}  // namespace Lumaris
