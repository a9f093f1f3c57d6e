#pragma once
// BoxCollider2D: a rectangle of size (local units) centred on the offset.

#include "host/physics/Collider2D.h"

namespace host {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    bool OverlapPoint(Vector2 worldPoint) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace host
