#pragma once

namespace Engine {

class ILayoutElement;
class RectTransform;

// The combined layout values of an object's layout elements (see ILayoutElement), by axis (0 = width).
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the min size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // True when a layout element of the object asks layout groups to leave it alone.
    static bool IgnoresLayout(const RectTransform& rect);

    using Getter = float (*)(const ILayoutElement&, int axis);
    static float GetLayoutProperty(const RectTransform& rect, Getter getter, int axis, float fallback);
};

}  // namespace Engine
