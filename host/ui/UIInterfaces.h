#pragma once
// Small interfaces of the UI toolkit:
//   IMeshModifier        a component that edits the mesh of the graphic on its object (Outline);
//   ICanvasRaycastFilter a component that can refuse a hit on its object and below (masks, groups).

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/ui/UIMesh.h"

namespace host {

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(UIMesh& mesh) = 0;
};

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // The point in screen pixels and in the canvas's world space.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, Vector3 worldPoint) const = 0;
};

}  // namespace host
