/*
 * Rounds doubles to whole numbers, with ties going to the even neighbour or away from zero.
 */
#include "host/text/Rounding.h"

#include <cmath>

namespace host {

double Rounding::HalfToEven(double value) {
    // Independent of the floating-point rounding mode, unlike nearbyint.
    const double floor = std::floor(value);
    const double difference = value - floor;
    double rounded = floor;
    // For -2.5 the floor is -3, which is odd, so the tie goes up to -2.
    if (difference > 0.5 || (difference == 0.5 && std::fmod(floor, 2.0) != 0)) rounded = floor + 1;
    // Restores the minus sign that -1 + 1 loses for -0.5.
    return rounded == 0 ? std::copysign(0.0, value) : rounded;
}

double Rounding::HalfAwayFromZero(double value) {
    return std::round(value);
}

}  // namespace host
