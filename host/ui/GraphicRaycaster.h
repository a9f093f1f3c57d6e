#pragma once
// GraphicRaycaster: the raycaster of a canvas. It hits the graphics that belong to its canvas (not those
// of a nested canvas, which has its own raycaster): raycast target on, active and enabled, the point
// inside the rect, and no mask or canvas group above refusing it. Hits come front to back (the later in
// hierarchy order, the more in front). Screen canvases take the screen point as their world point; a
// world canvas needs a screen-to-world conversion from the render layer (SetWorldPointProvider).

#include <functional>
#include <optional>
#include <vector>

#include "host/core/Behaviour.h"
#include "host/ui/IRaycaster.h"

namespace host {

class Canvas;
class Graphic;

class GraphicRaycaster : public Behaviour, public IRaycaster {
public:
    // The world point of a screen point on a world-space canvas; none when the canvas cannot be hit.
    using WorldPointProvider = std::function<std::optional<Vector3>(const Canvas&, Vector2 screenPoint)>;
    static void SetWorldPointProvider(WorldPointProvider provider);

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    bool IsRaycasterActive() const override { return isActiveAndEnabled(); }

    Canvas* canvas() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace host
