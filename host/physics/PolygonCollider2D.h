#pragma once
// PolygonCollider2D: one or more closed paths of local points about the offset; concave paths are fine.
// A point is inside when it is inside an odd number of paths (so an inner path cuts a hole). No paths
// until some are set.

#include <vector>

#include "host/physics/Collider2D.h"

namespace host {

class PolygonCollider2D : public Collider2D {
public:
    // The first path.
    const std::vector<Vector2>& points() const;
    void SetPoints(std::vector<Vector2> points);

    int pathCount() const { return static_cast<int>(paths_.size()); }
    // Extra paths start empty; fewer paths drop the last ones.
    void SetPathCount(int count);
    // Throws out_of_range for a path that does not exist.
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);

    bool OverlapPoint(Vector2 worldPoint) const override;

private:
    std::vector<std::vector<Vector2>> paths_;
};

}  // namespace host
