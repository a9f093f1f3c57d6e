#pragma once
// GridLayoutGroup: children in cells of cellSize, spacing apart, filling rows (startAxis Horizontal) or
// columns from startCorner. The number of columns (or rows) is fixed by the constraint, or as many as
// fit (Flexible).

#include "host/math/Vector2.h"
#include "host/ui/LayoutGroup.h"

namespace host {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { Change(cellSize_, size); }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { Change(spacing_, spacing); }
    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { Change(startCorner_, corner); }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { Change(startAxis_, axis); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { Change(constraint_, constraint); }
    int constraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace host
