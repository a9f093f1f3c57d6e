#include "host/physics/Physics2DRaycaster.h"

#include "host/core/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"

namespace host {

std::vector<Physics2DHit> Physics2DRaycaster::Raycast(Vector2 screenPoint) const {
    std::vector<Physics2DHit> hits;
    if (!isActiveAndEnabled() || !screenToWorld_) return hits;
    const Vector2 world = screenToWorld_(screenPoint);
    for (Collider2D* c : Physics2D::OverlapPointAll(world, eventMask_))
        hits.push_back({Ref<GameObject>(c->gameObject()), Ref<Collider2D>(c), world, screenPoint, 0.0f});
    return hits;
}

}  // namespace host
