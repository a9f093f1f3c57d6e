/*
 * Implements the 3D counterparts of the 2D vector operations, with z taking part in lengths,
 * distances and limits. Lengths come from sqrMagnitude(), and the shared templates build
 * normalizing, stepping, clamping and angles on top of it.
 */
#include "host/math/Vector3.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "host/math/Mathf.h"
#include "host/math/detail/VectorOps.h"

namespace host {

float& Vector3::operator[](int index) {
    switch (index) {
        case 0:
            return x;
        case 1:
            return y;
        case 2:
            return z;
        default:
            throw std::out_of_range("Vector3 index must be 0, 1 or 2");
    }
}

float Vector3::operator[](int index) const {
    return const_cast<Vector3&>(*this)[index];
}

float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
    // A length of kEpsilon or less yields zero, which keeps the division away from zero.
    return detail::Normalized(*this);
}

void Vector3::Normalize() {
    *this = detail::Normalized(*this);
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    // Works per component, so the result may equal neither input: (1, 5, 2) and (3, 4, 0) give (1,
    // 4, 0).
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    // Compares squared lengths, so the root is taken only when shortening: (0, 3, 4) limited to 2
    // becomes (0, 1.2, 1.6).
    return detail::ClampMagnitude(vector, maxLength);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // The cosine is clamped to [-1, 1] first, since rounding could otherwise make acos return NaN.
    return detail::Angle(from, to);
}

std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace host
