/*
 * Turns a screen point into a world point through the camera on the same object, then reports each
 * collider found there as a hit carrying that same pair of points.
 */
#include "host/physics/Physics2DRaycaster.h"

#include "host/core/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"
#include "host/render/Camera.h"

namespace host {

std::vector<Physics2DHit> Physics2DRaycaster::Raycast(Vector2 screenPoint) const {
    std::vector<Physics2DHit> hits;
    const Camera* camera = GetComponent<Camera>();
    if (!isActiveAndEnabled() || !camera || !camera->isActiveAndEnabled()) return hits;
    if (!camera->pixelRect().Contains(screenPoint)) return hits;
    const Vector3 world = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    const Vector2 point(world.x, world.y);
    // A layer must be in both masks: event mask 0110 and culling mask 0011 leave 0010.
    for (Collider2D* c : Physics2D::OverlapPointAll(point, eventMask_ & camera->cullingMask()))
        hits.push_back({Ref<GameObject>(c->gameObject()), Ref<Collider2D>(c), point, screenPoint, 0.0f});
    return hits;
}

}  // namespace host
