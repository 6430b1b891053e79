/*
 * Keeps the state of one SDL game controller from its button and axis events. BeginFrame clears
 * the press and release edges and the input flag, so it has to run before a frame's events are fed
 * in. Axes are stored unfiltered with y pointing up, and the dead zone is applied when they are
 * read. The triggers are axes that also act as buttons. Both event handlers return whether the
 * event changed anything a reader could notice.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Engine {
namespace {

// Enum values are converted by plain casts, so the first and last of each range are pinned to
// SDL's numbers.
static_assert(static_cast<int>(GamepadButton::A) == SDL_CONTROLLER_BUTTON_A);
static_assert(static_cast<int>(GamepadButton::DPadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(GamepadAxis::LeftX) == SDL_CONTROLLER_AXIS_LEFTX);
static_assert(static_cast<int>(GamepadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

constexpr float kAxisRange = 32767.0f;

// One dead zone is shared by all gamepads. A change shows at the next read, because the stored
// axes are unfiltered.
float& DeadZone() {
    static float deadZone = 0.1f;
    return deadZone;
}

std::size_t Index(GamepadAxis axis) {
    return static_cast<std::size_t>(axis);
}
std::size_t Index(GamepadButton button) {
    return static_cast<std::size_t>(button);
}

Uint16 MotorStrength(float strength) {
    return static_cast<Uint16>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 65535.0f));
}

}  // namespace

Gamepad::Gamepad(SDL_GameController* controller)
    : controller_(controller),
      id_(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))),
      name_(SDL_GameControllerName(controller) ? SDL_GameControllerName(controller) : "Gamepad") {
    // SDL sends no events for what is already held when the pad is opened.
    for (int button = SDL_CONTROLLER_BUTTON_A; button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT; ++button) {
        const auto sdlButton = static_cast<SDL_GameControllerButton>(button);
        OnButtonEvent(sdlButton, SDL_GameControllerGetButton(controller, sdlButton) != 0);
    }
    for (int axis = SDL_CONTROLLER_AXIS_LEFTX; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
        const auto sdlAxis = static_cast<SDL_GameControllerAxis>(axis);
        OnAxisEvent(sdlAxis, SDL_GameControllerGetAxis(controller, sdlAxis));
    }
    BeginFrame();  // held from the start, but not pressed this frame
}

Gamepad::~Gamepad() {
    // The gamepad owns the controller handle it was constructed with.
    SDL_GameControllerClose(controller_);
}

float Gamepad::deadZone() {
    return DeadZone();
}
void Gamepad::SetDeadZone(float deadZone) {
    DeadZone() = std::clamp(deadZone, 0.0f, 1.0f);
}

bool Gamepad::GetButton(GamepadButton button) const {
    return buttons_.IsHeld(Index(button));
}
bool Gamepad::GetButtonDown(GamepadButton button) const {
    return buttons_.WentDown(Index(button));
}
bool Gamepad::GetButtonUp(GamepadButton button) const {
    return buttons_.WentUp(Index(button));
}

float Gamepad::GetAxis(GamepadAxis axis) const {
    return FilteredAxes()[Index(axis)];
}
Vector2 Gamepad::leftStick() const {
    return Stick(GamepadAxis::LeftX, GamepadAxis::LeftY);
}
Vector2 Gamepad::rightStick() const {
    return Stick(GamepadAxis::RightX, GamepadAxis::RightY);
}

bool Gamepad::IsAtRest() const {
    // Works on filtered values, so slight stick drift still counts as rest.
    const auto filtered = FilteredAxes();
    return !buttons_.AnyHeld() &&
           std::all_of(filtered.begin(), filtered.end(), [](float v) { return v == 0.0f; });
}

bool Gamepad::Rumble(float lowFrequency, float highFrequency, int durationMs) {
    // SDL returns 0 on success. A negative duration becomes 0 instead of wrapping to a huge
    // unsigned time.
    return SDL_GameControllerRumble(controller_, MotorStrength(lowFrequency), MotorStrength(highFrequency),
                                    static_cast<Uint32>(std::max(durationMs, 0))) == 0;
}

void Gamepad::BeginFrame() {
    buttons_.ClearEdges();
    receivedInput_ = false;
}

bool Gamepad::OnButtonEvent(SDL_GameControllerButton button, bool pressed) {
    // Only SDL's range up to the d-pad maps to GamepadButton by number; the trigger buttons are
    // set from OnAxisEvent.
    if (button < SDL_CONTROLLER_BUTTON_A || button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
        return false;
    }
    return SetButton(static_cast<GamepadButton>(button), pressed);
}

bool Gamepad::OnAxisEvent(SDL_GameControllerAxis axis, Sint16 value) {
    if (axis < SDL_CONTROLLER_AXIS_LEFTX || axis >= SDL_CONTROLLER_AXIS_MAX) {
        return false;
    }
    // Comparing filtered values before and after keeps jitter inside the dead zone from counting
    // as input.
    const auto before = FilteredAxes();
    const bool vertical = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
    // The lowest Sint16, -32768, would come out slightly below -1, hence the clamp.
    const float normalised = std::clamp(value / kAxisRange, -1.0f, 1.0f);
    axes_[static_cast<std::size_t>(axis)] = vertical ? -normalised : normalised;  // SDL's y points down
    bool counted = FilteredAxes() != before;
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const auto button = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? GamepadButton::LeftTrigger
                                                                    : GamepadButton::RightTrigger;
        // SetButton stands before counted, or the short circuit would skip it whenever the axis
        // moved.
        counted = SetButton(button, axes_[static_cast<std::size_t>(axis)] >= TRIGGER_PRESS_POINT) || counted;
    }
    receivedInput_ = receivedInput_ || counted;
    return counted;
}

bool Gamepad::SetButton(GamepadButton button, bool pressed) {
    const bool changed = pressed ? buttons_.Press(Index(button)) : buttons_.Release(Index(button));
    receivedInput_ = receivedInput_ || changed;
    return changed;
}

Vector2 Gamepad::Stick(GamepadAxis xAxis, GamepadAxis yAxis) const {
    const Vector2 raw(axes_[Index(xAxis)], axes_[Index(yAxis)]);
    // The zone is a circle over both axes: with a zone of 0.1, 0.08 on each axis has length 0.113
    // and passes, while 0.06 on each has 0.085 and reads as zero. Values past the edge are not
    // rescaled.
    return glm::length(raw) <= DeadZone() ? Vector2(0.0f) : raw;
}

float Gamepad::Trigger(GamepadAxis axis) const {
    const float raw = axes_[Index(axis)];
    return raw <= DeadZone() ? 0.0f : raw;
}

std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> Gamepad::FilteredAxes() const {
    const Vector2 left = leftStick();
    const Vector2 right = rightStick();
    // The order must follow GamepadAxis, since GetAxis indexes this array by it.
    return {left.x,
            left.y,
            right.x,
            right.y,
            Trigger(GamepadAxis::LeftTrigger),
            Trigger(GamepadAxis::RightTrigger)};
}

}  // namespace Engine
