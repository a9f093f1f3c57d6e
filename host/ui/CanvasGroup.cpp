#include "host/ui/CanvasGroup.h"

#include "host/core/GameObject.h"
#include "host/math/Mathf.h"
#include "host/ui/RectTransform.h"

namespace host {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

namespace {

// Calls visit for each enabled group from the object up, stopping after a group that ignores its parents.
template <class F>
void ForEachGroup(const Transform& at, F&& visit) {
    auto each = [&](const CanvasGroup* group) {
        if (!group || !group->enabled() || group->IsBeingDestroyed()) return true;
        return visit(*group) && !group->ignoreParentGroups();
    };
    for (const Transform* t = &at; t; t = t->parent()) {
        // Rect transforms keep their groups in the UI's component cache.
        if (const auto* rt = dynamic_cast<const RectTransform*>(t)) {
            for (const CanvasGroup* group : rt->uiComponents().canvasGroups)
                if (!each(group)) return;
            continue;
        }
        for (const auto& c : t->gameObject()->components())
            if (!each(dynamic_cast<const CanvasGroup*>(c.get()))) return;
    }
}

}  // namespace

float CanvasGroup::GetGroupAlpha(const Transform& at) {
    float alpha = 1.0f;
    ForEachGroup(at, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Transform& at) {
    bool allowed = true;
    ForEachGroup(at, [&](const CanvasGroup& g) { return allowed = g.interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Transform& at) {
    bool allowed = true;
    ForEachGroup(at, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts(); });
    return allowed;
}

}  // namespace host
