#pragma once
// Bounds: an axis-aligned box given by its center and half-size (extents). Faces count as inside.

#include <iosfwd>

#include "host/math/Vector3.h"

namespace host {

class Bounds {
public:
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Note: takes the full size, not the extents.
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr void SetSize(Vector3 value) { extents = value * 0.5f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMin(Vector3 value) { SetMinMax(value, max()); }
    void SetMax(Vector3 value) { SetMinMax(min(), value); }
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Inside or on a face.
    bool Contains(Vector3 point) const;
    // Grows the box just enough to hold the point (or the other box).
    void Encapsulate(Vector3 point);
    void Encapsulate(Bounds bounds);
    // True when the boxes overlap or touch.
    bool Intersects(Bounds bounds) const;

    friend constexpr bool operator==(Bounds a, Bounds b) = default;
};

std::ostream& operator<<(std::ostream& out, Bounds b);

}  // namespace host
