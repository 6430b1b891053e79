#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Lines its children up along one axis with spacing between them. With child control on, it sets the
// children's sizes from their layout sizes (min, then towards preferred, then flexible share of what is
// left); force expand makes every child flexible.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
    bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
    float Padding(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }

    bool vertical_;
};

}  // namespace Engine
