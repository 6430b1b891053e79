/*
 * Tests the on-screen joystick as the starting control and beside a keyboard control. SetUp starts
 * Control first, then builds a touch area with a background and a handle and calls Initialise. The
 * tests send press, drag and release events through the event system and compare the movement
 * vector, the handle position, the colours and the current control. Pointer events take effect
 * without a frame; a frame is run where device input or the removal of an old control matters.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <vector>

#include "ControlUiFixture.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/VectorMath.h"
#include "presentation/input/Joystick.h"
#include "presentation/input/KeyboardControl.h"

namespace Lumaris {
namespace {

using Engine::Vector2;
using Engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_LT(Engine::Vectors::Distance(actual, expected), 1e-3f)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}
void ExpectNear(const Vector2& actual, const Vector2& expected) {
    EXPECT_LT(glm::length(actual - expected), 1e-3f) << "(" << actual.x << ", " << actual.y << ")";
}

// A full-screen joystick area with a 200-unit background (radius 100) resting at the bottom left.
class JoystickTest : public ControlUiFixture {
protected:
    // Lets a derived fixture reuse SetUp with another starting type. The virtual call works there
    // because the object is fully constructed by the time SetUp runs.
    virtual InputType StartKind() const { return InputType::UIJoystick; }
    void SetUp() override {
        Control::Init(StartKind(), nullptr, host);
        if (StartKind() != InputType::UIJoystick) {
            Control::CreateDeviceControl(StartKind());
        }
        Engine::Image* area = AddImage("Joystick", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        // The area covers the whole canvas but is drawn fully transparent; it still has to receive
        // the presses.
        area->SetAlpha(0.0f);
        background = AddImage("Background", area, {0, 0}, {0, 0}, {200, 200}, {200, 200});
        handle = AddImage("Handle", background, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 80});
        joystick = area->gameObject()->AddComponent<Joystick>();
        joystick->backgroundImage = background;
        joystick->handleImage = handle;
        joystick->backgroundDisableColor = {1, 1, 1, 0.5f};
        joystick->backgroundActiveColor = {1, 0, 0, 1};
        joystick->deadZone = 0.2f;
        // Initialise comes after the images, colours and dead zone are assigned, because it sets
        // the joystick up from them.
        joystick->Initialise(canvas);
        Refresh();
    }

    // The last two arguments are down and up. A drag passes neither, so it is a move while the
    // earlier press is still held.
    void Press(Vector2 at) { eventSystem->ProcessPointer(-1, at, true, false); }
    void DragTo(Vector2 at) { eventSystem->ProcessPointer(-1, at, false, false); }
    void Release(Vector2 at) { eventSystem->ProcessPointer(-1, at, false, true); }
    Vector2 HandlePosition() const { return handle->rectTransform()->anchoredPosition(); }

    Engine::Image* background = nullptr;
    Engine::Image* handle = nullptr;
    Joystick* joystick = nullptr;
    const Vector2 touch{700, 300};
};

// The joystick becomes the current control during SetUp, with no CreateDeviceControl call for this
// type.
TEST_F(JoystickTest, RegistersAsTheControlWhenTheJoystickIsTheKind) {
    EXPECT_EQ(Control::CurrentControl(), joystick);
    EXPECT_EQ(Joystick::Instance(), joystick);
    EXPECT_FALSE(joystick->IsMovementInputNonZero());
}

TEST_F(JoystickTest, DeadZoneAndRangeOfTheDrag) {
    struct Case {
        Vector2 offset;  // from the touch point, in pixels
        Vector3 movement;
        Vector2 handle;
    };
    // The offset is divided by the radius of 100. (-30, 40) has length 50, so 0.5 is past the dead
    // zone of 0.2 and the movement is the unit direction (-0.6, 0.8), while the handle keeps the
    // true offset. (0, -300) is three radii long, so the handle stops at 100.
    const Case cases[] = {
        {{10, 0}, {0, 0, 0}, {0, 0}},   // 0.1 of the radius: inside the dead zone
        {{50, 0}, {1, 0, 0}, {50, 0}},  // half the radius: full speed, handle at half range
        {{-30, 40}, {-0.6f, 0, 0.8f}, {-30, 40}},
        {{0, -300}, {0, 0, -1}, {0, -100}},  // beyond the rim: clamped to it
    };
    int activations = 0;
    joystick->OnMovementInputActivated().Add([&] { ++activations; });
    Press(touch);
    // The press alone raises the event, before any drag, and the count is taken here.
    EXPECT_EQ(activations, 1);
    ExpectNear(Vector2(background->rectTransform()->anchoredPosition()),
               touch);  // the background jumps there
    for (const Case& c : cases) {
        DragTo(touch + c.offset);
        ExpectNear(joystick->MovementInput(), c.movement);
        ExpectNear(HandlePosition(), c.handle);
        // The flag follows the held touch, not the vector: it is true even in the first case,
        // where the movement is zero.
        EXPECT_TRUE(joystick->IsMovementInputNonZero());
    }
    Release(touch);
    EXPECT_FALSE(joystick->IsMovementInputNonZero());
    ExpectNear(joystick->MovementInput(), {0, 0, 0});
    ExpectNear(HandlePosition(), {0, 0});
    // On release the background returns from the touch point to its resting place.
    ExpectNear(background->rectTransform()->anchoredPosition(), {200, 200});
}

TEST_F(JoystickTest, ColoursFollowThePressWithTheDisabledAlpha) {
    EXPECT_EQ(background->color(), Engine::Color(1, 1, 1, 0.5f));
    Press(touch);
    // Red comes from the active colour, but its alpha of 1 is replaced by the 0.5 of the disabled
    // colour.
    EXPECT_EQ(background->color(), Engine::Color(1, 0, 0, 0.5f));
    Release(touch);
    EXPECT_EQ(background->color(), Engine::Color(1, 1, 1, 0.5f));

    joystick->HideVisuals();
    // A press normally recolours the background, so this checks that hidden visuals stay at alpha
    // 0 through it.
    Press(touch);
    EXPECT_EQ(background->color().a, 0.0f);
    EXPECT_EQ(handle->color().a, 0.0f);
}

TEST_F(JoystickTest, ABackgroundWithNoSizeGivesNoMovement) {
    // The radius becomes 0, which leaves the drag nothing to be measured against. The result has
    // to be a zero vector, not an invalid number, while the touch itself still counts as held.
    background->rectTransform()->SetSizeDelta({0, 0});
    Press(touch);
    DragTo(touch + Vector2(60, 0));
    ExpectNear(joystick->MovementInput(), {0, 0, 0});
    ExpectNear(HandlePosition(), {0, 0});
    EXPECT_TRUE(joystick->IsMovementInputNonZero());
}

TEST_F(JoystickTest, DisablingMovementHidesTheJoystickAndDropsTheTouch) {
    Press(touch);
    DragTo(touch + Vector2(60, 0));
    // The pointer is still down here, so switching off has to clear the touch itself instead of
    // waiting for a release.
    Control::DisableMovementControl();
    EXPECT_FALSE(joystick->gameObject()->activeSelf());
    EXPECT_FALSE(joystick->IsMovementInputNonZero());
    ExpectNear(joystick->MovementInput(), {0, 0, 0});
    Control::EnableMovementControl();
    EXPECT_TRUE(joystick->gameObject()->activeSelf());
}

TEST_F(JoystickTest, TheHintEndsAtTheFirstPress) {
    Engine::GameObject* hand = Engine::GameObject::Create("Hand");
    joystick->hintHand = hand;
    joystick->useTutorial = true;
    // SetUp has already called Initialise without the hint, so it is called again now that the
    // hint fields are set.
    joystick->Initialise(canvas);
    EXPECT_TRUE(joystick->IsTutorialDisplayed());
    EXPECT_TRUE(hand->activeSelf());
    Press(touch);
    Release(touch);
    EXPECT_FALSE(joystick->IsTutorialDisplayed());
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(background->gameObject()->activeSelf());  // with the hint on, the background stays shown
}

// Beside the keyboard control: the joystick waits for a touch, takes over, and hands back at a key.
class JoystickHandoverTest : public JoystickTest {
protected:
    InputType StartKind() const override { return InputType::Keyboard; }
    void SetUp() override {
        JoystickTest::SetUp();
        // Added after the base SetUp, so the list holds the changes made by the test and not those
        // of the start.
        Control::OnInputChanged.Add([this](InputType type) { kinds.push_back(type); });
    }
    std::vector<InputType> kinds;
};

TEST_F(JoystickHandoverTest, ATouchHandsTheKeyboardOverToTheJoystickAndAKeyHandsItBack) {
    EXPECT_NE(Control::CurrentControl(), joystick);
    EXPECT_TRUE(joystick->gameObject()->activeSelf());

    // The press makes the waiting joystick current, and the drag in the same touch already steers:
    // 60 of 100 is past the dead zone.
    Press(touch);
    DragTo(touch + Vector2(0, 60));
    EXPECT_EQ(Control::CurrentControl(), joystick);
    EXPECT_EQ(Control::GetInputType(), InputType::UIJoystick);
    ExpectNear(joystick->MovementInput(), {0, 0, 1});
    Release(touch);
    // The replaced keyboard control is looked for after a frame, which gives its removal time to
    // happen.
    Frame();
    EXPECT_EQ(host->GetComponent<KeyboardControl>(), nullptr);

    Engine::VirtualInput::KeyDown(Engine::KeyCode::W);
    Frame();
    EXPECT_NE(dynamic_cast<KeyboardControl*>(Control::CurrentControl()), nullptr);
    EXPECT_TRUE(joystick->gameObject()->activeSelf());
    EXPECT_EQ(kinds, (std::vector{InputType::UIJoystick, InputType::Keyboard}));
}

TEST_F(JoystickHandoverTest, WithMovementOffTheWaitingJoystickTakesNoTouch) {
    // The switch also deactivates the joystick that is not current, so the press finds no touch
    // area and the type stays Keyboard.
    Control::DisableMovementControl();
    EXPECT_FALSE(joystick->gameObject()->activeSelf());
    Press(touch);
    EXPECT_EQ(Control::GetInputType(), InputType::Keyboard);
    EXPECT_TRUE(kinds.empty());
}

}  // namespace
}  // namespace Lumaris
