#include "host/physics/Physics2D.h"

#include "host/core/GameObject.h"
#include "host/physics/Collider2D.h"

namespace host {

namespace {
// Visits the colliders that a query sees, in order, until the visitor returns false.
template <class Visit>
void VisitHits(Vector2 point, std::uint32_t layerMask, Visit visit) {
    GameObject::VisitAllComponents(false, [&](Component* c) {
        auto* collider = dynamic_cast<Collider2D*>(c);
        if (!collider || !collider->isActiveAndEnabled()) return true;
        if (!LayerMask::Contains(layerMask, collider->gameObject()->layer())) return true;
        return !collider->OverlapPoint(point) || visit(collider);
    });
}
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, std::uint32_t layerMask) {
    std::vector<Collider2D*> hits;
    VisitHits(point, layerMask, [&](Collider2D* c) {
        hits.push_back(c);
        return true;
    });
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
    Collider2D* first = nullptr;
    VisitHits(point, layerMask, [&](Collider2D* c) {
        first = c;
        return false;
    });
    return first;
}

}  // namespace host
