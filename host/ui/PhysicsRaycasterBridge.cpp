/*
 * Turns the hits of the 2D physics raycasters on the cameras into event system results, appended
 * to the caller's list. A camera without such a raycaster adds nothing.
 */
#include "host/ui/PhysicsRaycasterBridge.h"

#include <algorithm>

#include "host/physics/Physics2DRaycaster.h"
#include "host/render/Camera.h"
#include "host/render/SpriteRenderer.h"
#include "host/ui/PointerEventData.h"

namespace host {

void PhysicsRaycasterBridge::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    std::vector<Camera*> cameras = Camera::allCameras();
    // The stable sort keeps cameras of equal depth in the order allCameras gave them.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() > b->depth(); });
    for (Camera* camera : cameras) {
        const auto* raycaster = camera->GetComponent<Physics2DRaycaster>();
        if (!raycaster) continue;
        for (const Physics2DHit& hit : raycaster->Raycast(eventData.position)) {
            GameObject* go = hit.gameObject.Get();
            if (!go) continue;
            RaycastResult r;
            r.gameObject = go;
            r.module = this;
            r.distance = hit.distance;
            // Counts what the list already holds, earlier raycasters' results included: with three
            // entries present, the first hit here gets index 3.
            r.index = static_cast<float>(results.size());
            r.worldPosition = Vector3(hit.worldPosition.x, hit.worldPosition.y, 0);
            r.screenPosition = hit.screenPosition;
            // Hits on objects without a sprite renderer keep the default sorting values of
            // RaycastResult.
            if (const auto* sprite = go->GetComponent<SpriteRenderer>()) {
                r.sortingLayer = sprite->sortingLayerValue();
                r.sortingOrder = sprite->sortingOrder();
            }
            results.push_back(r);
        }
    }
}

}  // namespace host
