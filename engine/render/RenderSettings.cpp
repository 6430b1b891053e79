/*
 * Holds the process-wide ambient colour, which starts at and resets to one constant.
 */
#include "engine/render/RenderSettings.h"

namespace Engine {

namespace {
constexpr Color kDefaultAmbient{0.4f, 0.4f, 0.45f, 1.0f};
}

Color RenderSettings::ambientLight = kDefaultAmbient;

void RenderSettings::Reset() {
    ambientLight = kDefaultAmbient;
}

}  // namespace Engine
