#pragma once

#include "engine/math/Color32.h"

namespace Engine {

// Scene-wide lighting values.
class RenderSettings {
public:
    static Color ambientLight;
    static void Reset();
};

}  // namespace Engine
