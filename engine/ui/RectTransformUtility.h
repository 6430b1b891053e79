#pragma once

#include <optional>

#include "engine/math/Rect.h"
#include "engine/math/Types.h"

namespace Engine {

class Camera;
class RectTransform;

// Conversions between screen pixels and UI rects. `camera` is the canvas's event camera: null for a
// screen overlay, whose world units are screen pixels.
class RectTransformUtility {
public:
    // The point of the rect's plane under the screen point, in the rect's local space; empty when the
    // camera's ray runs parallel to the plane or away from it.
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                     const Vector2& screenPoint,
                                                                     const Camera* camera);
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                     const Vector2& screenPoint,
                                                                     const Camera* camera);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& world);
    // The screen-pixel box around the rect's corners.
    static Rect ScreenRect(const RectTransform& rect, const Camera* camera);
};

}  // namespace Engine
