#pragma once

#include <SDL.h>

namespace Engine {

// Keyboard keys by their place on the keyboard (SDL scancodes), so W/A/S/D stay where they are on any
// layout. Alpha0..Alpha9 are the digit keys above the letters.
// clang-format off
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadEnter, KeypadPlus, KeypadMinus,
    Space, Return, Escape, Backspace, Tab, CapsLock,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Insert, Delete, Home, End, PageUp, PageDown,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, BackQuote, Comma, Period, Slash,
    Count
};
// clang-format on

// KeyCode::None for keys the engine does not name.
KeyCode KeyCodeFromScancode(SDL_Scancode scancode);
SDL_Scancode ScancodeFromKeyCode(KeyCode key);

}  // namespace Engine
