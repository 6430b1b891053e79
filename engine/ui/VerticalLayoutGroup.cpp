/*
 * Runs the shared row-or-column layout as a column: axis 0 serves the horizontal passes and axis 1
 * the vertical ones.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1);
}

void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0);
}

void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1);
}

}  // namespace Engine
