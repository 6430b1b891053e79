#pragma once

#include "engine/math/Types.h"

namespace Engine {
class RectTransform;
}

namespace Lumaris::Ironpact {

// Where on the screen a tool's pointer must go down to tap a UI element.
class ScreenTap {
public:
    // The centre of the rect in screen pixels, through the camera its canvas is seen by (none for an
    // overlay canvas).
    static Engine::Vector2 Centre(const Engine::RectTransform& rect);
};

}  // namespace Lumaris::Ironpact
