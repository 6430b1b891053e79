#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "presentation/input/GamepadData.h"
#include "presentation/input/IControlBehavior.h"
#include "presentation/input/InputType.h"

namespace Lumaris {

using OnInputChangedCallback = Engine::Event<InputType>;

// Which kind of control steers the character, and the one control object in use. Gameplay reads
// movement only through CurrentControl and switches it on and off through this class.
class Control {
public:
    // `host` is the persistent object that keyboard and gamepad controls live on.
    static void Init(InputType inputType, GamepadData* gamepadData, Engine::GameObject* host);
    // Replaces the control by one of the given kind and raises OnInputChanged. Movement stays switched
    // off across the change when it was off.
    static void ChangeInputType(InputType inputType);
    static void SetControl(IControlBehavior* controlBehavior);
    // Adds a keyboard or gamepad control to the host and starts it (it becomes current when its kind is
    // the control kind).
    static void CreateDeviceControl(InputType type);
    // The on-screen joystick announces itself, so a change to the joystick kind can point at it. Beside a
    // keyboard or gamepad control it stays ready (while movement is on) and takes over at a touch.
    static void RegisterJoystick(IControlBehavior* joystick);
    static void EnableMovementControl();
    static void DisableMovementControl();

    static InputType GetInputType() { return inputType; }
    // Null when no control is set or its component is gone.
    static IControlBehavior* CurrentControl();
    static GamepadData* GetGamepadData() { return gamepadData; }
    static bool IsInitialized() { return isInitialized; }
    static bool IsMovementControlEnabled() { return movementControlEnabled; }
    static Engine::GameObject* Host() { return host.Get(); }

    inline static OnInputChangedCallback OnInputChanged;

    static void UnloadStatic();

private:
    static void RemoveCurrentControl();
    static void AttachJoystick();
    static IControlBehavior* RegisteredJoystick();

    static InputType inputType;
    static IControlBehavior* currentControl;
    // The component behind currentControl, so a destroyed one reads as no control.
    static Engine::Ref<Engine::Component> currentComponent;
    static GamepadData* gamepadData;
    static bool isInitialized;
    static bool movementControlEnabled;
    static Engine::Ref<Engine::GameObject> host;
    static IControlBehavior* joystickControl;
    static Engine::Ref<Engine::Component> joystickComponent;
};

}  // namespace Lumaris
