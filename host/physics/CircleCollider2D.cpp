/*
 * Tests the distance in world units, so the centre and the radius are each brought to world space
 * first.
 */
#include "host/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "host/core/Transform.h"

namespace host {

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Transform* t = transform();
    const Vector3 c = t->TransformPoint(Vector3(offset().x, offset().y, 0.0f));
    const Vector3 s = t->lossyScale();
    // Radius 0.5 under scale (2, -3) gives 0.5 * 3 = 1.5.
    const float r = std::abs(radius_) * std::max(std::abs(s.x), std::abs(s.y));
    return Vector2::Distance(worldPoint, Vector2(c.x, c.y)) <= r;
}

}  // namespace host
