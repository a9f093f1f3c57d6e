#pragma once
// Physics2DRaycaster: put on a camera's object, it tells the UI event system which 2D colliders lie under
// a screen point seen through that camera.

#include <cstdint>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/LayerMask.h"
#include "host/physics/Physics2DHit.h"

namespace host {

class Physics2DRaycaster : public Behaviour {
public:
    // Layers whose colliders count (further limited by the camera's culling mask).
    std::uint32_t eventMask() const { return eventMask_; }
    void SetEventMask(std::uint32_t mask) { eventMask_ = mask; }

    // The colliders under the screen point, in Physics2D::OverlapPointAll order. None while disabled,
    // without an enabled camera on the object, or for a point outside the camera's rectangle.
    std::vector<Physics2DHit> Raycast(Vector2 screenPoint) const;

private:
    std::uint32_t eventMask_ = LayerMask::Everything;
};

}  // namespace host
