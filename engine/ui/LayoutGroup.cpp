/*
 * Collects a group's children, stores its size totals per axis and turns alignment and padding
 * into child positions. The child list is rebuilt only by the width input step, so that step has
 * to run before the totals and placement of either axis use the list.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform& LayoutGroup::rectTransform() const {
    return *RectTransform::Of(*gameObject());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* child : transform()->children()) {
        RectTransform* rect = RectTransform::Of(*child->gameObject());
        if (rect && child->gameObject()->activeSelf() && !LayoutUtility::IgnoresLayout(*rect)) {
            rectChildren_.push_back(rect);
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

// The anchors count row by row, three to a row: index 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3
// = 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int index = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

// In a 200 wide rect with 10 of padding on each side, content of 100 leaves a surplus of 80, so
// centred it starts at 10 + 40 = 50. Content too large makes the surplus negative, and centred
// content then overflows both ends equally.
float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
    const float withPadding = requiredSpace + (axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform().rect().size()[axis];
    const float surplus = available - withPadding;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // Pinning makes both anchors equal on this axis, so the size delta passed back becomes the
    // child's full size.
    SetChildAlongAxis(child, axis, position, child.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                        position, size);
}

}  // namespace Engine
