#pragma once
// RaycastResult: one object under a screen point, as a raycaster reports it. The event system sorts the
// results of all raycasters front to back: raycaster priority (sortOrderPriority, then
// renderOrderPriority, higher first), then sortingLayer and sortingOrder (higher first), then depth
// (higher first), then distance (nearer first), then index (the raycaster's own order).

#include "host/core/GameObject.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"

namespace host {

class IRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    // The raycaster that found it; valid for the frame only.
    IRaycaster* module = nullptr;
    float distance = 0.0f;
    float index = 0.0f;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool isValid() const { return module != nullptr && static_cast<bool>(gameObject); }
};

}  // namespace host
