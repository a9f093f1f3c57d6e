#pragma once
// Physics2DHit: one collider under a screen point, as a physics raycaster reports it.

#include "host/core/Ref.h"
#include "host/math/Vector2.h"

namespace host {

class Collider2D;
class GameObject;

struct Physics2DHit {
    Ref<GameObject> gameObject;
    Ref<Collider2D> collider;
    // The world point under the screen point.
    Vector2 worldPosition;
    Vector2 screenPosition;
    // Colliders are flat, so every hit is at distance 0.
    float distance = 0.0f;
};

}  // namespace host
