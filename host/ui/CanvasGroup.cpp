#include "host/ui/CanvasGroup.h"

#include "host/core/GameObject.h"
#include "host/math/Mathf.h"

namespace host {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Mathf::Clamp01(alpha);
}

namespace {

// Calls visit for each enabled group from the object up, stopping after a group that ignores its parents.
template <class F>
void ForEachGroup(const Transform& at, F&& visit) {
    for (const Transform* t = &at; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->enabled() || group->IsBeingDestroyed()) continue;
            if (!visit(*group)) return;
            if (group->ignoreParentGroups()) return;
        }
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
