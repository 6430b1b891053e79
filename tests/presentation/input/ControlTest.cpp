/*
 * Drives Control and its keyboard and gamepad controls with virtual devices and checks movement
 * vectors, activation events, the movement switch and handovers between input types. A test
 * usually calls StartWith, changes keys or pad values, runs Frame so that the controls read them,
 * and then looks at Control::CurrentControl. Type changes are gathered in changes_ by a listener
 * added in SetUp. The last tests cover the static button queries and the type choice of
 * ControlInitModule, which needs no world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/VirtualGamepad.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/VectorMath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "presentation/input/Control.h"
#include "presentation/input/ControlInitModule.h"
#include "presentation/input/GamepadControl.h"
#include "presentation/input/KeyboardControl.h"

namespace Lumaris {
namespace {

using Engine::GamepadAxis;
using Engine::GamepadButton;
using Engine::KeyCode;
using Engine::Vector3;
using Engine::VirtualInput;

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Input::Init();
        host_ = Engine::GameObject::Create("Initializer");
        inputChanged_ = Control::OnInputChanged.Add([this](InputType type) { changes_.push_back(type); });
    }
    // The order mirrors the set-up: Control lets go of its static state first, then the virtual
    // pad goes while Input is still running, and Input is shut down last.
    void TearDown() override {
        Control::UnloadStatic();
        pad_.reset();
        Engine::Input::Shutdown();
    }

    // Init sets the type and the host object, while CreateDeviceControl makes the control that
    // reads the device. Tests that need the type without a device control call Init alone.
    void StartWith(InputType type) {
        Control::Init(type, nullptr, host_);
        Control::CreateDeviceControl(type);
    }
    void PlugPad() {
        pad_ = std::make_unique<Engine::VirtualGamepad>();
        // The extra frame lets the input system take in the new pad before a test sets values on
        // it.
        Frame();
    }
    void Stick(float x, float y) {
        pad_->SetAxis(GamepadAxis::LeftX, x);
        pad_->SetAxis(GamepadAxis::LeftY, y);
    }
    // One frame with the virtual pad's latest values.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Pad values are passed on before the world steps, so a value set just before Frame
            // counts in that same frame.
            Engine::VirtualGamepad::Update();
            world_.Step();
        }
    }
    // Looks the control up at each call, because a handover replaces it. Don't keep the returned
    // reference across a frame that may change the input type.
    IControlBehavior& Current() {
        IControlBehavior* control = Control::CurrentControl();
        EXPECT_NE(control, nullptr);
        return *control;
    }

    Engine::TestWorld world_;
    Engine::GameObject* host_ = nullptr;
    std::unique_ptr<Engine::VirtualGamepad> pad_;
    std::vector<InputType> changes_;
    int inputChanged_ = 0;
};

// Compares by distance with a tolerance of 0.001, so the rounded 0.7071 in the tables passes for
// the exact diagonal value.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_LT(Engine::Vectors::Distance(actual, expected), 1e-3f)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST_F(ControlTest, GamepadStickGivesAMovementVectorOfAtMostUnitLength) {
    struct Case {
        float x, y;
        Vector3 expected;
        bool nonZero;
    };
    // Stick y becomes z, and y stays 0. A length up to 1 is kept: (0.6, 0.8) has length 1, and
    // (-0.3, 0) stays slow instead of being stretched to full speed. (1, 1) has length 1.414 and
    // is scaled down to 0.7071 on both axes.
    const Case cases[] = {
        {0.6f, 0.8f, {0.6f, 0.0f, 0.8f}, true},
        {1.0f, 1.0f, {0.7071f, 0.0f, 0.7071f}, true},
        {-0.3f, 0.0f, {-0.3f, 0.0f, 0.0f}, true},
        {0.0f, 0.0f, {0.0f, 0.0f, 0.0f}, false},
    };
    PlugPad();
    StartWith(InputType::Gamepad);
    for (const Case& c : cases) {
        Stick(c.x, c.y);
        Frame();
        ExpectNear(Current().MovementInput(), c.expected);
        EXPECT_EQ(Current().IsMovementInputNonZero(), c.nonZero) << c.x << ", " << c.y;
    }
}

TEST_F(ControlTest, KeysGiveAMovementVectorOfAtMostUnitLength) {
    struct Case {
        std::vector<KeyCode> keys;
        Vector3 expected;
        bool nonZero;
    };
    // Opposite keys cancel: W with S leaves nothing, so the non-zero flag must be false too, and D
    // with A beside UpArrow leaves plain forward. Two perpendicular keys give (1, 1), shortened to
    // 0.7071 each. Arrow and letter keys can be mixed.
    const Case cases[] = {
        {{KeyCode::W, KeyCode::D}, {0.7071f, 0.0f, 0.7071f}, true},
        {{KeyCode::W, KeyCode::S}, {0.0f, 0.0f, 0.0f}, false},
        {{KeyCode::LeftArrow}, {-1.0f, 0.0f, 0.0f}, true},
        {{KeyCode::DownArrow, KeyCode::A}, {-0.7071f, 0.0f, -0.7071f}, true},
        {{KeyCode::UpArrow, KeyCode::D, KeyCode::A}, {0.0f, 0.0f, 1.0f}, true},
    };
    StartWith(InputType::Keyboard);
    for (const Case& c : cases) {
        for (KeyCode key : c.keys) {
            VirtualInput::KeyDown(key);
        }
        Frame();
        ExpectNear(Current().MovementInput(), c.expected);
        EXPECT_EQ(Current().IsMovementInputNonZero(), c.nonZero);
        // The keys are released and a frame is run so that one case does not leak into the next.
        for (KeyCode key : c.keys) {
            VirtualInput::KeyUp(key);
        }
        Frame();
    }
    // Key presses while the keyboard is already the input type must not be reported as a change.
    EXPECT_TRUE(changes_.empty());
}

TEST_F(ControlTest, ActivationIsRaisedOnceWhenTheStickLeavesRest) {
    PlugPad();
    StartWith(InputType::Gamepad);
    int activations = 0;
    Current().OnMovementInputActivated().Add([&] { ++activations; });

    Stick(0.5f, 0.0f);
    Frame();
    // The stick moves from one non-zero position to another without passing rest, so the count has
    // to stay at 1.
    Stick(0.7f, 0.2f);
    Frame(3);
    EXPECT_EQ(activations, 1);

    // Going back to rest re-arms the event; without this frame at zero, the next push would
    // continue the same movement.
    Stick(0.0f, 0.0f);
    Frame();
    EXPECT_FALSE(Current().IsMovementInputNonZero());
    Stick(0.0f, -0.9f);
    Frame();
    EXPECT_EQ(activations, 2);
}

TEST_F(ControlTest, DisablingKeepsTheKeyboardVectorUntilReset) {
    StartWith(InputType::Keyboard);
    auto* keyboard = dynamic_cast<KeyboardControl*>(Control::CurrentControl());
    ASSERT_NE(keyboard, nullptr);
    VirtualInput::KeyDown(KeyCode::W);
    Frame();
    Control::DisableMovementControl();
    EXPECT_FALSE(keyboard->IsMovementControlActive());
    // W is still held when D goes down. With movement off neither key is read, so the vector from
    // W alone remains until ResetControl clears it.
    VirtualInput::KeyDown(KeyCode::D);
    Frame();
    ExpectNear(keyboard->MovementInput(), {0, 0, 1});  // the last vector stays, new keys are ignored
    keyboard->ResetControl();
    ExpectNear(keyboard->MovementInput(), {0, 0, 0});
    EXPECT_FALSE(keyboard->IsMovementInputNonZero());

    // W and D are both still held, so one frame after switching on the vector is the shortened
    // diagonal.
    Control::EnableMovementControl();
    Frame();
    ExpectNear(keyboard->MovementInput(), {0.7071f, 0, 0.7071f});
}

TEST_F(ControlTest, DisablingZeroesTheGamepadVector) {
    PlugPad();
    StartWith(InputType::Gamepad);
    Stick(0.0f, 1.0f);
    Frame();
    // Unlike the keyboard control, the gamepad control drops its vector at once, before a frame
    // runs. The stick is still pushed forward in the next frame, and the vector must stay zero.
    Control::DisableMovementControl();
    ExpectNear(Current().MovementInput(), {0, 0, 0});
    Frame();
    ExpectNear(Current().MovementInput(), {0, 0, 0});
}

TEST_F(ControlTest, AKeyPressHandsTheGamepadOverToTheKeyboardKeepingMovementOff) {
    PlugPad();
    StartWith(InputType::Gamepad);
    auto* gamepad = dynamic_cast<GamepadControl*>(Control::CurrentControl());
    ASSERT_NE(gamepad, nullptr);
    Control::DisableMovementControl();

    // The same key press both triggers the handover and would mean forward movement. Since
    // movement was switched off on the gamepad control, the new keyboard control has to start
    // switched off as well.
    VirtualInput::KeyDown(KeyCode::W);
    Frame();
    EXPECT_EQ(changes_, std::vector{InputType::Keyboard});
    EXPECT_EQ(Control::GetInputType(), InputType::Keyboard);
    auto* keyboard = dynamic_cast<KeyboardControl*>(Control::CurrentControl());
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->gameObject(), host_);
    EXPECT_FALSE(keyboard->IsMovementControlActive());
    // Removal of the old component is checked after one more frame, not in the frame of the
    // handover.
    Frame();
    EXPECT_EQ(host_->GetComponent<GamepadControl>(), nullptr);  // the old control is gone
    ExpectNear(keyboard->MovementInput(), {0, 0, 0});

    // W was never released, so switching movement on gives the forward vector in the next frame
    // without a new key press.
    Control::EnableMovementControl();
    Frame();
    ExpectNear(keyboard->MovementInput(), {0, 0, 1});
}

TEST_F(ControlTest, UsingTheGamepadHandsTheKeyboardOverToIt) {
    PlugPad();
    StartWith(InputType::Keyboard);
    Stick(0.04f, 0.0f);  // noise inside the pad's dead zone is no input
    Frame();
    EXPECT_TRUE(changes_.empty());

    // A button press is enough to hand over; the stick is still within its dead zone here.
    pad_->SetButton(GamepadButton::A, true);
    Frame();
    EXPECT_EQ(changes_, std::vector{InputType::Gamepad});
    auto* gamepad = dynamic_cast<GamepadControl*>(Control::CurrentControl());
    ASSERT_NE(gamepad, nullptr);
    // Movement was on under the keyboard, and the new control takes that over.
    EXPECT_TRUE(gamepad->IsMovementControlActive());
    Stick(1.0f, 0.0f);
    Frame();
    ExpectNear(gamepad->MovementInput(), {1, 0, 0});
}

TEST_F(ControlTest, UnpluggingTheGamepadHandsOverToTheKeyboard) {
    PlugPad();
    StartWith(InputType::Gamepad);
    // Destroying the virtual pad is what unplugs it. No key is pressed, so the change to the
    // keyboard comes from the missing pad alone.
    pad_.reset();
    Frame(2);
    EXPECT_EQ(changes_, std::vector{InputType::Keyboard});
    EXPECT_NE(dynamic_cast<KeyboardControl*>(Control::CurrentControl()), nullptr);
}

// Movement is switched through the object's active flag, so the test can read activeSelf to see
// which way Control last switched it. It reports no movement of its own.
class FakeJoystick : public Engine::Behaviour, public IControlBehavior {
public:
    Vector3 MovementInput() const override { return Vector3(0.0f); }
    bool IsMovementInputNonZero() const override { return false; }
    void EnableMovementControl() override { gameObject()->SetActive(true); }
    void DisableMovementControl() override { gameObject()->SetActive(false); }
    void ResetControl() override {}
    SimpleCallback& OnMovementInputActivated() override { return activated; }
    SimpleCallback activated;
};

TEST_F(ControlTest, ChangingToTheJoystickPointsAtTheJoystick) {
    auto* joystick = Engine::GameObject::Create("Joystick")->AddComponent<FakeJoystick>();
    // The joystick is registered before the keyboard control is made, so Control already has one
    // to point at when the type changes later.
    Control::RegisterJoystick(joystick);
    StartWith(InputType::Keyboard);
    Control::DisableMovementControl();

    // Movement was switched off under the keyboard, and that state has to reach the joystick when
    // it becomes current.
    Control::ChangeInputType(InputType::UIJoystick);
    EXPECT_EQ(Control::CurrentControl(), joystick);
    EXPECT_FALSE(joystick->gameObject()->activeSelf());  // movement stays off
    Control::EnableMovementControl();
    EXPECT_TRUE(joystick->gameObject()->activeSelf());

    // Leaving the joystick keeps it: it belongs to the in-game screen and waits for the next touch.
    Control::ChangeInputType(InputType::Keyboard);
    Frame();
    EXPECT_FALSE(joystick->IsDestroying());
    EXPECT_TRUE(joystick->gameObject()->activeSelf());
    EXPECT_NE(dynamic_cast<KeyboardControl*>(Control::CurrentControl()), nullptr);
    EXPECT_EQ(changes_, (std::vector{InputType::UIJoystick, InputType::Keyboard}));

    // Beside the keyboard it follows the movement switch too.
    Control::DisableMovementControl();
    EXPECT_FALSE(joystick->gameObject()->activeSelf());
    Control::EnableMovementControl();
    EXPECT_TRUE(joystick->gameObject()->activeSelf());
}

TEST_F(ControlTest, SwitchingMovementWithoutAControlLogsAnError) {
    // Init with the joystick type creates no device control and no joystick is registered, so both
    // switch calls find nothing to act on and log one error each.
    Control::Init(InputType::UIJoystick, nullptr, host_);
    Control::DisableMovementControl();
    Control::EnableMovementControl();
    EXPECT_EQ(world_.Log().Count(Engine::LogType::Error), 2);
}

TEST_F(ControlTest, ADestroyedControlIsNoLongerCurrent) {
    StartWith(InputType::Keyboard);
    // Just the component is destroyed and the host stays. Control must then answer null instead of
    // keeping a pointer to the removed control.
    Engine::Destroy(host_->GetComponent<KeyboardControl>());
    Frame();
    EXPECT_EQ(Control::CurrentControl(), nullptr);
}

// The button queries are static and work without a current control, so this test never calls
// StartWith.
TEST_F(ControlTest, ButtonQueriesMapEveryGameButton) {
    struct Case {
        GamepadButtonType type;
        GamepadButton button;
    };
    const Case cases[] = {
        {GamepadButtonType::A, GamepadButton::A},
        {GamepadButtonType::B, GamepadButton::B},
        {GamepadButtonType::X, GamepadButton::X},
        {GamepadButtonType::Y, GamepadButton::Y},
        {GamepadButtonType::Start, GamepadButton::Start},
        {GamepadButtonType::DLeft, GamepadButton::DPadLeft},
        {GamepadButtonType::DRight, GamepadButton::DPadRight},
        {GamepadButtonType::DUp, GamepadButton::DPadUp},
        {GamepadButtonType::DDown, GamepadButton::DPadDown},
        {GamepadButtonType::RB, GamepadButton::RightShoulder},
        {GamepadButtonType::LB, GamepadButton::LeftShoulder},
        {GamepadButtonType::L3, GamepadButton::LeftStick},
        {GamepadButtonType::R3, GamepadButton::RightStick},
        {GamepadButtonType::RT, GamepadButton::RightTrigger},
        {GamepadButtonType::LT, GamepadButton::LeftTrigger},
        {GamepadButtonType::Select, GamepadButton::Back},
    };
    EXPECT_FALSE(GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::A));  // no pad
    PlugPad();
    for (const Case& c : cases) {
        pad_->SetButton(c.button, true);
        Frame();
        EXPECT_TRUE(GamepadControl::WasButtonPressedThisFrame(c.type)) << static_cast<int>(c.type);
        EXPECT_FALSE(GamepadControl::WasButtonReleasedThisFrame(c.type));
        // Checking the other types as well catches two types mapped to one button, which the check
        // of c.type alone would let through.
        for (const Case& other : cases) {
            if (other.type != c.type) {
                EXPECT_FALSE(GamepadControl::WasButtonPressedThisFrame(other.type));
            }
        }
        // Pressed and released describe the change in a single frame, so after the release frame
        // the pressed query must be false again.
        pad_->SetButton(c.button, false);
        Frame();
        EXPECT_TRUE(GamepadControl::WasButtonReleasedThisFrame(c.type)) << static_cast<int>(c.type);
        EXPECT_FALSE(GamepadControl::WasButtonPressedThisFrame(c.type));
    }
    EXPECT_FALSE(GamepadControl::WasButtonPressedThisFrame(static_cast<GamepadButtonType>(16)));
}

TEST(ControlInitModuleTest, AutomaticSelectionGivesTheJoystick) {
    struct Case {
        bool automatic;
        InputType chosen;
        InputType expected;
        bool joystickSettings;
    };
    // The first row shows the override: Keyboard is chosen, but automatic selection gives
    // UIJoystick. The last column is true exactly in the rows that end at UIJoystick, whether by
    // choice or automatically.
    const Case cases[] = {
        {true, InputType::Keyboard, InputType::UIJoystick, true},
        {false, InputType::Keyboard, InputType::Keyboard, false},
        {false, InputType::Gamepad, InputType::Gamepad, false},
        {false, InputType::UIJoystick, InputType::UIJoystick, true},
    };
    for (const Case& c : cases) {
        ControlInitModule module;
        module.selectAutomatically = c.automatic;
        module.inputType = c.chosen;
        EXPECT_EQ(module.ChosenInputType(), c.expected);
        EXPECT_EQ(module.IsJoystickCondition(), c.joystickSettings);
        EXPECT_EQ(module.ModuleName(), "Control Manager");
    }
}

}  // namespace
}  // namespace Lumaris
