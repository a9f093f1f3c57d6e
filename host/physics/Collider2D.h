#pragma once
// Collider2D: a 2D shape on a game object, in the object's local x-y plane, following its transform
// (position, rotation, scale, parents). Point queries see it while it is enabled on an active object.

#include "host/core/Behaviour.h"
#include "host/math/Vector2.h"

namespace host {

class Collider2D : public Behaviour {
public:
    // Each collider made or freed tells the point queries to list the colliders again.
    Collider2D();
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    // The shape's centre in local units.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    // Whether the world point lies inside the shape or on its edge.
    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;

protected:
    // The world point in the shape's own frame: local units, offset removed.
    Vector2 ShapePoint(Vector2 worldPoint) const;

private:
    Vector2 offset_;
};

}  // namespace host
