#pragma once
// Physics2DRaycaster: put on a camera's object, it tells the UI event system which 2D colliders lie under
// a screen point. The camera gives the screen-to-world conversion through SetScreenToWorld.

#include <cstdint>
#include <functional>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/LayerMask.h"
#include "host/physics/Physics2DHit.h"

namespace host {

class Physics2DRaycaster : public Behaviour {
public:
    using ScreenToWorld = std::function<Vector2(Vector2 screenPoint)>;

    void SetScreenToWorld(ScreenToWorld convert) { screenToWorld_ = std::move(convert); }
    // Layers whose colliders count.
    std::uint32_t eventMask() const { return eventMask_; }
    void SetEventMask(std::uint32_t mask) { eventMask_ = mask; }

    // The colliders under the screen point, in Physics2D::OverlapPointAll order; none while disabled or
    // without a conversion.
    std::vector<Physics2DHit> Raycast(Vector2 screenPoint) const;

private:
    ScreenToWorld screenToWorld_;
    std::uint32_t eventMask_ = LayerMask::Everything;
};

}  // namespace host
