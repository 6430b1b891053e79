/*
 * Reduces the layout elements on one object to a single value per property and axis. Min,
 * preferred and flexible sizes share one priority search and differ only in the getter passed to
 * it.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// The layout pass visits active objects only, so the enabled flag is what is left to check.
bool IsLive(const Behaviour* behaviour) {
    // An element with no behaviour attached has no enabled flag and counts as live.
    return !behaviour || behaviour->enabled();
}

float Min(const ILayoutElement& element, int axis) {
    return axis == 0 ? element.minWidth() : element.minHeight();
}
float Preferred(const ILayoutElement& element, int axis) {
    return axis == 0 ? element.preferredWidth() : element.preferredHeight();
}
float Flexible(const ILayoutElement& element, int axis) {
    return axis == 0 ? element.flexibleWidth() : element.flexibleHeight();
}

}  // namespace

// The highest priority with a value of 0 or more wins, and equal priorities take the larger value.
// With 80 at priority 0 and 50 and 70 at priority 1 the result is 70; if both at priority 1 were
// -1, it would be 80. The fallback is returned when no live element supplies a value.
float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Getter getter, int axis, float fallback) {
    float value = fallback;
    int bestPriority = std::numeric_limits<int>::min();
    for (const auto& [element, behaviour] : rect.parts().layoutElements) {
        if (!IsLive(behaviour) || element->layoutPriority() < bestPriority) {
            continue;
        }
        const float property = getter(*element, axis);
        // Skipped before bestPriority is raised, so an element that leaves a value unset does not
        // hide lower priorities.
        if (property < 0.0f) {
            continue;
        }
        if (element->layoutPriority() > bestPriority) {
            value = property;
            bestPriority = element->layoutPriority();
        } else {
            value = std::max(value, property);
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect, Min, axis, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // A min of 120 with a preferred size of 80 gives 120.
    return std::max(GetMinSize(rect, axis), GetLayoutProperty(rect, Preferred, axis, 0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect, Flexible, axis, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const LayoutElement* element : rect.parts().layoutOverrides) {
        // Disabling the element puts the object back under its layout group's control, even with
        // the flag still set.
        if (element->enabled() && element->ignoreLayout) {
            return true;
        }
    }
    return false;
}

}  // namespace Engine
