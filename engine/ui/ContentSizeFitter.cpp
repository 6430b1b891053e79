/*
 * Resizes the object's own rect along one axis to a measured layout size, leaving an unconstrained
 * axis alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    RectTransform* rect = GetComponent<RectTransform>();
    if (mode == FitMode::Unconstrained || !rect) {
        return;
    }
    // Any mode other than MinSize reaching here is PreferredSize, since Unconstrained returned
    // above.
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace Engine
