/*
 * Implements the 2D vector operations that need a square root, a range check or Mathf.
 * Normalizing, stepping, clamping and angles go through templates shared with the other vector
 * types, which call back into magnitude(), sqrMagnitude() and Dot().
 */
#include "host/math/Vector2.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "host/math/Mathf.h"
#include "host/math/detail/VectorOps.h"

namespace host {

float& Vector2::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        default:
            throw std::out_of_range("Vector2 index must be 0 or 1");
    }
}

float Vector2::operator[](int index) const {
    // The cast selects the non-const overload, so both share one range check; without it this
    // would call itself forever.
    return const_cast<Vector2&>(*this)[index];
}

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
    return detail::Normalized(*this);
}

void Vector2::Normalize() {
    *this = detail::Normalized(*this);
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    // A negative step moves away from target: from (0, 0) towards (3, 4), 2 gives (1.2, 1.6) and
    // -5 gives (-3, -4).
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}
Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    return detail::ClampMagnitude(vector, maxLength);
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return detail::Angle(from, to);
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product supplies the sign: (1, 0) to (0, 1) gives 1, so +90; swapped, -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

std::ostream& operator<<(std::ostream& out, Vector2 v) {
    return out << '(' << v.x << ", " << v.y << ')';
}

}  // namespace host
