#pragma once
// CircleCollider2D: a circle of radius (local units) about the offset. It stays round under a non-uniform
// scale: the radius grows with the larger of the x and y scales.

#include "host/physics/Collider2D.h"

namespace host {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    bool OverlapPoint(Vector2 worldPoint) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace host
