#include "host/physics/Collider2D.h"

#include "host/core/Transform.h"
#include "host/physics/Physics2D.h"

namespace host {

Collider2D::Collider2D() {
    Physics2D::CollidersChanged();
}

Collider2D::Collider2D(const Collider2D& other) : Behaviour(other), offset_(other.offset_) {
    Physics2D::CollidersChanged();
}

Collider2D::~Collider2D() {
    Physics2D::CollidersChanged();
}

Vector2 Collider2D::ShapePoint(Vector2 worldPoint) const {
    const Transform* t = transform();
    // Query in the object's own plane, so its depth does not move the point.
    const Vector3 local = t->InverseTransformPoint(Vector3(worldPoint.x, worldPoint.y, t->position().z));
    return Vector2(local.x, local.y) - offset_;
}

}  // namespace host
