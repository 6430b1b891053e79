/*
 * Holds the chosen input type and swaps the control object that goes with it. Keyboard and gamepad
 * controls are components created on the host and destroyed on a change, while the joystick
 * registers itself and is reused. Raw interface pointers are paired with component references, so
 * a destroyed control reads as null. The movement switch is stored here as well, which lets it
 * outlast any single control.
 */
#include "presentation/input/Control.h"

#include "engine/platform/Debug.h"
#include "engine/scene/Scene.h"
#include "presentation/input/GamepadControl.h"
#include "presentation/input/KeyboardControl.h"

namespace Lumaris {

InputType Control::inputType = InputType::UIJoystick;
IControlBehavior* Control::currentControl = nullptr;
Engine::Ref<Engine::Component> Control::currentComponent;
GamepadData* Control::gamepadData = nullptr;
bool Control::isInitialized = false;
bool Control::movementControlEnabled = true;
Engine::Ref<Engine::GameObject> Control::host;
IControlBehavior* Control::joystickControl = nullptr;
Engine::Ref<Engine::Component> Control::joystickComponent;

void Control::Init(InputType type, GamepadData* data, Engine::GameObject* hostObject) {
    inputType = type;
    gamepadData = data;
    host = hostObject;
    // Gamepad data is optional. No control is created here; that takes ChangeInputType or
    // CreateDeviceControl.
    if (gamepadData) {
        gamepadData->Init();
    }
    isInitialized = true;
}

void Control::ChangeInputType(InputType type) {
    // Set before the new control is made, because a device control becomes current when its kind
    // matches this type.
    inputType = type;
    RemoveCurrentControl();
    if (type == InputType::UIJoystick) {
        AttachJoystick();
    } else {
        CreateDeviceControl(type);
    }
    // A new control starts with movement on; the level may have switched it off.
    if (!movementControlEnabled) {
        if (IControlBehavior* control = CurrentControl()) {
            control->DisableMovementControl();
        }
    }
    // Raised last, so listeners find the new control in place and movement already set.
    OnInputChanged.Invoke(type);
}

void Control::SetControl(IControlBehavior* controlBehavior) {
    currentControl = controlBehavior;
    // The cast gives null for a control that is not a component, which leaves the reference empty.
    currentComponent = dynamic_cast<Engine::Component*>(controlBehavior);
}

void Control::RegisterJoystick(IControlBehavior* joystick) {
    joystickControl = joystick;
    joystickComponent = dynamic_cast<Engine::Component*>(joystick);
}

IControlBehavior* Control::RegisteredJoystick() {
    // Unlike the current control, a joystick has to be a live component to be returned.
    return joystickComponent.IsAlive() ? joystickControl : nullptr;
}

IControlBehavior* Control::CurrentControl() {
    // An empty reference means there is no component to track, so the pointer is used as it is. A
    // filled but dead one means the control was destroyed and the pointer must not be touched.
    if (!currentComponent.IsEmpty() && !currentComponent.IsAlive()) {
        return nullptr;
    }
    return currentControl;
}

void Control::EnableMovementControl() {
    // Stored even when no control is set, so ChangeInputType can apply it to the next one.
    movementControlEnabled = true;
    IControlBehavior* control = CurrentControl();
    if (control) {
        control->EnableMovementControl();
    } else {
        Engine::Debug::LogError("[Control] Movement control can't be enabled: no control is set.");
    }
    // The joystick waits for a touch beside a keyboard or gamepad control, and only while movement is on.
    if (IControlBehavior* joystick = RegisteredJoystick(); joystick && joystick != control) {
        joystick->EnableMovementControl();
    }
}

void Control::DisableMovementControl() {
    movementControlEnabled = false;
    IControlBehavior* control = CurrentControl();
    if (control) {
        control->DisableMovementControl();
    } else {
        Engine::Debug::LogError("[Control] Movement control can't be disabled: no control is set.");
    }
    // The waiting joystick is switched off too, or a touch could still take over; the comparison
    // avoids a second call when it is the current control.
    if (IControlBehavior* joystick = RegisteredJoystick(); joystick && joystick != control) {
        joystick->DisableMovementControl();
    }
}

void Control::RemoveCurrentControl() {
    IControlBehavior* control = CurrentControl();
    if (!control) {
        return;
    }
    if (control == RegisteredJoystick()) {
        // The joystick belongs to the in-game screen: it lets go and waits for the next touch.
        control->ResetControl();
    } else if (Engine::Component* component = currentComponent.Get()) {
        // Destroys the component alone; the host object stays for the next control.
        Engine::Destroy(component);
    }
    SetControl(nullptr);
}

void Control::CreateDeviceControl(InputType type) {
    Engine::GameObject* hostObject = host.Get();
    if (!hostObject) {
        Engine::Debug::LogError("[Control] No start-up object to add the control to.");
        return;
    }
    // Any type other than Gamepad ends up with a keyboard control.
    if (type == InputType::Gamepad) {
        hostObject->AddComponent<GamepadControl>()->Init();
    } else {
        hostObject->AddComponent<KeyboardControl>()->Init();
    }
}

void Control::AttachJoystick() {
    IControlBehavior* joystick = RegisteredJoystick();
    // With no joystick registered this leaves no current control.
    SetControl(joystick);
    // With movement off the joystick is not enabled here, and ChangeInputType then disables it
    // explicitly.
    if (joystick && movementControlEnabled) {
        joystick->EnableMovementControl();
    }
}

void Control::UnloadStatic() {
    inputType = InputType::UIJoystick;
    // Clears the pointer and its component reference together; the control itself is not
    // destroyed.
    SetControl(nullptr);
    gamepadData = nullptr;
    isInitialized = false;
    movementControlEnabled = true;
    host.Reset();
    RegisterJoystick(nullptr);
    OnInputChanged.Clear();
}

}  // namespace Lumaris
