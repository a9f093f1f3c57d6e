#pragma once
// IRaycaster: a source of hits under a pointer. The graphic raycaster of each canvas is one; a physics
// raycaster on a camera (2D colliders) is another. A raycaster registers with the event system while it is
// enabled (EventSystem::RegisterRaycaster) and appends its hits, in its own front-to-back order.

#include <climits>
#include <vector>

#include "host/ui/RaycastResult.h"

namespace host {

class PointerEventData;

class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // Higher goes first. Screen canvases use their sorting order; world raycasters leave the minimum, so
    // they come after every screen canvas.
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }
    virtual bool IsRaycasterActive() const = 0;
};

}  // namespace host
