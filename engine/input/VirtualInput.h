#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Types.h"

namespace Engine {

// Keyboard and pointer input made up by tests and bots. Each call hands Input the SDL event a real
// device would send, so it takes effect at the next Input::BeginFrame like real input. Positions are
// screen pixels (y up); the pointer is the mouse with its left button.
class VirtualInput {
public:
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void PointerDown(Vector2 position);
    static void PointerMove(Vector2 position);
    static void PointerUp(Vector2 position);
    static void Scroll(Vector2 delta);
};

}  // namespace Engine
