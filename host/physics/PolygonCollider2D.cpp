/*
 * Decides containment by odd and even counts at two levels: edge crossings within a path, then the
 * number of paths around the point. The point is first taken into the shape's frame, so paths are
 * compared as stored.
 */
#include "host/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace host {

namespace {
const std::vector<Vector2> kNoPoints;

bool OnSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const Vector2 ap = p - a;
    const float cross = ab.x * ap.y - ab.y * ap.x;
    // The tolerance grows with the squared length: an edge 10 long allows a cross product of 1e-5
    // * 100 = 0.001.
    const float scale = std::max(1.0f, ab.sqrMagnitude());
    if (std::abs(cross) > 1e-5f * scale) return false;
    const float t = Vector2::Dot(ap, ab);
    // The unnormalised projection runs from 0 at a to the squared length at b.
    return t >= 0.0f && t <= ab.sqrMagnitude();
}

// Crossing test, plus the edge itself counting as inside.
bool InsidePath(Vector2 p, const std::vector<Vector2>& path, bool& onEdge) {
    bool inside = false;
    const std::size_t n = path.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = path[i];
        const Vector2 b = path[j];
        if (OnSegment(p, a, b)) onEdge = true;
        // Treating y equal to p.y as below counts a shared vertex consistently, and a horizontal
        // edge fails the first test, so the division never meets zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}
}  // namespace

const std::vector<Vector2>& PolygonCollider2D::points() const {
    return paths_.empty() ? kNoPoints : paths_.front();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    if (paths_.empty()) paths_.emplace_back();
    paths_.front() = std::move(points);
}

void PolygonCollider2D::SetPathCount(int count) {
    paths_.resize(static_cast<std::size_t>(std::max(0, count)));
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) throw std::out_of_range("PolygonCollider2D: no such path");
    return paths_[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0) throw std::out_of_range("PolygonCollider2D: no such path");
    // Setting path 3 when only path 0 exists leaves paths 1 and 2 empty.
    if (index >= pathCount()) SetPathCount(index + 1);
    paths_[static_cast<std::size_t>(index)] = std::move(points);
}

bool PolygonCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const Vector2 p = ShapePoint(worldPoint);
    bool inside = false;
    for (const auto& path : paths_) {
        if (path.size() < 3) continue;
        bool onEdge = false;
        if (InsidePath(p, path, onEdge)) inside = !inside;
        // An edge ends the search whatever the count so far, so the rim of a hole is inside.
        if (onEdge) return true;
    }
    return inside;
}

}  // namespace host
