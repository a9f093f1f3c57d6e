/*
 * Keeps an object's iso position and its transform in step. A position write is checked, stored,
 * snapped if aligned, projected through IsoWorld and then announced; FixIsoPosition runs the other
 * way, from the transform back into SetPosition. Reads go through the virtual Position(), so a
 * subclass that overrides it changes the snapping and projection too.
 */
#include "kit/Isometric/IsoTools/IsoObject.h"

#include <cmath>

#include "host/core/Debug.h"
#include "host/core/Transform.h"
#include "host/math/Mathf.h"
#include "host/text/Format.h"
#include "kit/Isometric/IsoTools/IsoUtils.h"
#include "kit/Isometric/IsoTools/IsoWorld.h"

namespace velmo {

void IsoObject::SetPosition(const host::Vector3& value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) {
        host::Debug::LogError(
            host::Format("IsoObject {0}: refused the position {1}", name(), IsoUtils::ToText(value)));
        return;
    }
    const host::Vector3 old = position_;
    position_ = value;
    // The raw value is stored first because TilePosition rounds what Position() returns: (1.5,
    // 2.5, 0) becomes (2, 2, 0).
    if (alignment_) position_ = TilePosition();
    FixTransform();
    // Raised last, so listeners find the position stored and the object moved; it also fires when
    // old and new are equal.
    OnPositionChange(old, position_);
}

void IsoObject::SetAlignment(bool value) {
    alignment_ = value;
    if (value) position_ = TilePosition();
    FixTransform();
}

host::Vector3 IsoObject::TilePosition() const {
    const host::Vector3 p = Position();
    return {host::Mathf::Round(p.x), host::Mathf::Round(p.y), host::Mathf::Round(p.z)};
}

void IsoObject::FixAlignment() {
    position_ = TilePosition();
    FixTransform();
}

void IsoObject::FixTransform() {
    host::Transform* t = transform();
    if (!t) return;
    const host::Vector2 w = IsoWorld::IsoToWorld(Position());
    t->SetPosition({w.x, w.y, t->position().z});
}

void IsoObject::FixIsoPosition() {
    host::Transform* t = transform();
    if (!t) return;
    const host::Vector3 world = t->position();
    // With alignment on, the object may jump: at the default settings and height 0, world (0.10,
    // 0.05) gives iso (0.625, 0), which snaps to (1, 0) and moves the object to (0.16, 0.08).
    SetPosition(IsoWorld::WorldToIso({world.x, world.y}, Position().z));
}

host::Vector3 IsoObject::CenterBottomIsoPosition() const {
    const host::Vector3 p = Position();
    return {p.x + size_.x * 0.5f, p.y + size_.y * 0.5f, p.z};
}

host::Vector3 IsoObject::CenterIsoPosition() const {
    const host::Vector3 p = Position();
    return {p.x + size_.x * 0.5f, p.y + size_.y * 0.5f, p.z + size_.z * 0.5f};
}

// The far corner of the footprint, topmost on screen because x and y both run upward; height is
// not added.
host::Vector3 IsoObject::TopBottomIsoPosition() const {
    const host::Vector3 p = Position();
    return {p.x + size_.x, p.y + size_.y, p.z};
}

host::Vector3 IsoObject::LeftBottomIsoPosition() const {
    const host::Vector3 p = Position();
    return {p.x, p.y + size_.y, p.z};
}

host::Vector3 IsoObject::RightBottomIsoPosition() const {
    const host::Vector3 p = Position();
    return {p.x + size_.x, p.y, p.z};
}

}  // namespace velmo
