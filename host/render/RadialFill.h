#pragma once
// RadialFill: the triangle fan of a radially filled rectangle (a 90, 180 or 360 degree fill, as timers and
// cooldowns show). The fan turns from the fill origin, clockwise or not, over `amount` (0..1) of the sweep,
// and is broken at the rectangle's corners so every edge on the border is straight. The UI's mesh and the
// window's renderer both draw this one fan.
//
// Origins: Quarter the corners BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3 (the fan's centre);
// Half the edges Bottom 0, Left 1, Top 2, Right 3 (the centre of that edge); Full the directions Bottom 0,
// Left 1, Top 2, Right 3 from the rectangle's centre.

#include <vector>

#include "host/math/Rect.h"
#include "host/math/Vector2.h"

namespace host {

class RadialFill {
public:
    enum class Sweep { Quarter, Half, Full };

    // Three points a triangle (the centre first), in the rectangle's own space; none for an amount of 0.
    static std::vector<Vector2> Triangles(Rect r, Sweep sweep, int origin, bool clockwise, float amount);
};

}  // namespace host
