#pragma once
// UIMesh: the geometry a graphic hands to the renderer: vertices in the graphic's local space, in quads
// (four vertices each: upper left, upper right, lower right, lower left) and the triangles over them.

#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"

namespace host {

struct UIVertex {
    Vector3 position;
    Color color = Color::white();
    Vector2 uv0;
};

struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Four vertices in the order upper left, upper right, lower right, lower left; two triangles.
    void AddQuad(const UIVertex& upperLeft, const UIVertex& upperRight, const UIVertex& lowerRight,
                 const UIVertex& lowerLeft) {
        const int start = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {upperLeft, upperRight, lowerRight, lowerLeft});
        indices.insert(indices.end(), {start, start + 1, start + 2, start + 2, start + 3, start});
    }
    // A quad over the rectangle (xMin, yMin)..(xMax, yMax) with uvs uvMin..uvMax.
    void AddRect(Vector2 min, Vector2 max, Color color, Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1}) {
        AddQuad(
            {{min.x, max.y, 0}, color, {uvMin.x, uvMax.y}}, {{max.x, max.y, 0}, color, {uvMax.x, uvMax.y}},
            {{max.x, min.y, 0}, color, {uvMax.x, uvMin.y}}, {{min.x, min.y, 0}, color, {uvMin.x, uvMin.y}});
    }
};

}  // namespace host
