/*
 * Reports how much room a grid of equal cells needs, then sizes and positions the children in it.
 * The column and row counts come from the constraint or, when flexible, from how many cells fit in
 * the current rect. Because of that the passes depend on order: the height calculation reads the
 * final width, and the children are positioned only in the vertical pass, when both sizes are
 * known.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
// Rounds up for positive divisors: 7 children in lines of 3 give (7 + 2) / 3 = 3 lines, and 0
// children give 0.
int CeilDivide(int value, int by) {
    return (value + by - 1) / by;
}
}  // namespace

int GridLayoutGroup::CellsThatFit(int axis) const {
    const float step = cellSize[axis] + spacing[axis];
    if (step <= 0.0f) {
        return INT_MAX;
    }
    const float room =
        rectTransform().rect().size()[axis] - (axis == 0 ? padding.horizontal() : padding.vertical());
    // n cells have only n - 1 gaps, so one spacing is added to the room before dividing: 320 units
    // with cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps rounding from losing a
    // cell that fits exactly.
    return std::max(1, static_cast<int>(std::floor((room + spacing[axis] + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCountClamped();
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDivide(count, constraintCountClamped());
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // ask for 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const auto width = [&](int columns) {
        return padding.horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDivide(count, constraintCountClamped());
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCountClamped();
    } else {
        // Reads the rect's width as it is now, so the width has to be set before this runs.
        rows = CeilDivide(count, CellsThatFit(0));
    }
    const float height = padding.vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* child : rectChildren()) {
        // Only the sizes matter here; the zero offsets are replaced in SetLayoutVertical.
        SetChildAlongAxis(*child, 0, 0.0f, cellSize.x);
        SetChildAlongAxis(*child, 1, 0.0f, cellSize.y);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const int count = static_cast<int>(rectChildren().size());
    // With no children the clamps below would get an upper bound of 0 under a lower bound of 1,
    // which std::clamp does not allow.
    if (count == 0) {
        return;
    }
    int columns = 1;
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = constraintCountClamped();
        rows = CeilDivide(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCountClamped();
        columns = CeilDivide(count, rows);
    } else {
        columns = CellsThatFit(0);
        rows = CellsThatFit(1);
    }
    const bool rowsFirst = startAxis == Axis::Horizontal;
    const int perLine = rowsFirst ? columns : rows;
    const int lines = CeilDivide(count, perLine);
    // The block is measured by the cells in use, so 2 children in a 5-column grid are aligned as 2
    // columns.
    const int shownColumns = rowsFirst ? std::clamp(columns, 1, count) : std::clamp(columns, 1, lines);
    const int shownRows = rowsFirst ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, count);
    const Vector2 required(
        static_cast<float>(shownColumns) * cellSize.x + static_cast<float>(shownColumns - 1) * spacing.x,
        static_cast<float>(shownRows) * cellSize.y + static_cast<float>(shownRows - 1) * spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        // Mirroring within the block puts the first child at the start corner: with 3 columns from
        // the right, child 0 moves from column 0 to column 2.
        if (fromRight) {
            column = shownColumns - 1 - column;
        }
        if (fromBottom) {
            row = shownRows - 1 - row;
        }
        RectTransform& child = *rectChildren()[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(column),
                          cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}

}  // namespace Engine
