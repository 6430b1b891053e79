/*
 * Attaches a software joystick to SDL and drives it, so scripted input takes the same route as a
 * real controller. SetButton and SetAxis change the joystick's state, and Update makes SDL turn
 * the changes into events and hands them to Input, which applies them at its next BeginFrame. If
 * attaching fails, joystick_ stays null and the setters and Detach do nothing.
 */
#include "engine/input/VirtualGamepad.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Debug.h"

namespace Engine {
namespace {

// Covers the buttons SDL and GamepadButton number alike, 0 to 14; the triggers are axes to SDL.
constexpr int kButtonCount = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;

// SDL's virtual triggers span the whole axis range: -32768 is released, 32767 fully pulled.
Sint16 AxisValue(GamepadAxis axis, float value) {
    if (axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger) {
        // Half a pull: 0.5 * 65535 rounds to 32768, less 32768 gives 0, the middle of the range.
        return static_cast<Sint16>(std::lround(std::clamp(value, 0.0f, 1.0f) * 65535.0f) - 32768);
    }
    const bool vertical = axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY;
    const float sdlValue = std::clamp(vertical ? -value : value, -1.0f, 1.0f);  // SDL's y points down
    // Scaling by 32767 keeps both directions equal: LeftY at 1 gives -32767, and -1 gives 32767.
    return static_cast<Sint16>(std::lround(sdlValue * 32767.0f));
}

}  // namespace

VirtualGamepad::VirtualGamepad(bool canRumble, const std::string& name) {
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = kButtonCount;
    description.button_mask = (1u << kButtonCount) - 1;  // joystick button i is controller button i
    description.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    description.name = name.c_str();
    // SDL hands this pointer back to OnRumble, so the object must not move while attached.
    description.userdata = this;
    description.Rumble = canRumble ? &VirtualGamepad::OnRumble : nullptr;
    const int deviceIndex = SDL_JoystickAttachVirtualEx(&description);
    joystick_ = deviceIndex < 0 ? nullptr : SDL_JoystickOpen(deviceIndex);
    if (!joystick_) {
        Debug::LogError(Format("Cannot attach a virtual gamepad: {0}", SDL_GetError()));
        return;
    }
    id_ = SDL_JoystickInstanceID(joystick_);
}

VirtualGamepad::~VirtualGamepad() {
    Detach();
}

void VirtualGamepad::SetButton(GamepadButton button, bool pressed) {
    if (!joystick_) {
        return;
    }
    // Full or no pull, which lies clearly on either side of Gamepad's press point.
    if (button == GamepadButton::LeftTrigger || button == GamepadButton::RightTrigger) {
        SetAxis(button == GamepadButton::LeftTrigger ? GamepadAxis::LeftTrigger : GamepadAxis::RightTrigger,
                pressed ? 1.0f : 0.0f);
        return;
    }
    SDL_JoystickSetVirtualButton(joystick_, static_cast<int>(button), pressed ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualGamepad::SetAxis(GamepadAxis axis, float value) {
    if (joystick_) {
        SDL_JoystickSetVirtualAxis(joystick_, static_cast<int>(axis), AxisValue(axis, value));
    }
}

void VirtualGamepad::Detach() {
    if (!joystick_) {
        return;
    }
    // Device indices shift as pads come and go: find ours by its id.
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id_) {
            SDL_JoystickDetachVirtual(index);
            // Stop here, as detaching has changed the indices being walked.
            break;
        }
    }
    SDL_JoystickClose(joystick_);
    // Makes a second Detach, such as the destructor's, do nothing.
    joystick_ = nullptr;
}

void VirtualGamepad::Update() {
    SDL_PumpEvents();
    SDL_Event events[64];
    int count = 0;
    // Takes only joystick and controller events, real pads' included, and leaves the rest in SDL's
    // queue for the app. Loops because one call returns at most 64: 150 events arrive as 64, 64
    // and 22. Input turns down the raw joystick ones.
    while ((count = SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_FINGERDOWN - 1)) > 0) {
        for (int i = 0; i < count; ++i) {
            Input::HandleEvent(events[i]);
        }
    }
}

// Records the motor strengths in SDL's 0 to 65535 range; returning 0 reports success.
int VirtualGamepad::OnRumble(void* self, Uint16 low, Uint16 high) {
    auto* pad = static_cast<VirtualGamepad*>(self);
    pad->lowRumble_ = low;
    pad->highRumble_ = high;
    return 0;
}

}  // namespace Engine
