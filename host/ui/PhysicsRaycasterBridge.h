#pragma once
// PhysicsRaycasterBridge: the event system's raycaster for 2D colliders. It asks the physics raycaster on
// each camera (the camera with the greater depth first) for the colliders under the point; their hits
// sort after every screen canvas, by the sorting layer and order of the sprite renderer on the hit object.

#include "host/ui/IRaycaster.h"

namespace host {

class PhysicsRaycasterBridge final : public IRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    bool IsRaycasterActive() const override { return true; }
};

}  // namespace host
