/*
 * Sorts an object's components into typed lists, so later visits need no casts. Refresh compares
 * instance ids with those of the last build and rebuilds everything on a difference. The stored
 * pointers are not owned, so Refresh has to run after a component change before the lists are
 * read.
 */
#include "host/ui/UIComponentCache.h"

#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Graphic.h"
#include "host/ui/LayoutInterfaces.h"
#include "host/ui/Mask.h"
#include "host/ui/RectMask2D.h"

namespace host {

void UIComponentCache::Refresh(const GameObject& go) {
    const auto& components = go.components();
    // Compares sizes first, which keeps ids_[i] in range. Order counts too: ids 4, 7 against 7, 4
    // trigger a rebuild.
    bool same = components.size() == ids_.size();
    for (std::size_t i = 0; same && i < components.size(); ++i)
        same = components[i]->GetInstanceID() == ids_[i];
    if (same) return;

    ids_.clear();
    canvas = nullptr;
    mask = nullptr;
    rectMask = nullptr;
    canvasGroups.clear();
    graphics.clear();
    elements.clear();
    selfControllers.clear();
    groups.clear();
    ignorers.clear();
    for (const auto& owned : components) {
        Component* c = owned.get();
        ids_.push_back(c->GetInstanceID());
        auto* b = dynamic_cast<Behaviour*>(c);
        // Only the first canvas is kept, as with the masks below. The casts are independent, so
        // one component can land in several lists.
        if (auto* cv = dynamic_cast<Canvas*>(c); cv && !canvas) canvas = cv;
        if (auto* m = dynamic_cast<Mask*>(c); m && !mask) mask = m;
        if (auto* m = dynamic_cast<RectMask2D*>(c); m && !rectMask) rectMask = m;
        if (auto* g = dynamic_cast<CanvasGroup*>(c)) canvasGroups.push_back(g);
        if (auto* g = dynamic_cast<Graphic*>(c)) graphics.push_back({c, b, g});
        if (auto* e = dynamic_cast<ILayoutElement*>(c)) elements.push_back({c, b, e});
        if (auto* lc = dynamic_cast<ILayoutController*>(c)) {
            if (dynamic_cast<ILayoutSelfController*>(c))
                selfControllers.push_back({c, b, lc});
            else
                groups.push_back({c, b, lc});
        }
        if (auto* ig = dynamic_cast<ILayoutIgnorer*>(c)) ignorers.push_back({c, b, ig});
    }
}

}  // namespace host
