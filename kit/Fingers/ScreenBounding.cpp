/*
 * Caches two opposite corners of a rectangle centred on the transform, so a later move leaves them
 * unchanged.
 */
#include "kit/Fingers/ScreenBounding.h"

#include "host/core/Transform.h"

namespace velmo {

void ScreenBounding::OnEnable() {
    CalcMinMax();
}

void ScreenBounding::Start() {
    CalcMinMax();
}

void ScreenBounding::CalcMinMax() {
    const host::Transform* t = transform();
    // A roomSize of (10, 6) gives local corners (-5, -3) and (5, 3).
    min_ = t->TransformPoint(host::Vector3(-roomSize.x * 0.5f, -roomSize.y * 0.5f, 0));
    max_ = t->TransformPoint(host::Vector3(roomSize.x * 0.5f, roomSize.y * 0.5f, 0));
}

void ScreenBounding::SetCenter(host::Vector2 center) {
    transform()->SetPosition(host::Vector3(center.x, center.y, 0));
}

}  // namespace velmo
