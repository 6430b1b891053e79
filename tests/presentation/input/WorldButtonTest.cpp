/*
 * Checks that a press on a button standing in the 3D world clicks it and leaves the on-screen
 * joystick alone, and that a press elsewhere does not click it. The set-up puts a camera and a
 * button with a collider in line with the screen centre. One test feeds the event system directly,
 * the other goes through virtual input and whole frames, and both read the same click counter.
 */
#include <gtest/gtest.h>

#include "ControlUiFixture.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "presentation/input/Joystick.h"
#include "presentation/ui/WorldSpaceButton.h"
#include "presentation/ui/WorldSpaceRaycaster.h"

namespace Lumaris {
namespace {

// A button standing in the world right under the middle of the screen, seen by the main camera.
class WorldButtonTest : public ControlUiFixture {
protected:
    void SetUp() override {
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Engine::Camera>();
        cameraObject->transform()->SetPosition({0, 0, -10});

        Engine::GameObject* chest = Engine::GameObject::Create("Chest Button");
        chest->AddComponent<Engine::Button>()->onClick.Add([this] { ++worldClicks; });
        // The chest is given no position, so it stays at the origin, ten units along z from the
        // camera.
        chest->AddComponent<Engine::BoxCollider>()->SetSize({2, 2, 2});
        chest->AddComponent<WorldSpaceButton>();
    }
    void TearDown() override { WorldSpaceRaycaster::UnloadStatic(); }

    int worldClicks = 0;
    const Engine::Vector2 centre{640, 360};
};

TEST_F(WorldButtonTest, ATouchOnAWorldButtonDoesNotMoveTheJoystick) {
    Control::Init(InputType::UIJoystick, nullptr, host);
    // Anchors from {0, 0} to {1, 1} stretch the area over the whole root, screen centre included.
    // Without that overlap the joystick could not compete for the touch and the test would prove
    // nothing.
    Engine::Image* area = AddImage("Joystick", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Engine::Image* background = AddImage("Background", area, {0, 0}, {0, 0}, {200, 200}, {200, 200});
    auto* joystick = area->gameObject()->AddComponent<Joystick>();
    joystick->backgroundImage = background;
    joystick->handleImage = AddImage("Handle", background, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
    joystick->Initialise(canvas);
    Refresh();
    int activations = 0;
    joystick->OnMovementInputActivated().Add([&] { ++activations; });

    eventSystem->ProcessPointer(-1, centre, true, false);
    // A drag of 80 would show up as movement if the joystick had taken the press.
    eventSystem->ProcessPointer(-1, centre + Engine::Vector2(80, 0), false, false);
    EXPECT_FALSE(joystick->IsMovementInputNonZero());
    EXPECT_EQ(joystick->MovementInput(), Engine::Vector3(0.0f));
    EXPECT_EQ(background->rectTransform()->anchoredPosition(), Engine::Vector2(200, 200));
    EXPECT_EQ(activations, 0);
    eventSystem->ProcessPointer(-1, centre, false, true);
    EXPECT_EQ(worldClicks, 1);  // the release goes to the world button

    eventSystem->ProcessPointer(-1, {100, 600}, true, false);  // away from it the joystick works
    // The press alone is enough to give movement input; no drag is sent here.
    EXPECT_TRUE(joystick->IsMovementInputNonZero());
    EXPECT_EQ(worldClicks, 1);
}

TEST_F(WorldButtonTest, AMouseClickWithTheKeyboardControlReachesTheWorldButton) {
    Control::Init(InputType::Keyboard, nullptr, host);
    Control::CreateDeviceControl(InputType::Keyboard);
    Engine::VirtualInput::PointerDown(centre);
    Frame(3);
    // The click needs the release as well, and it is counted after the one frame that follows.
    Engine::VirtualInput::PointerUp(centre);
    Frame();
    EXPECT_EQ(worldClicks, 1);

    Engine::VirtualInput::PointerDown({100, 100});
    Frame(3);
    EXPECT_EQ(worldClicks, 1);
}

}  // namespace
}  // namespace Lumaris
