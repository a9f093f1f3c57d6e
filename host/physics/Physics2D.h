#pragma once
// Physics2D: point queries over the 2D colliders of the loaded objects.

#include <cstdint>
#include <vector>

#include "host/core/LayerMask.h"
#include "host/math/Vector2.h"

namespace host {

class Collider2D;

class Physics2D {
public:
    // Every enabled collider on an active object of a layer in the mask that contains the point (edges
    // included), in hierarchy order of their objects and then component order, so the same scene always
    // answers in the same order. The pointers are for this frame; keep Refs beyond it.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                    std::uint32_t layerMask = LayerMask::Everything);
    // The first of those, or nullptr.
    static Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = LayerMask::Everything);

private:
    friend class Collider2D;
    // The colliders are listed in hierarchy order again at the next query.
    static void CollidersChanged();
};

}  // namespace host
