#pragma once
// Direction: where a move channel comes in from or goes out to, off the edge of the root canvas.

namespace tarn::ui::animation {

enum class Direction {
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3,
    TopLeft = 4,
    TopCenter = 5,
    TopRight = 6,
    MiddleLeft = 7,
    MiddleCenter = 8,
    MiddleRight = 9,
    BottomLeft = 10,
    BottomCenter = 11,
    BottomRight = 12,
    CustomPosition = 13,  // the channel's own CustomPosition
};

}  // namespace tarn::ui::animation
