/*
 * Compares the point with half the size in the shape's own frame; negative sizes count by
 * magnitude.
 */
#include "host/physics/BoxCollider2D.h"

#include <cmath>

namespace host {

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Vector2 p = ShapePoint(worldPoint);
    return std::abs(p.x) <= std::abs(size_.x) * 0.5f && std::abs(p.y) <= std::abs(size_.y) * 0.5f;
}

}  // namespace host
