/*
 * Answers overlap, containment and draw-order questions about boxes given by a corner and a size,
 * and converts floats to ints and vectors to text. The Collision overloads for objects, rectangles
 * and lists all end in the one that takes four vectors, so the edge rule lives there.
 */
#include "kit/Isometric/IsoTools/IsoUtils.h"

#include <cmath>

#include "host/text/Format.h"
#include "kit/Isometric/IsoTools/IsoObject.h"

namespace velmo {

bool IsoUtils::Collision(const IsoObject& a, const IsoObject& b) {
    const host::Vector3 ap = a.Position(), bp = b.Position();
    return Collision(host::Vector2(ap.x, ap.y), host::Vector2(a.Size().x, a.Size().y),
                     host::Vector2(bp.x, bp.y), host::Vector2(b.Size().x, b.Size().y));
}

bool IsoUtils::Collision(const IsoRect& a, const IsoRect& b) {
    return Collision({a.PosX, a.PosY}, {a.SizeX, a.SizeY}, {b.PosX, b.PosY}, {b.SizeX, b.SizeY});
}

// Compares pairs until the first hit, so the cost grows with the product of the two list lengths.
bool IsoUtils::Collision(const std::vector<IsoRect>& a, const std::vector<IsoRect>& b) {
    for (const IsoRect& ra : a)
        for (const IsoRect& rb : b)
            if (Collision(ra, rb)) return true;
    return false;
}

bool IsoUtils::Collision(const host::Vector2& pos1, const host::Vector2& size1, const host::Vector2& pos2,
                         const host::Vector2& size2) {
    // Intervals must overlap on both axes: widths of 1 at x 0 and x 1 fail, since 1 < 0 + 1 is
    // false.
    return pos1.x < pos2.x + size2.x && pos1.y < pos2.y + size2.y && pos2.x < pos1.x + size1.x &&
           pos2.y < pos1.y + size1.y;
}

bool IsoUtils::IsRect2DContainsOtherRect2D(const host::Vector2& smallPos, const host::Vector2& smallSize,
                                           const host::Vector2& largePos, const host::Vector2& largeSize) {
    return smallPos.x >= largePos.x && smallPos.y >= largePos.y &&
           smallPos.x + smallSize.x <= largePos.x + largeSize.x &&
           smallPos.y + smallSize.y <= largePos.y + largeSize.y;
}

bool IsoUtils::IsRect2DContainsAPoint(const host::Vector2& point, const host::Vector2& rectPos,
                                      const host::Vector2& rectSize) {
    return rectPos.x <= point.x && point.x < rectPos.x + rectSize.x && rectPos.y <= point.y &&
           point.y < rectPos.y + rectSize.y;
}

bool IsoUtils::IsRect3DContainsAPoint(const host::Vector3& point, const host::Vector3& rectPos,
                                      const host::Vector3& rectSize) {
    // The 2D test looks at x and y; the top face counts as inside, so a point standing exactly on
    // a box is contained.
    return IsRect2DContainsAPoint(point, rectPos, rectSize) && rectPos.z <= point.z &&
           point.z <= rectPos.z + rectSize.z;
}

host::Vector3 IsoUtils::RemoveZOfPosition(const host::Vector3& p) {
    // Adding z to both axes keeps x - y and raises (x + y) / 2 by z, so (1, 2, 3) and (4, 5, 0)
    // project alike. This relies on the Isometric projection with TileHeight 1.
    return {p.x + p.z, p.y + p.z, 0.0f};
}

host::Vector3 IsoUtils::AddZToIsoPosition(const host::Vector3& p, float z) {
    // The reverse shift: floor point (4, 5) at height 3 gives (1, 2, 3).
    return {p.x - z, p.y - z, z};
}

bool IsoUtils::IsFront(const IsoObject& a, const IsoObject& b) {
    return IsFront(a.Position(), a.Size(), b.Position(), b.Size());
}

bool IsoUtils::IsFront(const host::Vector3& pos1, const host::Vector3& size1, const host::Vector3& pos2,
                       const host::Vector3& size2) {
    // Smaller x and y are nearer the viewer. The "behind" tests come first and win when the axes
    // disagree: unit boxes at (2, 0) and (0, 2) are not in front of each other, whichever is
    // passed first.
    if (pos1.x >= pos2.x + size2.x) return false;
    if (pos1.y >= pos2.y + size2.y) return false;
    if (pos2.x >= pos1.x + size1.x) return true;
    if (pos2.y >= pos1.y + size1.y) return true;
    // Footprints overlap here, so the higher box is in front; equal heights give false both ways.
    return pos1.z > pos2.z;
}

int IsoUtils::TruncateToInt(float value) {
    // NaN fails both range comparisons below and would reach the cast, which is undefined for
    // values an int cannot hold.
    if (std::isnan(value)) return 0;
    // 2^31 as a float is exact; INT_MAX is not, so compare against the power of two.
    if (value >= 2147483648.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

std::string IsoUtils::ToText(const host::Vector3& v) {
    return host::Format("({0}, {1}, {2})", v.x, v.y, v.z);
}

std::string IsoUtils::ToText(const host::Vector2& v) {
    return host::Format("({0}, {1})", v.x, v.y);
}

}  // namespace velmo
