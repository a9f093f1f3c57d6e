#pragma once
// Rounding: the two ways the game takes a value to a whole number. C#'s Math.Round (and the iso grid)
// takes halves to the even neighbour; its number formats take halves away from zero.

namespace host {

class Rounding {
public:
    // 2.5 -> 2, 3.5 -> 4, -0.5 -> -0 (banker's rounding).
    static double HalfToEven(double value);
    // 2.5 -> 3, -2.5 -> -3.
    static double HalfAwayFromZero(double value);
};

}  // namespace host
