/*
 * Lays children out in equal cells. The two input passes turn the child count and the constraint
 * into a wanted width and height, and SetCellsAlongAxis then applies the cells. In flexible mode
 * the height depends on how many columns fit the current width, so the horizontal layout has to be
 * applied before the vertical input is calculated.
 */
#include "host/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "host/math/Mathf.h"
#include "host/ui/RectTransform.h"

namespace host {

void GridLayoutGroup::SetConstraintCount(int count) {
    // The layout passes divide by this count, so zero must not get in.
    Change(constraintCount_, std::max(1, count));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Rounds up to whole columns; the small subtraction keeps float error from adding one.
        // With 2 rows, 6 children give 3 columns and 7 give 4.
        minColumns = preferredColumns = static_cast<int>(
            std::ceil(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f));
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children have a root of about 3.16, so 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // n columns have only n - 1 gaps, so one spacing comes off: 3 columns of 100 with spacing 10
    // and no padding need 330 - 10 = 320.
    SetLayoutInputForAxis(
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
        pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(
            std::ceil(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Reads the width the horizontal pass left. With width 320, cells of 100, spacing 10 and
        // no padding, 330 / 110 gives 3 columns, so 7 children need 3 rows.
        const float width = rectTransform()->rect().width;
        const int columns = std::max(
            1, static_cast<int>(
                   std::floor((width - static_cast<float>(padding().horizontal()) + spacing_.x + 0.001f) /
                              (cellSize_.x + spacing_.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(columns)));
    }
    const float minSpace = static_cast<float>(padding().vertical()) +
                           (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    // Minimum and preferred are the same, so the grid never offers to be squeezed in height.
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*>& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes only on the horizontal pass; positions on the vertical one.
        for (RectTransform* child : children) {
            // Both anchors sit on the parent's top-left corner; with the anchors together, the
            // size delta is the cell size itself.
            child->SetAnchorMin(Vector2::up());
            child->SetAnchorMax(Vector2::up());
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    const Rect r = rectTransform()->rect();
    int cellsX = 1, cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        // Integer division rounded up: 7 children in 3 columns make 3 rows.
        if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
    } else {
        // A step of zero or less cannot be divided by, so the axis counts as unlimited; the clamp
        // to the child count below brings it back to a usable number.
        cellsX =
            cellSize_.x + spacing_.x <= 0
                ? INT_MAX
                : std::max(1,
                           static_cast<int>(std::floor(
                               (r.width - static_cast<float>(padding().horizontal()) + spacing_.x + 0.001f) /
                               (cellSize_.x + spacing_.x))));
        cellsY =
            cellSize_.y + spacing_.y <= 0
                ? INT_MAX
                : std::max(1,
                           static_cast<int>(std::floor(
                               (r.height - static_cast<float>(padding().vertical()) + spacing_.y + 0.001f) /
                               (cellSize_.y + spacing_.y))));
    }
    // Relies on the order of the Corner values: odd ones are on the right, the last two at the
    // bottom. LowerRight is 3, which gives 1 and 1.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts the cells really used, so that alignment works on the visible block: 2 children
        // where 5 fit in a row give actualX 2 and actualY 1.
        actualX = std::clamp(cellsX, 1, std::max(1, count));
        actualY = std::clamp(cellsY, 1,
                             std::max(1, static_cast<int>(std::ceil(static_cast<float>(count) /
                                                                    static_cast<float>(perMainAxis)))));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, std::max(1, count));
        actualX = std::clamp(cellsX, 1,
                             std::max(1, static_cast<int>(std::ceil(static_cast<float>(count) /
                                                                    static_cast<float>(perMainAxis)))));
    }
    const Vector2 required(
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis_ == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors within the used columns, not all that fit. With 3 columns, child 3 is at x 0, y
        // 1, and starting from the right moves it to x 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                          start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                          start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

}  // namespace host
