/*
 * Holds what drawn UI elements have in common: finding the canvas, the final colour, hit
 * filtering, the clip area and the mesh. Canvas, hit test and clip area are worked out by walking
 * up the parents on each call, so reparenting needs no update here. Enabling or disabling a
 * graphic marks its layout for rebuild.
 */
#include "host/ui/Graphic.h"

#include <algorithm>

#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/LayoutRebuilder.h"
#include "host/ui/Mask.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UIInterfaces.h"

namespace host {

// The tint is not copied: a copy starts with the default tint, whatever the other's was.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other),
      ILayoutElement(other),
      color_(other.color_),
      raycastTarget_(other.raycastTarget_),
      material_(other.material_) {}

Graphic::~Graphic() = default;

void Graphic::SetColor(Color color) {
    color_ = color;
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    for (const Transform* t = transform(); t; t = t->parent()) {
        // Rect transforms keep their canvas in a component cache; plain transforms need the
        // component lookup.
        if (const auto* rt = dynamic_cast<const RectTransform*>(t)) {
            if (Canvas* c = rt->uiComponents().canvas; c && !c->IsBeingDestroyed()) return c;
        } else if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) {
            return c;
        }
    }
    return nullptr;
}

Color Graphic::drawColor() const {
    Color c = color_ * tint_;
    // Group alpha scales the alpha only: 0.8 after the tint in a group of 0.5 draws at 0.4.
    c.a *= CanvasGroup::GetGroupAlpha(*transform());
    return c;
}

// One veto on the way up is enough to refuse the hit. A group that ignores its parents ends the
// checking of further groups, but filters above it still count. A canvas with its own sorting ends
// the walk, after the rest of its object's components are checked.
bool Graphic::Raycast(Vector2 screenPoint, Vector3 worldPoint) const {
    bool groupsDone = false;
    for (const Transform* t = transform(); t; t = t->parent()) {
        bool stop = false;
        for (const auto& c : t->gameObject()->components()) {
            if (c->IsBeingDestroyed()) continue;
            if (auto* canvas = dynamic_cast<const Canvas*>(c.get()); canvas && canvas->overrideSorting())
                stop = true;
            if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
                if (!group->enabled() || groupsDone) continue;
                if (!group->blocksRaycasts()) return false;
                if (group->ignoreParentGroups()) groupsDone = true;
                continue;
            }
            if (auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c.get()))
                if (!filter->IsRaycastLocationValid(screenPoint, worldPoint)) return false;
        }
        if (stop) break;
    }
    return true;
}

std::optional<Rect> Graphic::ClipRect() const {
    std::optional<Rect> clip;
    // Starts at the parent, so a mask on this same object does not clip the graphic. No value
    // means unclipped, unlike an empty rect.
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        const auto* rt = dynamic_cast<const RectTransform*>(t);
        if (!rt) continue;  // masks live on rect transforms
        const UIComponentCache& parts = rt->uiComponents();
        Rect area;
        if (Mask* mask = parts.mask; mask && !mask->IsBeingDestroyed() && mask->MaskEnabled())
            area = mask->canvasRect();
        else if (RectMask2D* rectMask = parts.rectMask;
                 rectMask && !rectMask->IsBeingDestroyed() && rectMask->isActiveAndEnabled())
            area = rectMask->canvasRect();
        else
            continue;
        if (!clip) {
            clip = area;
        } else {
            const float xMin = std::max(clip->xMin(), area.xMin());
            const float yMin = std::max(clip->yMin(), area.yMin());
            // Keeps the overlap from turning negative: x ranges 0 to 50 and 80 to 120 give xMin 80
            // and xMax 80, an empty rect.
            const float xMax = std::max(xMin, std::min(clip->xMax(), area.xMax()));
            const float yMax = std::max(yMin, std::min(clip->yMax(), area.yMax()));
            clip = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
        }
    }
    return clip;
}

UIMesh Graphic::GenerateMesh() {
    UIMesh mesh;
    OnPopulateMesh(mesh);
    // Modifiers run in component order, each on the result of the one before, so reordering
    // components can change the mesh.
    for (const auto& c : gameObject()->components()) {
        auto* modifier = dynamic_cast<IMeshModifier*>(c.get());
        if (!modifier) continue;
        if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        modifier->ModifyMesh(mesh);
    }
    return mesh;
}

void Graphic::OnPopulateMesh(UIMesh& mesh) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    mesh.AddRect(r.min(), r.max(), drawColor());
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void Graphic::OnEnable() {
    SetLayoutDirty();
}
void Graphic::OnDisable() {
    SetLayoutDirty();
}

}  // namespace host
