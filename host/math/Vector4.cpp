/*
 * Implements the four-component vector operations, treating w like the other components rather
 * than as a homogeneous divisor. Normalizing and stepping use the shared templates; the rest is
 * computed here per component or from sqrMagnitude().
 */
#include "host/math/Vector4.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "host/math/Mathf.h"
#include "host/math/detail/VectorOps.h"

namespace host {

float& Vector4::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        case 3:
            return w;
        default:
            throw std::out_of_range("Vector4 index must be 0 to 3");
    }
}

float Vector4::operator[](int index) const {
    return const_cast<Vector4&>(*this)[index];
}

float Vector4::magnitude() const {
    // A vector converted from Vector3 has w = 0 and so keeps its 3D length.
    return std::sqrt(sqrMagnitude());
}

Vector4 Vector4::normalized() const {
    return detail::Normalized(*this);
}

void Vector4::Normalize() {
    *this = detail::Normalized(*this);
}

float Vector4::Distance(Vector4 a, Vector4 b) {
    // A difference in w counts too: zero() and one() are sqrt(4) = 2 apart.
    return (a - b).magnitude();
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    // Clamping t prevents extrapolation: 1.5 acts as 1 and ends at b.
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    // Returns target itself once it is within reach, so repeated steps land on it without
    // overshooting, and equal points never divide by zero.
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector4 Vector4::Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

std::ostream& operator<<(std::ostream& out, Vector4 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace host
