/*
 * Rebuilds a mesh as four recoloured, shifted copies followed by the original, which leaves five
 * times the vertices and indices.
 */
#include "host/ui/Outline.h"

#include "host/math/Mathf.h"

namespace host {

void Outline::SetEffectDistance(Vector2 distance) {
    effectDistance_ =
        Vector2(Mathf::Clamp(distance.x, -600.0f, 600.0f), Mathf::Clamp(distance.y, -600.0f, 600.0f));
}

void Outline::ModifyMesh(UIMesh& mesh) {
    // The source has to be copied, as the mesh is cleared and refilled below.
    const UIMesh original = mesh;
    const Vector2 d = effectDistance_;
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    mesh.Clear();
    for (const Vector2& o : offsets) {
        const int base = static_cast<int>(mesh.vertices.size());
        for (UIVertex v : original.vertices) {
            v.position.x += o.x;
            v.position.y += o.y;
            // Read before the vertex colour is overwritten: effect alpha 0.5 on vertex alpha 0.5
            // gives 0.25.
            const float alpha = useGraphicAlpha_ ? effectColor_.a * v.color.a : effectColor_.a;
            v.color = effectColor_;
            v.color.a = alpha;
            mesh.vertices.push_back(v);
        }
        // Indices count from the start of their own copy, so each is moved up by base.
        for (int i : original.indices) mesh.indices.push_back(base + i);
    }
    // The graphic itself goes last, on top.
    const int base = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), original.vertices.begin(), original.vertices.end());
    for (int i : original.indices) mesh.indices.push_back(base + i);
}

}  // namespace host
