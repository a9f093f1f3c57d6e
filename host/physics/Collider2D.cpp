#include "host/physics/Collider2D.h"

#include "host/core/Transform.h"

namespace host {

Vector2 Collider2D::ShapePoint(Vector2 worldPoint) const {
    const Transform* t = transform();
    // Query in the object's own plane, so its depth does not move the point.
    const Vector3 local = t->InverseTransformPoint(Vector3(worldPoint.x, worldPoint.y, t->position().z));
    return Vector2(local.x, local.y) - offset_;
}

}  // namespace host
