/*
 * Finds which rect a layout change has to be rebuilt from, and runs the rebuild. Marking climbs
 * from the changed rect to its root and queues that in CanvasUpdateRegistry; the immediate rebuild
 * walks the subtree in four passes. Both share the registry's performingLayout flag, which makes
 * changes caused by the passes themselves queue nothing.
 */
#include "host/ui/LayoutRebuilder.h"

#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/ui/CanvasUpdateRegistry.h"
#include "host/ui/LayoutInterfaces.h"

namespace host {

namespace {

template <class I>
bool AnyLive(const std::vector<UIComponentCache::Entry<I>>& entries) {
    for (const auto& e : entries)
        if (e.live()) return true;
    return false;
}

// Runs f on the live entries. They are held by Ref, since a callback may add or destroy components.
template <class I, class F>
void ForEachLive(const std::vector<UIComponentCache::Entry<I>>& entries, F&& f) {
    if (entries.size() == 1) {  // the common case: nothing after it to outlive
        if (entries[0].live()) f(*entries[0].item);
        return;
    }
    // Iterating a copy keeps the loop valid if a callback changes the source list.
    std::vector<std::pair<Ref<Component>, UIComponentCache::Entry<I>>> held;
    held.reserve(entries.size());
    for (const auto& e : entries) held.emplace_back(Ref<Component>(e.component), e);
    // Tested again right before each call, since an earlier callback may have destroyed or
    // disabled this one.
    for (const auto& [ref, e] : held)
        if (ref && e.live()) f(*e.item);
}

void Calculate(RectTransform& rect, bool horizontal) {
    // An inactive object ends the walk here, so its whole subtree is left out.
    if (!rect.gameObject()->activeInHierarchy()) return;
    // Children first: a group's input depends on theirs. The whole subtree is visited, so groups below
    // plain objects are laid out with the rest.
    for (Transform* child : rect.children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) Calculate(*rt, horizontal);
    ForEachLive(rect.uiComponents().elements, [horizontal](ILayoutElement& e) {
        if (horizontal)
            e.CalculateLayoutInputHorizontal();
        else
            e.CalculateLayoutInputVertical();
    });
}

void Control(RectTransform& rect, bool horizontal) {
    if (!rect.gameObject()->activeInHierarchy()) return;
    auto run = [horizontal](ILayoutController& c) {
        if (horizontal)
            c.SetLayoutHorizontal();
        else
            c.SetLayoutVertical();
    };
    const UIComponentCache& parts = rect.uiComponents();
    // Self controllers go first because they settle the size of this rect, which its groups then
    // divide among the children. The children follow last, once their own rects have been set.
    if (!parts.selfControllers.empty()) ForEachLive(parts.selfControllers, run);
    if (!parts.groups.empty()) ForEachLive(rect.uiComponents().groups, run);
    for (Transform* child : rect.children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) Control(*rt, horizontal);
}

bool HasController(const RectTransform& rect) {
    const UIComponentCache& parts = rect.uiComponents();
    return AnyLive(parts.selfControllers) || AnyLive(parts.groups);
}

bool HasGroup(const RectTransform& rect) {
    return AnyLive(rect.uiComponents().groups);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    CanvasUpdateRegistry& registry = CanvasUpdateRegistry::Instance();
    // The old value is restored at the end, so a rebuild started inside another one does not clear
    // the flag for the outer one.
    const bool wasRunning = registry.performingLayout();
    registry.SetPerformingLayout(true);
    Calculate(layoutRoot, true);
    Control(layoutRoot, true);
    // Vertical inputs wait until the widths are set, so a height that depends on the width is
    // computed from the new one.
    Calculate(layoutRoot, false);
    Control(layoutRoot, false);
    registry.SetPerformingLayout(wasRunning);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (!Engine::HasCurrent()) return;
    CanvasUpdateRegistry& registry = CanvasUpdateRegistry::Instance();
    // Without this return, each size a controller sets during a rebuild could queue another
    // rebuild.
    if (registry.performingLayout()) return;
    // Climb while the parent lays out its children: the outermost such controller is the root.
    RectTransform* root = nullptr;
    RectTransform* at = &rect;
    if (HasController(*at)) root = at;
    while (RectTransform* parent = at->parentRect()) {
        // The climb stops at the first parent without a live group, even if a group sits higher
        // up. For a group in a group in a plain object, the outer group becomes the root.
        if (!HasGroup(*parent)) break;
        root = parent;
        at = parent;
    }
    // With no controller on the rect and no group on its parent, nothing is queued.
    if (root) registry.QueueLayoutRebuild(*root);
}

void LayoutRebuilder::OnRectTransformDimensionsChange(RectTransform& rect) {
    if (!Engine::HasCurrent() || CanvasUpdateRegistry::Instance().performingLayout()) return;
    if (HasController(rect)) MarkLayoutForRebuild(rect);
}

void LayoutRebuilder::OnRectTransformParentChanged(RectTransform& rect) {
    if (!Engine::HasCurrent()) return;
    MarkLayoutForRebuild(rect);
}

}  // namespace host
