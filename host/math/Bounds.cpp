/*
 * Works on the box's lowest and highest corners, which are derived from its centre and extents;
 * growing the box writes both back through SetMinMax.
 */
#include "host/math/Bounds.h"

#include <ostream>

namespace host {

bool Bounds::Contains(Vector3 point) const {
    Vector3 lo = min();
    Vector3 hi = max();
    // Points on a face count as inside.
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

void Bounds::Encapsulate(Vector3 point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(Bounds bounds) {
    // Two opposite corners are enough, since they hold the smallest and largest value on each
    // axis.
    Encapsulate(bounds.center - bounds.extents);
    Encapsulate(bounds.center + bounds.extents);
}

bool Bounds::Intersects(Bounds bounds) const {
    Vector3 lo = min();
    Vector3 hi = max();
    Vector3 otherLo = bounds.min();
    Vector3 otherHi = bounds.max();
    // Boxes meet only if their ranges overlap on all three axes; merely touching counts.
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

std::ostream& operator<<(std::ostream& out, Bounds b) {
    return out << "Center: " << b.center << ", Extents: " << b.extents;
}

}  // namespace host
