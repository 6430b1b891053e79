#pragma once

#include <SDL.h>

#include <array>
#include <string>

#include "engine/input/ButtonStates.h"
#include "engine/math/Types.h"

namespace Engine {

// Buttons by position (A is the bottom face button, Y the top one, whatever the pad prints on them).
// The first fifteen share SDL's game controller numbering; the triggers also act as buttons, pressed
// from half their travel.
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    LeftTrigger,
    RightTrigger,
    Count
};

// SDL's axis numbering. Sticks read -1..1 with +x right and +y up; triggers read 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// One connected game controller, owned by Input. Do not keep the pointer across frames (the pad may be
// unplugged): keep its id and ask Input::GetGamepad.
class Gamepad {
public:
    static constexpr float TRIGGER_PRESS_POINT = 0.5f;

    explicit Gamepad(SDL_GameController* controller);  // takes ownership
    ~Gamepad();
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // Stick deflections up to this length (and trigger pulls up to this value) read as zero, so a
    // resting stick's noise is no input. 0.1 unless set.
    static float deadZone();
    static void SetDeadZone(float deadZone);

    int id() const { return id_; }
    const std::string& name() const { return name_; }

    bool GetButton(GamepadButton button) const;
    bool GetButtonDown(GamepadButton button) const;
    bool GetButtonUp(GamepadButton button) const;
    float GetAxis(GamepadAxis axis) const;
    Vector2 leftStick() const;
    Vector2 rightStick() const;

    // No button held, sticks and triggers inside the dead zone.
    bool IsAtRest() const;
    // A button changed, or a stick or trigger changed outside the dead zone, this frame.
    bool receivedInputThisFrame() const { return receivedInput_; }

    // Vibrates the pad: motor strengths 0..1 for the given time. False when the pad cannot vibrate.
    bool Rumble(float lowFrequency, float highFrequency, int durationMs);

    // Input feeds the pad: BeginFrame clears the edges, then SDL's events follow. Each event handler
    // returns whether the event counts as input (see receivedInputThisFrame).
    void BeginFrame();
    bool OnButtonEvent(SDL_GameControllerButton button, bool pressed);
    bool OnAxisEvent(SDL_GameControllerAxis axis, Sint16 value);

private:
    bool SetButton(GamepadButton button, bool pressed);
    Vector2 Stick(GamepadAxis xAxis, GamepadAxis yAxis) const;
    float Trigger(GamepadAxis axis) const;
    // Dead-zoned values of every axis, to tell real input from noise.
    std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> FilteredAxes() const;

    SDL_GameController* controller_;
    int id_;
    std::string name_;
    ButtonStates<static_cast<std::size_t>(GamepadButton::Count)> buttons_;
    std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> axes_{};  // before the dead zone
    bool receivedInput_ = false;
};

}  // namespace Engine
