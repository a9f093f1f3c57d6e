#include "host/ui/LayoutRebuilder.h"

#include <vector>

#include "host/core/Behaviour.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/ui/CanvasUpdateRegistry.h"
#include "host/ui/LayoutInterfaces.h"

namespace host {

namespace {

bool IsLive(const Component* c) {
    if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
    return true;
}

template <class T>
bool HasLive(const GameObject& go) {
    for (const auto& c : go.components())
        if (dynamic_cast<const T*>(c.get()) && IsLive(c.get())) return true;
    return false;
}

template <class T, class F>
void ForEachLive(const GameObject& go, F&& f) {
    // Copy: a callback may add components.
    std::vector<Component*> list;
    for (const auto& c : go.components()) list.push_back(c.get());
    for (Component* c : list)
        if (auto* t = dynamic_cast<T*>(c); t && IsLive(c)) f(*t);
}

void Calculate(RectTransform& rect, bool horizontal) {
    GameObject* go = rect.gameObject();
    if (!go->activeInHierarchy()) return;
    // Children first: a group's input depends on theirs. The whole subtree is visited, so groups below
    // plain objects are laid out with the rest.
    for (Transform* child : rect.children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) Calculate(*rt, horizontal);
    ForEachLive<ILayoutElement>(*go, [horizontal](ILayoutElement& e) {
        if (horizontal)
            e.CalculateLayoutInputHorizontal();
        else
            e.CalculateLayoutInputVertical();
    });
}

void Control(RectTransform& rect, bool horizontal) {
    GameObject* go = rect.gameObject();
    if (!go->activeInHierarchy()) return;
    auto run = [horizontal](ILayoutController& c) {
        if (horizontal)
            c.SetLayoutHorizontal();
        else
            c.SetLayoutVertical();
    };
    ForEachLive<ILayoutSelfController>(*go, run);
    ForEachLive<ILayoutController>(*go, [&](ILayoutController& c) {
        if (!dynamic_cast<ILayoutSelfController*>(&c)) run(c);
    });
    for (Transform* child : rect.children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) Control(*rt, horizontal);
}

bool HasController(const GameObject& go) {
    return HasLive<ILayoutController>(go);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    CanvasUpdateRegistry& registry = CanvasUpdateRegistry::Instance();
    const bool wasRunning = registry.performingLayout();
    registry.SetPerformingLayout(true);
    Calculate(layoutRoot, true);
    Control(layoutRoot, true);
    Calculate(layoutRoot, false);
    Control(layoutRoot, false);
    registry.SetPerformingLayout(wasRunning);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (!Engine::HasCurrent()) return;
    CanvasUpdateRegistry& registry = CanvasUpdateRegistry::Instance();
    if (registry.performingLayout()) return;
    // Climb while the parent lays out its children: the outermost such controller is the root.
    RectTransform* root = nullptr;
    RectTransform* at = &rect;
    if (HasController(*at->gameObject())) root = at;
    while (RectTransform* parent = at->parentRect()) {
        if (!HasLive<ILayoutGroup>(*parent->gameObject())) break;
        root = parent;
        at = parent;
    }
    if (root) registry.QueueLayoutRebuild(*root);
}

void LayoutRebuilder::OnRectTransformDimensionsChange(RectTransform& rect) {
    if (!Engine::HasCurrent() || CanvasUpdateRegistry::Instance().performingLayout()) return;
    if (HasController(*rect.gameObject())) MarkLayoutForRebuild(rect);
}

void LayoutRebuilder::OnRectTransformParentChanged(RectTransform& rect) {
    if (!Engine::HasCurrent()) return;
    MarkLayoutForRebuild(rect);
}

}  // namespace host
