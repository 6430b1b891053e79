/*
 * Computes the sizes of a row or column of children and places them, with the same code for both
 * axes. CalcAlongAxis totals the children along the line and takes the largest across it;
 * SetChildrenAlongAxis then divides the real size using those totals, so it must run after the
 * calculation for the same axis.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis) const {
    ChildSizes sizes{};
    if (controls(axis)) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // An uncontrolled child keeps its own size, which serves as both minimum and preferred.
        sizes = {child.sizeDelta()[axis], child.sizeDelta()[axis], 0.0f};
    }
    // This holds for uncontrolled children too: their slot grows, not the child.
    if (expands(axis)) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float edges = Padding(axis);
    float totalMin = edges;
    float totalPreferred = edges;
    float totalFlexible = 0.0f;
    // True when the axis runs across the line: heights in a row, widths in a column.
    const bool alongOtherAxis = vertical_ != (axis == 1);
    for (const RectTransform* child : rectChildren()) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        if (alongOtherAxis) {
            totalMin = std::max(sizes.min + edges, totalMin);
            totalPreferred = std::max(sizes.preferred + edges, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + spacing;
            totalPreferred += sizes.preferred + spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop adds a spacing after each child, one too many: sizes 50 and 80 with spacing 10 and
    // padding 20 total 160 - 10 = 150 + 10 - 10, not 160.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = rectTransform().rect().size()[axis];
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = vertical_ != (axis == 1);
    // A copy, so reversing it leaves the group's own child order alone.
    std::vector<RectTransform*> children = rectChildren();
    if (reverseArrangement) {
        std::reverse(children.begin(), children.end());
    }
    if (alongOtherAxis) {
        const float innerSize = size - Padding(axis);
        for (RectTransform* child : children) {
            const ChildSizes sizes = GetChildSizes(*child, axis);
            // With size 200 and padding 20, a child preferring 100 gets 100, or the full inner 180
            // if it is flexible.
            const float required =
                std::clamp(innerSize, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            const float start = GetStartOffset(axis, required);
            if (controls(axis)) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                SetChildAlongAxis(*child, axis, start + (required - child->sizeDelta()[axis]) * alignment);
            }
        }
        return;
    }
    float position = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - preferredSize(axis);
    if (surplus > 0.0f) {
        // Nothing can grow, so the whole line is moved by the alignment instead.
        if (flexibleSize(axis) == 0.0f) {
            position = GetStartOffset(axis, preferredSize(axis) - Padding(axis));
        } else {
            // A surplus of 100 over a total flexible of 2 gives 50 units to a child whose flexible
            // size is 1.
            flexibleMultiplier = surplus / flexibleSize(axis);
        }
    }
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero. Otherwise size 250 between minimum 200 and preferred 300
    // gives 0.5, and each child gets half of its own growth; below the minimum the factor stays 0
    // and the line overflows.
    if (minSize(axis) != preferredSize(axis)) {
        minToPreferred =
            std::clamp((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        const float childSize =
            sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleMultiplier;
        if (controls(axis)) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            // The slot may be larger than the child, which keeps its size and is aligned inside
            // the slot.
            SetChildAlongAxis(*child, axis, position + (childSize - child->sizeDelta()[axis]) * alignment);
        }
        position += childSize + spacing;
    }
}

}  // namespace Engine
