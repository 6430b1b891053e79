#pragma once

#include <SDL.h>

#include <string>

#include "engine/input/Gamepad.h"

namespace Engine {

// A game controller made up by tests: SDL's virtual joystick with every button and axis of a standard
// pad, so its input travels the same road as a real pad's. Needs Input::Init. Plugged in on
// construction, unplugged on Detach or destruction.
class VirtualGamepad {
public:
    explicit VirtualGamepad(bool canRumble = true, const std::string& name = "Virtual Gamepad");
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    bool IsAttached() const { return joystick_ != nullptr; }
    // The id Input gives the pad (Gamepad::id).
    int id() const { return id_; }

    // The triggers as buttons are pulled fully or released.
    void SetButton(GamepadButton button, bool pressed);
    // Values as Gamepad reads them: sticks -1..1 with +y up, triggers 0..1.
    void SetAxis(GamepadAxis axis, float value);
    void Detach();

    // The motor strengths (0..65535) the game asked for last; back to 0 when a rumble's time is over.
    Uint16 lowFrequencyRumble() const { return lowRumble_; }
    Uint16 highFrequencyRumble() const { return highRumble_; }

    // Lets SDL apply the values set so far and hands the resulting pad events to Input (they show at
    // the next Input::BeginFrame). Other events stay in SDL's queue.
    static void Update();

private:
    static int OnRumble(void* self, Uint16 low, Uint16 high);

    SDL_Joystick* joystick_ = nullptr;
    int id_ = -1;
    Uint16 lowRumble_ = 0;
    Uint16 highRumble_ = 0;
};

}  // namespace Engine
