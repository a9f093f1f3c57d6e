/*
 * Turns a pointer position into hits on the graphics of one canvas, front to back. Raycast finds
 * the world point, lets Collect walk the tree from the root canvas, sorts what it found by depth
 * and appends it to the caller's list. The screen-to-world conversion is one static function
 * shared by every raycaster. Enabling registers with the current event system; disabling and
 * destroying leave it.
 */
#include "host/ui/GraphicRaycaster.h"

#include <algorithm>

#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Graphic.h"
#include "host/ui/PointerEventData.h"
#include "host/ui/RectTransform.h"

namespace host {

namespace {

// Built on first use, so it can be set during static initialisation. It starts empty, and a
// world-space canvas takes no hits until it is set.
GraphicRaycaster::WorldPointProvider& Provider() {
    static GraphicRaycaster::WorldPointProvider provider;
    return provider;
}

struct Hit {
    Graphic* graphic;
    int depth;
};

// Depth-first in hierarchy order from the root canvas, which is draw order: later is in front. Every
// drawn graphic counts towards depth, so the hits of nested canvases compare with the root's; only the
// graphics whose nearest canvas is the target are hit.
void Collect(const Transform& t, const Canvas& target, const Canvas* current, int& depth, Vector2 screenPoint,
             Vector3 worldPoint, std::vector<Hit>& hits) {
    const GameObject* go = t.gameObject();
    if (!go->activeInHierarchy()) return;
    if (const auto* rt = dynamic_cast<const RectTransform*>(&t)) {
        const UIComponentCache& parts = rt->uiComponents();
        // current is passed by value, so a nested canvas changes it for its own subtree only.
        if (parts.canvas) current = parts.canvas;
        const bool collecting = current == &target;
        for (const auto& e : parts.graphics) {
            if (!e.live()) continue;
            // The number is taken before the filters: of three graphics where the second is no
            // raycast target, the others still get 0 and 2.
            const int d = depth++;
            Graphic* g = e.item;
            if (!collecting || !g->raycastTarget()) continue;
            if (!rt->ContainsWorldPoint(worldPoint)) continue;
            if (!g->Raycast(screenPoint, worldPoint)) continue;
            hits.push_back({g, d});
        }
    } else if (auto* own = go->GetComponent<Canvas>()) {
        current = own;  // a canvas without a rect transform draws nothing of its own
    }
    for (const Transform* child : t.children())
        Collect(*child, target, current, depth, screenPoint, worldPoint, hits);
}

}  // namespace

void GraphicRaycaster::SetWorldPointProvider(WorldPointProvider provider) {
    Provider() = std::move(provider);
}

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !c->IsShown()) return;
    const Vector2 screen = eventData.position;
    Vector3 world(screen.x, screen.y, 0);
    if (c->renderMode() == Canvas::RenderMode::WorldSpace) {
        if (!Provider()) return;
        const std::optional<Vector3> p = Provider()(*c, screen);
        if (!p) return;
        world = *p;
    }
    std::vector<Hit> hits;
    int depth = 0;
    // current starts as null, so nothing is collected until the walk reaches the target canvas.
    Collect(*c->rootCanvas()->transform(), *c, nullptr, depth, screen, world, hits);
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });
    const int sortingOrder = c->sortingOrder();
    for (const Hit& h : hits) {
        RaycastResult r;
        r.gameObject = h.graphic->gameObject();
        r.module = this;
        r.depth = h.depth;
        r.sortingOrder = sortingOrder;
        // Counts on from hits already in the list: with two there, the first one added gets 2.
        r.index = static_cast<float>(results.size());
        r.worldPosition = world;
        r.screenPosition = screen;
        results.push_back(r);
    }
}

int GraphicRaycaster::sortOrderPriority() const {
    const Canvas* c = canvas();
    // The lowest priority puts a world-space canvas, or a missing one, behind the screen canvases.
    if (!c || c->renderMode() == Canvas::RenderMode::WorldSpace) return INT_MIN;
    return c->sortingOrder();
}

int GraphicRaycaster::renderOrderPriority() const {
    const Canvas* c = canvas();
    if (!c || c->renderMode() == Canvas::RenderMode::WorldSpace) return INT_MIN;
    return c->renderOrder();
}

void GraphicRaycaster::OnEnable() {
    EventSystem::current().RegisterRaycaster(*this);
}

void GraphicRaycaster::OnDisable() {
    // The event system is looked up only while an engine is current, since teardown can come
    // later.
    if (Engine::HasCurrent()) EventSystem::current().UnregisterRaycaster(*this);
}

void GraphicRaycaster::OnDestroy() {
    // May follow an OnDisable that has already unregistered this raycaster, so a second removal
    // has to be harmless.
    if (Engine::HasCurrent()) EventSystem::current().UnregisterRaycaster(*this);
}

}  // namespace host
