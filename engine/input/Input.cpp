/*
 * Turns SDL events into a per-frame picture of keyboard, mouse, touches and game controllers, all
 * held in one function-local static. HandleEvent and HandleScriptedEvent append to a queue, and
 * the queued events reach the state behind the getters only when BeginFrame runs. BeginFrame first
 * clears what lasts a single frame, then passes each queued event through Apply to the handler of
 * its device. The left mouse button is also tracked as a touch, so mouse and finger events share
 * the same touch helpers.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <memory>

#include "engine/platform/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

// A touch as callers see it, plus the bookkeeping that keeps a short tap visible for two frames.
struct TrackedTouch {
    Touch touch;
    bool endPending = false;  // ended in the frame it began: shown Ended next frame
};

// Everything Shutdown resets in one assignment. The edges, the two keyboard flags and the scroll
// last one frame; held buttons, the mouse position, the pads and the last used device carry over.
struct InputState {
    std::vector<SDL_Event> queue;
    ButtonStates<static_cast<std::size_t>(KeyCode::Count)> keys;
    bool keyWentDown = false;  // any key, named or not
    bool keyboardInput = false;
    ButtonStates<static_cast<std::size_t>(MouseButton::Count)> mouseButtons;
    Vector2 mousePosition{0.0f};
    Vector2 scroll{0.0f};
    std::vector<TrackedTouch> touches;
    std::vector<std::unique_ptr<Gamepad>> gamepads;
    // -1 matches no pad, because SDL's instance ids start at zero.
    int lastGamepadId = -1;
    InputDevice lastDevice = InputDevice::None;
    int hookId = 0;
    bool controllersStarted = false;
    bool realDevicesIgnored = false;
};

InputState& State() {
    static InputState state;
    return state;
}

// Decides which events HandleEvent claims from the app. A type added to Apply must be listed here
// too, or it never enters the queue.
bool IsInputEvent(Uint32 type) {
    switch (type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERDEVICEREMAPPED:
            return true;
        default:
            return false;
    }
}

// A real pad is refused when it is added (AddGamepad), so its later events find no pad; virtual pads
// send the same events and must reach Input.
bool IsPadEvent(Uint32 type) {
    // Relies on SDL numbering its controller events consecutively, with axis motion first and
    // remapped last, so that adding, removing and button events fall between them.
    return type >= SDL_CONTROLLERAXISMOTION && type <= SDL_CONTROLLERDEVICEREMAPPED;
}

// --- touches ---

TrackedTouch* LiveTouch(std::int64_t fingerId) {
    // A finger id may appear twice in the list when a finger taps and lands again within one
    // frame. Skipping touches that are ended or about to end makes later events go to the newer
    // one. The returned pointer points into the vector, so do not hold it across BeginTouch, which
    // may reallocate.
    for (TrackedTouch& tracked : State().touches) {
        if (tracked.touch.fingerId == fingerId && tracked.touch.phase != TouchPhase::Ended &&
            !tracked.endPending) {
            return &tracked;
        }
    }
    return nullptr;
}

// Adds the touch without looking for a live one with the same id; the mouse path calls it only
// when Press reports true.
void BeginTouch(std::int64_t fingerId, Vector2 position) {
    State().touches.push_back(TrackedTouch{Touch{fingerId, position, Vector2(0.0f), TouchPhase::Began}});
}

void MoveTouch(TrackedTouch& tracked, Vector2 position) {
    Touch& touch = tracked.touch;
    // Adds up instead of overwriting, since several motions can arrive in one frame: x going 10 to
    // 14 to 20 gives a delta of 10, not 6.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    // A touch that moves in its first frame stays Began, otherwise callers would never see it
    // start.
    if (touch.phase != TouchPhase::Began) {
        touch.phase = TouchPhase::Moved;
    }
}

// Motion for an id without a live touch is dropped. This is what lets ApplyMouseMotion call it on
// every motion, whether or not the left button is held.
void MoveTouch(std::int64_t fingerId, Vector2 position) {
    if (TrackedTouch* tracked = LiveTouch(fingerId)) {
        MoveTouch(*tracked, position);
    }
}

void EndTouch(std::int64_t fingerId, Vector2 position) {
    TrackedTouch* tracked = LiveTouch(fingerId);
    if (!tracked) {
        return;
    }
    // The release position may differ from the last motion, so it is folded into the delta before
    // the phase is settled.
    MoveTouch(*tracked, position);
    // Marking a touch Ended in its first frame would hide Began. A tap pressed and released in
    // frame 5 therefore shows Began in frame 5, Ended in frame 6, and is gone in frame 7.
    if (tracked->touch.phase == TouchPhase::Began) {
        tracked->endPending = true;
    } else {
        tracked->touch.phase = TouchPhase::Ended;
    }
}

void AdvanceTouches() {
    auto& touches = State().touches;
    // Erasing comes before the loop: touches that turn Ended below must survive this frame to be
    // seen, and are erased on the next call.
    std::erase_if(touches,
                  [](const TrackedTouch& tracked) { return tracked.touch.phase == TouchPhase::Ended; });
    for (TrackedTouch& tracked : touches) {
        tracked.touch.deltaPosition = Vector2(0.0f);
        // Assumes a touch rests until an event of this frame says otherwise; MoveTouch then raises
        // Stationary to Moved.
        tracked.touch.phase = tracked.endPending ? TouchPhase::Ended : TouchPhase::Stationary;
        tracked.endPending = false;
    }
}

// --- devices ---

void ApplyKey(const SDL_KeyboardEvent& event) {
    // Key repeats while a key is held are no new press, so they touch neither the edges nor the
    // flags.
    if (event.repeat) {
        return;
    }
    InputState& state = State();
    state.keyboardInput = true;
    const auto key = static_cast<std::size_t>(KeyCodeFromScancode(event.keysym.scancode));
    if (event.type == SDL_KEYUP) {
        state.keys.Release(key);
        return;
    }
    // Set before the key is looked up, so a key without a KeyCode still counts for anyKeyDown and
    // as keyboard use, although GetKey cannot report it.
    state.keyWentDown = true;
    state.lastDevice = InputDevice::KeyboardMouse;
    if (key != static_cast<std::size_t>(KeyCode::None)) {
        state.keys.Press(key);
    }
}

// Side buttons have no MouseButton. They still set keyWentDown and the last device in
// ApplyMouseButton.
std::size_t MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return static_cast<std::size_t>(MouseButton::Left);
        case SDL_BUTTON_RIGHT:
            return static_cast<std::size_t>(MouseButton::Right);
        case SDL_BUTTON_MIDDLE:
            return static_cast<std::size_t>(MouseButton::Middle);
        default:
            return static_cast<std::size_t>(MouseButton::Count);  // ignored by ButtonStates
    }
}

void ApplyMouseMotion(const SDL_MouseMotionEvent& event) {
    InputState& state = State();
    state.mousePosition =
        Input::ScreenPointFromWindow(static_cast<float>(event.x), static_cast<float>(event.y));
    // Drags the mouse's touch along if the left button is down. Motion alone does not change
    // lastDevice, so a nudged mouse does not take over from a gamepad.
    MoveTouch(Touch::MOUSE_FINGER_ID, state.mousePosition);
}

void ApplyMouseButton(const SDL_MouseButtonEvent& event) {
    InputState& state = State();
    // Button events carry their own position, taken here so that the touch begins or ends exactly
    // where the click happened.
    state.mousePosition =
        Input::ScreenPointFromWindow(static_cast<float>(event.x), static_cast<float>(event.y));
    const std::size_t button = MouseButtonIndex(event.button);
    const bool isLeft = event.button == SDL_BUTTON_LEFT;
    if (event.type == SDL_MOUSEBUTTONUP) {
        // The touch follows the button state: it ends only when Release reports true, and begins
        // below only when Press does.
        if (state.mouseButtons.Release(button) && isLeft) {
            EndTouch(Touch::MOUSE_FINGER_ID, state.mousePosition);
        }
        return;
    }
    state.keyWentDown = true;
    state.lastDevice = InputDevice::KeyboardMouse;
    if (state.mouseButtons.Press(button) && isLeft) {
        BeginTouch(Touch::MOUSE_FINGER_ID, state.mousePosition);
    }
}

void ApplyMouseWheel(const SDL_MouseWheelEvent& event) {
    InputState& state = State();
    // With flipped ("natural") scrolling SDL reports the values with opposite sign; multiplying by
    // -1 brings them back to one convention. Several wheel events in a frame add up.
    const float sign = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    state.scroll += Vector2(event.preciseX, event.preciseY) * sign;
    state.lastDevice = InputDevice::KeyboardMouse;
}

void ApplyFinger(const SDL_TouchFingerEvent& event) {
    // SDL gives finger positions as fractions of the window with y down. On a screen 1080 pixels
    // high, y = 0 becomes row 1079 and y = 1 becomes row 0.
    const Vector2 position(event.x * static_cast<float>(Screen::width() - 1),
                           (1.0f - event.y) * static_cast<float>(Screen::height() - 1));
    switch (event.type) {
        case SDL_FINGERDOWN:
            BeginTouch(event.fingerId, position);
            State().lastDevice = InputDevice::Touch;
            break;
        case SDL_FINGERMOTION:
            MoveTouch(event.fingerId, position);
            break;
        default:
            EndTouch(event.fingerId, position);
    }
}

// Takes a device index, which is what SDL puts in an added event; the removed, button and axis
// events carry the instance id instead. A pad that is already open is refused, so a repeated added
// event creates no second Gamepad.
void AddGamepad(int deviceIndex) {
    InputState& state = State();
    if (!SDL_IsGameController(deviceIndex) ||
        Input::GetGamepad(SDL_JoystickGetDeviceInstanceID(deviceIndex)) ||
        (state.realDevicesIgnored && !SDL_JoystickIsVirtual(deviceIndex))) {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Debug::LogWarning(Format("[Input] Cannot open a gamepad: {0}", SDL_GetError()));
        return;
    }
    state.gamepads.push_back(std::make_unique<Gamepad>(controller));
    // Raised after the pad is in the list, so a listener can pass the id straight to GetGamepad.
    Input::GamepadAdded.Invoke(state.gamepads.back()->id());
}

void RemoveGamepad(int id) {
    InputState& state = State();
    // Erasing destroys the Gamepad, so pointers to it die here, before listeners hear of the
    // removal. An id that was refused or never added erases nothing and raises no event.
    const auto erased = std::erase_if(state.gamepads, [id](const auto& pad) { return pad->id() == id; });
    if (erased == 0) {
        return;
    }
    if (state.lastGamepadId == id) {
        state.lastGamepadId = -1;
    }
    Input::GamepadRemoved.Invoke(id);
}

// Uses the event handler's verdict, so axis noise from a resting pad does not make it the current
// one.
void NoteGamepadUse(int id, bool counted) {
    if (counted) {
        State().lastGamepadId = id;
        State().lastDevice = InputDevice::Gamepad;
    }
}

void Apply(const SDL_Event& event) {
    // Tested before the dispatch, because the copy would otherwise add a second touch under
    // MOUSE_FINGER_ID and switch lastDevice to the mouse.
    const bool fromTouch = (event.type == SDL_MOUSEMOTION && event.motion.which == SDL_TOUCH_MOUSEID) ||
                           ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
                            event.button.which == SDL_TOUCH_MOUSEID) ||
                           (event.type == SDL_MOUSEWHEEL && event.wheel.which == SDL_TOUCH_MOUSEID);
    if (fromTouch) {
        return;  // SDL's mouse copy of a finger: the finger events already tell it
    }
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            ApplyKey(event.key);
            break;
        case SDL_MOUSEMOTION:
            ApplyMouseMotion(event.motion);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            ApplyMouseButton(event.button);
            break;
        case SDL_MOUSEWHEEL:
            ApplyMouseWheel(event.wheel);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            ApplyFinger(event.tfinger);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            AddGamepad(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            RemoveGamepad(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (Gamepad* pad = Input::GetGamepad(event.cbutton.which)) {
                const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
                NoteGamepadUse(pad->id(), pad->OnButtonEvent(button, event.type == SDL_CONTROLLERBUTTONDOWN));
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (Gamepad* pad = Input::GetGamepad(event.caxis.which)) {
                const auto axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
                NoteGamepadUse(pad->id(), pad->OnAxisEvent(axis, event.caxis.value));
            }
            break;
        default:
            break;
    }
}

}  // namespace

// May be called repeatedly: the subsystem is started once, and the old hook is removed before a
// new one is added so BeginFrame does not run twice a frame. If the start fails, the other devices
// still work and the next Init tries again.
void Input::Init() {
    InputState& state = State();
    if (!state.controllersStarted) {
        state.controllersStarted = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!state.controllersStarted) {
            Debug::LogWarning(Format("[Input] Gamepads are not available: {0}", SDL_GetError()));
        }
    }
    Runtime::RemoveHook(state.hookId);
    state.hookId = Runtime::AddHook(FramePhase::Input, &Input::BeginFrame);
}

void Input::Shutdown() {
    InputState& state = State();
    state.gamepads.clear();  // closes them while the subsystem is still up
    // SDL counts subsystem starts, so quit only what Init managed to start.
    if (state.controllersStarted) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    Runtime::RemoveHook(state.hookId);
    // Also drops events still queued and forgets the hook id. GamepadRemoved is not raised for the
    // pads closed here.
    state = InputState{};
}

bool Input::HandleEvent(const SDL_Event& event) {
    if (!IsInputEvent(event.type)) {
        return false;
    }
    // Ignored events are dropped but still reported as taken, so the app does not handle them
    // itself.
    if (!State().realDevicesIgnored || IsPadEvent(event.type)) {
        State().queue.push_back(event);
    }
    return true;
}

void Input::HandleScriptedEvent(const SDL_Event& event) {
    if (IsInputEvent(event.type)) {
        State().queue.push_back(event);
    }
}

// Acts in two places: HandleEvent drops non-pad events as they arrive, while AddGamepad refuses
// real pads when their added event is applied.
void Input::IgnoreRealDevices(bool ignore) {
    State().realDevicesIgnored = ignore;
}

// The order matters: edges, scroll and ended touches of the last frame go first, then new events
// set this frame's. Clearing afterwards would wipe input before anyone read it.
void Input::BeginFrame() {
    InputState& state = State();
    state.keys.ClearEdges();
    state.keyWentDown = false;
    state.keyboardInput = false;
    state.mouseButtons.ClearEdges();
    state.scroll = Vector2(0.0f);
    AdvanceTouches();
    for (const auto& pad : state.gamepads) {
        pad->BeginFrame();
    }
    std::vector<SDL_Event> events;
    // Events fed during Apply land in the emptied queue and wait for the next frame; iterating the
    // queue itself would break when a push_back reallocates it.
    events.swap(state.queue);  // added-pad listeners may feed new events
    for (const SDL_Event& event : events) {
        Apply(event);
    }
}

bool Input::GetKey(KeyCode key) {
    return State().keys.IsHeld(static_cast<std::size_t>(key));
}
bool Input::GetKeyDown(KeyCode key) {
    return State().keys.WentDown(static_cast<std::size_t>(key));
}
bool Input::GetKeyUp(KeyCode key) {
    return State().keys.WentUp(static_cast<std::size_t>(key));
}
bool Input::anyKeyDown() {
    return State().keyWentDown;
}
bool Input::keyboardReceivedInput() {
    return State().keyboardInput;
}

Vector2 Input::mousePosition() {
    return State().mousePosition;
}
bool Input::GetMouseButton(MouseButton button) {
    return State().mouseButtons.IsHeld(static_cast<std::size_t>(button));
}
bool Input::GetMouseButtonDown(MouseButton button) {
    return State().mouseButtons.WentDown(static_cast<std::size_t>(button));
}
bool Input::GetMouseButtonUp(MouseButton button) {
    return State().mouseButtons.WentUp(static_cast<std::size_t>(button));
}
Vector2 Input::mouseScrollDelta() {
    return State().scroll;
}

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}
// Throws std::out_of_range for a bad index. The reference points into the touch list, so copy the
// Touch to keep it beyond the frame.
const Touch& Input::GetTouch(int index) {
    return State().touches.at(static_cast<std::size_t>(index)).touch;
}

int Input::gamepadCount() {
    return static_cast<int>(State().gamepads.size());
}
// Indices follow connection order and shift down when an earlier pad is removed; use the id to
// remember a pad.
Gamepad& Input::GetGamepadAt(int index) {
    return *State().gamepads.at(static_cast<std::size_t>(index));
}

Gamepad* Input::GetGamepad(int id) {
    for (const auto& pad : State().gamepads) {
        if (pad->id() == id) {
            return pad.get();
        }
    }
    return nullptr;
}

Gamepad* Input::currentGamepad() {
    InputState& state = State();
    if (Gamepad* last = GetGamepad(state.lastGamepadId)) {
        return last;
    }
    return state.gamepads.empty() ? nullptr : state.gamepads.front().get();
}

InputDevice Input::lastUsedDevice() {
    return State().lastDevice;
}

// With a height of 1000 and 2 pixels per point, window point (10, 20) becomes (20, 999 - 40) =
// (20, 959). WindowPointFromScreen undoes it: (999 - 959) / 2 = 20.
Vector2 Input::ScreenPointFromWindow(float x, float y) {
    const float scale = Screen::pixelsPerPoint();
    return Vector2(x * scale, static_cast<float>(Screen::height() - 1) - y * scale);
}

Vector2 Input::WindowPointFromScreen(Vector2 point) {
    const float scale = Screen::pixelsPerPoint();
    return Vector2(point.x / scale, (static_cast<float>(Screen::height() - 1) - point.y) / scale);
}

}  // namespace Engine
