#include "host/physics/Physics2D.h"

#include <cstdint>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/core/World.h"
#include "host/physics/Collider2D.h"

namespace host {

namespace {

// Every collider of the world in hierarchy order, then component order. Walking the world for them at
// every query would cost far more than the queries (a tap over a furnished room), so the list is made
// again only when the hierarchy changed or a collider was made or freed; activity, enabled flags and
// layers are read at each query.
struct ColliderOrder final : EngineService {
    std::vector<Collider2D*> colliders;
    std::uint64_t hierarchyVersion = 0;
    bool dirty = true;
};

const std::vector<Collider2D*>& OrderedColliders() {
    auto& order = Engine::Current().Service<ColliderOrder>();
    const std::uint64_t version = Engine::Current().world().hierarchyVersion();
    if (order.dirty || order.hierarchyVersion != version) {
        order.colliders.clear();
        GameObject::VisitAllComponents(true, [&](Component* c) {
            if (auto* collider = dynamic_cast<Collider2D*>(c)) order.colliders.push_back(collider);
            return true;
        });
        order.hierarchyVersion = version;
        order.dirty = false;
    }
    return order.colliders;
}

// Visits the colliders that a query sees, in order, until the visitor returns false.
template <class Visit>
void VisitHits(Vector2 point, std::uint32_t layerMask, Visit visit) {
    for (Collider2D* collider : OrderedColliders()) {
        if (!collider->isActiveAndEnabled()) continue;
        if (!LayerMask::Contains(layerMask, collider->gameObject()->layer())) continue;
        if (collider->OverlapPoint(point) && !visit(collider)) return;
    }
}

}  // namespace

void Physics2D::CollidersChanged() {
    if (!Engine::HasCurrent()) return;
    if (auto* order = Engine::Current().FindService<ColliderOrder>()) order->dirty = true;
}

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
