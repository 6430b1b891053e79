#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Places its children in a grid of equal cells, filling rows (or columns) from the start corner; the
// number of columns or rows can be fixed, or follows from the width.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    // Cells that fit along an axis of the rect (at least 1).
    int CellsThatFit(int axis) const;
    int constraintCountClamped() const { return constraintCount < 1 ? 1 : constraintCount; }
};

}  // namespace Engine
