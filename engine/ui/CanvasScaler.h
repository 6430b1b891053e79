#pragma once

#include "engine/math/Types.h"
#include "engine/reflect/EnumValues.h"
#include "engine/scene/Component.h"

namespace Engine {

// Sets the scale of a root canvas from the screen size, so one layout serves every resolution.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 scales with the width, 1 with the height, between blends the two (logarithmically).
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;

    // Canvas units to screen pixels for a screen of this size.
    float ScaleFor(const Vector2& screenSize) const;
};
IRONPACT_ENUM(CanvasScaler::ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)
IRONPACT_ENUM(CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize)

}  // namespace Engine
