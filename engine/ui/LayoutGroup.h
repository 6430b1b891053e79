#pragma once

#include <vector>

#include "engine/math/Types.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

class RectTransform;

// Inner margins of a layout group.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Base of the groups that place their children: the active children with a rect that do not ignore
// layout, in sibling order. A group is itself a layout element whose sizes total its children's.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

protected:
    LayoutGroup() = default;
    RectTransform& rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    float minSize(int axis) const { return totalMin_[axis]; }
    float preferredSize(int axis) const { return totalPreferred_[axis]; }
    float flexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // Where content of `requiredSpace` (padding excluded) starts along the axis, measured from the left
    // or top edge, as the child alignment places it.
    float GetStartOffset(int axis, float requiredSpace) const;
    // 0 start, 0.5 centre, 1 end of the axis (left to right, top to bottom).
    float GetAlignmentOnAxis(int axis) const;
    // Pins the child to the left or top edge, `position` in from it; with a size also sets that size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

private:
    std::vector<RectTransform*> rectChildren_;
    Vector2 totalMin_{0.0f};
    Vector2 totalPreferred_{0.0f};
    Vector2 totalFlexible_{0.0f};
};

}  // namespace Engine
