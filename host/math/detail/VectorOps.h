#pragma once
// The vector operations Vector2, Vector3 and Vector4 share, written once for any of them.

#include <cmath>

#include "host/math/Mathf.h"

namespace host::detail {

template <class V>
V Normalized(V v) {
    float mag = v.magnitude();
    return mag > V::kEpsilon ? v / mag : V::zero();
}

template <class V>
V MoveTowards(V current, V target, float maxDistanceDelta) {
    V toVector = target - current;
    float sqDist = toVector.sqrMagnitude();
    if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toVector / std::sqrt(sqDist) * maxDistanceDelta;
}

template <class V>
V ClampMagnitude(V vector, float maxLength) {
    float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) return vector / std::sqrt(sqrMag) * maxLength;
    return vector;
}

// In degrees, [0, 180]; 0 when either vector is zero.
template <class V>
float Angle(V from, V to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < V::kEpsilonNormalSqrt) return 0.0f;
    float cos = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cos) * Mathf::Rad2Deg;
}

}  // namespace host::detail
