#pragma once

#include <SDL.h>

#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Types.h"
#include "engine/scene/Event.h"

namespace Engine {

enum class MouseButton { Left, Right, Middle, Count };

// The device the player used last, so controls can hand over between keyboard and gamepad.
enum class InputDevice { None, KeyboardMouse, Gamepad, Touch };

// The input of the current frame: keyboard, mouse, touches (the mouse counts as one) and game
// controllers, with "went down" and "went up" edges that hold for one frame.
//
// Feeding it: the app passes each SDL event to HandleEvent (at any time; events are queued). At the
// start of a frame BeginFrame clears the last frame's edges and applies the queued events. Init hooks
// BeginFrame into the frame's Input phase, so a Runtime::Step does it.
//
// Positions are screen pixels with (0, 0) the bottom-left pixel and y growing upwards, like the UI.
class Input {
public:
    // Starts the game controller subsystem (pads already plugged in arrive as added events) and hooks
    // into the frame. Call again after Runtime::Shutdown, which drops hooks.
    static void Init();
    // Closes every pad and forgets all state.
    static void Shutdown();

    // True when the event is input and was taken; the app handles the rest (window, focus, quit).
    // Events from the real keyboard, mouse and touch screen are dropped while real devices are ignored.
    static bool HandleEvent(const SDL_Event& event);
    // Input made up by tests and bots (VirtualInput): always taken.
    static void HandleScriptedEvent(const SDL_Event& event);
    // A scripted run (test scenes, headless and fixed-step runs) ignores the real keyboard, mouse,
    // touch screen and pads, so a person moving the mouse over its window cannot change its result;
    // virtual pads still count. Cleared by Shutdown.
    static void IgnoreRealDevices(bool ignore);
    static void BeginFrame();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // A key or mouse button went down this frame.
    static bool anyKeyDown();
    // A key went down or up this frame (key repeats do not count).
    static bool keyboardReceivedInput();

    static Vector2 mousePosition();
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    // Wheel movement this frame; +y is away from the user.
    static Vector2 mouseScrollDelta();

    static int touchCount();
    static const Touch& GetTouch(int index);

    static int gamepadCount();
    static Gamepad& GetGamepadAt(int index);
    // The pad with this id, or null once it was unplugged.
    static Gamepad* GetGamepad(int id);
    // The pad used last, else the first connected one; null without any.
    static Gamepad* currentGamepad();
    // Raised with the pad's id once it is in (or out of) the connected list.
    inline static Event<int> GamepadAdded;
    inline static Event<int> GamepadRemoved;

    static InputDevice lastUsedDevice();

    // Converts between SDL's window coordinates (points, y down) and screen pixels (y up).
    static Vector2 ScreenPointFromWindow(float x, float y);
    static Vector2 WindowPointFromScreen(Vector2 point);
};

}  // namespace Engine
