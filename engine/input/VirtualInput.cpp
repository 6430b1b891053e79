/*
 * Fakes keyboard, mouse button, motion and wheel input by building SDL events and passing them
 * straight to Input::HandleScriptedEvent, bypassing SDL's queue. Pointer calls first turn screen
 * positions into window points, because SDL mouse events carry window coordinates.
 */
#include "engine/input/VirtualInput.h"

#include <cmath>

#include "engine/input/Input.h"

namespace Engine {
namespace {

void SendKey(Uint32 type, KeyCode key) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    // Only the scancode identifies the key here; keysym.sym stays zero, so a handler must not rely
    // on it.
    event.key.keysym.scancode = ScancodeFromKeyCode(key);
    Input::HandleScriptedEvent(event);
}

void SendPointerButton(Uint32 type, Vector2 position) {
    const Vector2 point = Input::WindowPointFromScreen(position);
    SDL_Event event{};
    event.type = type;
    event.button.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    // Rounding to nearest rather than truncating keeps a converted 99.9999 on pixel 100.
    event.button.x = static_cast<Sint32>(std::lround(point.x));
    event.button.y = static_cast<Sint32>(std::lround(point.y));
    Input::HandleScriptedEvent(event);
}

}  // namespace

void VirtualInput::KeyDown(KeyCode key) {
    SendKey(SDL_KEYDOWN, key);
}
void VirtualInput::KeyUp(KeyCode key) {
    SendKey(SDL_KEYUP, key);
}

void VirtualInput::PointerDown(Vector2 position) {
    SendPointerButton(SDL_MOUSEBUTTONDOWN, position);
}
void VirtualInput::PointerUp(Vector2 position) {
    SendPointerButton(SDL_MOUSEBUTTONUP, position);
}

void VirtualInput::PointerMove(Vector2 position) {
    const Vector2 point = Input::WindowPointFromScreen(position);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Sint32>(std::lround(point.x));
    event.motion.y = static_cast<Sint32>(std::lround(point.y));
    Input::HandleScriptedEvent(event);
}

void VirtualInput::Scroll(Vector2 delta) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.type = SDL_MOUSEWHEEL;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    event.wheel.preciseX = delta.x;
    event.wheel.preciseY = delta.y;
    // The whole-step fields truncate toward zero, so a delta of 0.5 gives y = 0 and survives only
    // in preciseY.
    event.wheel.x = static_cast<Sint32>(delta.x);
    event.wheel.y = static_cast<Sint32>(delta.y);
    Input::HandleScriptedEvent(event);
}

}  // namespace Engine
