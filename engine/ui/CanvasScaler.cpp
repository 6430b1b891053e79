/*
 * Compares the screen with the reference resolution per axis and merges the two ratios into one
 * scale, or returns the fixed factor.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFor(const Vector2& screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return uiScaleMode == ScaleMode::ConstantPixelSize ? scaleFactor : 1.0f;
    }
    const Vector2 ratio = screenSize / referenceResolution;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink:
            return std::max(ratio.x, ratio.y);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // For an 800x600 reference and a 1600x600 screen the ratios are 2 and 1; a match of 0.5
    // averages logs 1 and 0, giving about 1.41.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(ratio.x);
    const float logHeight = std::log2(ratio.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace Engine
