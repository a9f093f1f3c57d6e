#pragma once
// TextAnchor: where text (or a layout group's children) sits in its rect: three rows by three columns.
// The column is value % 3 (left, centre, right), the row value / 3 (upper, middle, lower).

namespace host {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace host
