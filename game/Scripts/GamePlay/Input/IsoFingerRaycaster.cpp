/*
 * Finds what a finger touches by turning the screen point into a world point through the main
 * camera and collecting the 2D colliders there. Raycast keeps one running best while it walks
 * them, and asks Replaces whether each later hit takes its place.
 */
#include "game/Scripts/GamePlay/Input/IsoFingerRaycaster.h"

#include "host/core/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"
#include "host/render/Camera.h"
#include "kit/Isometric/IsoTools/IsoObject.h"
#include "kit/Isometric/IsoTools/IsoUtils.h"

namespace velmo {

namespace {

struct Pick {
    FingerEventObjectTrigger* trigger = nullptr;
    IsoObject* iso = nullptr;
    int layer = 0;
};

// Whether the later hit takes the place of the best so far.
bool Replaces(const Pick& hit, const Pick& best) {
    if (hit.layer != best.layer) return hit.layer > best.layer;
    // On equal layers a hit without an iso object never displaces the best, so between two plain
    // triggers the one met first stays.
    if (!hit.iso) return false;
    if (!best.iso) return true;
    return IsoUtils::IsFront(*hit.iso, *best.iso);
}

}  // namespace

FingerEventObjectTrigger* IsoFingerRaycaster::Raycast(float screenX, float screenY) {
    const host::Camera* camera = host::Camera::main();
    if (!camera) return nullptr;
    const host::Vector3 world = camera->ScreenToWorldPoint(host::Vector3(screenX, screenY, 0));
    Pick best;
    for (host::Collider2D* collider : host::Physics2D::OverlapPointAll(host::Vector2(world), ~IgnoreLayerMask)) {
        host::GameObject* object = collider->gameObject();
        if (!object) continue;
        Pick hit{object->GetComponent<FingerEventObjectTrigger>(), object->GetComponent<IsoObject>(), object->layer()};
        if (!hit.trigger) continue;
        // The first trigger is taken without a comparison, because an empty best has layer 0 and
        // would otherwise beat a hit on that layer.
        if (!best.trigger || Replaces(hit, best)) best = hit;
    }
    return best.trigger;
}

}  // namespace velmo
