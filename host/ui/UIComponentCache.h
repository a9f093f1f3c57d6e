#pragma once
// UIComponentCache: the UI's typed view of one object's components (its graphics, canvas, layout
// elements and controllers), kept on its rect transform and rebuilt when the object's components change.
// Layout and raycasts visit thousands of objects a frame; looking the interfaces up once per change
// instead of casting on every visit keeps them cheap.

#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Component.h"

namespace host {

class Canvas;
class CanvasGroup;
class GameObject;
class Mask;
class RectMask2D;
class Graphic;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;

class UIComponentCache {
public:
    template <class I>
    struct Entry {
        Component* component;
        Behaviour* behaviour;  // nullptr for a plain component
        I* item;
        // Not being destroyed, and enabled on an active object when it is a behaviour.
        bool live() const {
            return !component->IsBeingDestroyed() && (!behaviour || behaviour->isActiveAndEnabled());
        }
    };

    // Brings the view up to date with the object's components.
    void Refresh(const GameObject& go);

    Canvas* canvas = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    std::vector<CanvasGroup*> canvasGroups;
    std::vector<Entry<Graphic>> graphics;
    std::vector<Entry<ILayoutElement>> elements;
    std::vector<Entry<ILayoutController>> selfControllers;
    // Controllers that are not self controllers (layout groups).
    std::vector<Entry<ILayoutController>> groups;
    std::vector<Entry<ILayoutIgnorer>> ignorers;

private:
    // Instance ids are never reused, so an equal list means the same components.
    std::vector<int> ids_;
};

}  // namespace host
