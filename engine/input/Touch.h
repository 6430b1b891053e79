#pragma once

#include <cstdint>

#include "engine/math/Types.h"

namespace Engine {

// Every touch is seen Began in one frame and Ended in a later one, even a tap shorter than a frame.
enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen, or the mouse while its left button is held.
struct Touch {
    static constexpr std::int64_t MOUSE_FINGER_ID = -1;

    std::int64_t fingerId = 0;
    Vector2 position{0.0f};       // screen pixels, (0, 0) the bottom-left pixel
    Vector2 deltaPosition{0.0f};  // moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
